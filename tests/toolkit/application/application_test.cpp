#include "toolkit/application/application.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <stdexcept>
#include <vector>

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

// The first form created is the main window: Run shows it, and no other.
TEST(Application, RunShowsTheFirstFormCreatedAlone) {
  TApplication application;
  char name[] = "program";
  char* argv[] = {name, nullptr};
  std::vector<bool> shown;
  const auto startup = [&] {
    TClickForm* first = nullptr;
    TClickForm* second = nullptr;
    application.CreateForm(first);
    application.CreateForm(second);
    QTimer::singleShot(0, [&, first, second] {
      shown = {first->isVisible(), second->isVisible()};
      application.Terminate(0);
    });
    application.Run();
  };
  EXPECT_EQ(application.Main(1, argv, startup), 0);
  EXPECT_EQ(shown, (std::vector<bool>{true, false}));
}

// Whatever escapes start-up, a standard error or anything else, ends there:
// once an ending is chosen, with that ending, and nothing more is reported.
struct Escaping {
  const char* kind;
  void (*raise)();
};

TEST(Application, AnythingEscapingStartUpOnceAnEndingIsChosenEndsWithIt) {
  const Escaping kEscaping[] = {{"a standard error", [] { throw std::runtime_error("start-up"); }},
                                {"something else", [] { throw 42; }}};
  for (const Escaping& escaping : kEscaping) {
    TApplication application;
    char name[] = "program";
    char* argv[] = {name, nullptr};
    const auto startup = [&] {
      application.Terminate(5);
      escaping.raise();
    };
    int exit_code = -1;
    EXPECT_NO_THROW(exit_code = application.Main(1, argv, startup)) << escaping.kind;
    EXPECT_EQ(exit_code, 5) << escaping.kind;
  }
}

}  // namespace
