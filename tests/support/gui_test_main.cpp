// Runs GUI tests inside the application object, on Qt's offscreen platform
// unless another is chosen.
#include <gtest/gtest.h>

#include "next_report.h"
#include "toolkit/application/application.h"

int main(int argc, char* argv[]) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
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
