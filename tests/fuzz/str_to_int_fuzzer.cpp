// Checks StrToInt on any bytes against the model: the same value, or the same
// refusal with the same message.
#include <cstdlib>
#include <iostream>

#include "calc/convert_error.h"
#include "calc/str_to_int.h"
#include "model.h"

namespace {

// Ends the process instead of throwing, so a mismatch found inside the try block cannot land in
// the handler, and the callers may dereference the expected value after their check.
[[noreturn]] void Mismatch(std::string_view text, const std::string& real,
                           const std::string& expected) {
  std::cerr << "StrToInt(\"" << text << "\"): got " << real << ", model says " << expected << '\n';
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // The model is asked first, so its answer is at hand whether the real parser returns or throws.
  const std::optional<std::int32_t> expected = model::StrToInt(text);
  try {
    const std::int32_t value = calc::StrToInt(text);
    if (!expected) Mismatch(text, std::to_string(value), "refused");
    if (value != *expected) Mismatch(text, std::to_string(value), std::to_string(*expected));
  } catch (const calc::EConvertError& error) {
    if (expected) Mismatch(text, "refused", std::to_string(*expected));
    // Agreeing on the refusal is not enough: the message must quote the whole text, even past a
    // NUL.
    if (error.Message() != model::RefusalOf(text)) {
      Mismatch(text, error.Message(), model::RefusalOf(text));
    }
  }
  return 0;
}
