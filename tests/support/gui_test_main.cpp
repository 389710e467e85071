// Runs GUI tests inside the application object. Unless another platform is
// chosen, on Qt's offscreen platform with a 1920 x 1080 screen, a 1366 x 768
// one to its right and beyond it a 911 x 512 one, as large as a 1366 x 768
// screen at a scale of 1.5, and below the first a 1366 x 768 screen that Qt
// draws at 1.75 times the size, whether CTest, an IDE or a debugger starts it.
#include <gtest/gtest.h>

#if __has_include(<sys/resource.h>)
#include <sys/resource.h>
#endif

#include <QTemporaryDir>

#include "next_report.h"
#include "toolkit/application/application.h"

namespace {

// No test writes a file of more than a few megabytes: a slip that writes one
// without end, as a debug log whose writes never move on, ends its test at
// the limit instead of filling the disk until CTest's time runs out.
void LimitFileSizes() {
#if __has_include(<sys/resource.h>)
  constexpr rlim_t kLargest = rlim_t{16} << 20;
  struct rlimit limit {};
  if (::getrlimit(RLIMIT_FSIZE, &limit) != 0 || limit.rlim_cur <= kLargest) return;
  limit.rlim_cur = kLargest;
  ::setrlimit(RLIMIT_FSIZE, &limit);
#endif
}

}  // namespace

int main(int argc, char* argv[]) {
  LimitFileSizes();
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" PROJECT1_OFFSCREEN_SCREENS);
  }
  // Qt wants a runtime folder of the user's own; a test run gets one of its own.
  QTemporaryDir runtime;
  if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
  }
  testing::InitGoogleTest(&argc, argv);
  // A death test starts the program afresh rather than forking a Qt process.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  int result = 1;
  Application.Main(argc, argv, [&] {
    Application.Initialize();
    InstallUnexpectedBoxWatchdog();
    result = RUN_ALL_TESTS();
  });
  return result;
}
