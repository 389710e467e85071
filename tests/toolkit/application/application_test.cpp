#include "toolkit/application/application.h"

#include <gtest/gtest.h>

namespace {

// A program whose start-up creates no window has nothing to wait for: it
// ends at once, with exit code 0, as after its window is closed.
TEST(Application, WithoutAWindowEndsAtOnceWithZero) {
  TApplication application;
  char name[] = "program";
  char* argv[] = {name, nullptr};
  bool ran = false;
  const auto startup = [&] {
    application.Run();
    ran = true;
  };
  EXPECT_EQ(application.Main(1, argv, startup), 0);
  EXPECT_TRUE(ran);
}

}  // namespace
