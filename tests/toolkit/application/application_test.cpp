#include "toolkit/application/application.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include "../forms/test_forms.h"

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

// Its windows go before Main returns, while whatever they use is still
// there, not at the program's exit.
TEST(Application, DestroysItsWindowsBeforeMainReturns) {
  TApplication application;
  char name[] = "program";
  char* argv[] = {name, nullptr};
  QPointer<TClickForm> created;
  const auto startup = [&] {
    TClickForm* form = nullptr;
    application.CreateForm(form);
    created = form;
  };
  EXPECT_EQ(application.Main(1, argv, startup), 0);
  EXPECT_TRUE(created.isNull());
}

// Of two endings chosen, the first holds.
TEST(Application, TheFirstEndingChosenHolds) {
  TApplication application;
  application.Terminate(5);
  application.Terminate(7);
  EXPECT_EQ(application.Exec(), 5);
}

// An ending chosen while no event loop runs ends the next Exec before it
// starts, and no other loop: a box's own loop, run later, runs as usual.
TEST(Application, AnEndingChosenBeforeTheLoopRunsEndsNoOtherLoop) {
  TApplication application;
  application.Terminate(5);
  EXPECT_EQ(application.Exec(), 5);
  QEventLoop loop;
  QTimer::singleShot(0, &loop, [&loop] { loop.exit(3); });
  EXPECT_EQ(loop.exec(), 3);
}

}  // namespace
