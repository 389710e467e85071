#include "toolkit/application/display.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <cstdlib>

#include "toolkit/application/application.h"

// The platforms these tests open are Linux's.
#ifndef _WIN32

namespace {

// What Qt says while the display is opened, kept in the order it said it.
QStringList said;

void Record(QtMsgType /*type*/, const QMessageLogContext& /*context*/, const QString& message) {
  said << message;
}

// Opens the display on `platforms` as the program named "program" would,
// once that display is open, closes it again.
void OpenAndClose(const char* platforms) {
  qputenv("QT_QPA_PLATFORM", platforms);
  char name[] = "program";
  char* argv[] = {name, nullptr};
  int argc = 1;
  OpenDisplay(argc, argv, QStringLiteral("program"), 3).reset();
}

// Opened a second time in one process, as a program that closes its Qt
// application and makes another may, the display says only what Qt said
// that time: nothing held from the first is said again or taken for a
// failure of the second. Each case runs in a process of its own, where the
// tests' own Qt application is taken down first.
TEST(DisplayDeathTest, OpenedAgainSaysOnlyWhatQtSaidThatTime) {
  EXPECT_EXIT(
      {
        Application.TearDown();
        qputenv("WAYLAND_DISPLAY", "gone");
        qInstallMessageHandler(Record);
        OpenAndClose("wayland;offscreen");
        const bool first_said_something = !said.isEmpty();
        said.clear();
        OpenAndClose("offscreen");
        std::_Exit(first_said_something && said.isEmpty() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
  // A platform that is no display at all: Qt's own words, then its abort,
  // not the first time's Wayland display.
  EXPECT_DEATH(
      {
        Application.TearDown();
        qputenv("WAYLAND_DISPLAY", "gone");
        OpenAndClose("wayland;offscreen");
        OpenAndClose("nonexistent");
      },
      "no Qt platform plugin could be initialized");
}

}  // namespace

#endif
