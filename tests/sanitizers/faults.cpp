// The fault a sanitizer is to stop the program at, named by the argument:
// "address", a read of freed memory; "undefined", a signed overflow. Where
// nothing stops it, the program ends with exit code 0.
#include <limits>
#include <string_view>

int main(int argc, char* argv[]) {
  const std::string_view fault = argc > 1 ? argv[1] : "";
  if (fault == "address") {
    const int* freed = new int(1);
    delete freed;
    return *static_cast<const volatile int*>(freed) == 1 ? 0 : 0;
  }
  if (fault == "undefined") {
    volatile int largest = std::numeric_limits<int>::max();
    volatile int past = largest + 1;
    static_cast<void>(past);
  }
  return 0;
}
