// Long use in one process: many calculations and many reports answered with
// OK leave the memory where it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <fstream>

#include "buttons_with_icons.h"
#include "main_window_fixture.h"
#include "next_report.h"

using namespace Qt::StringLiterals;

// The resident memory is read from /proc, which a system that tells its page
// size has (a Windows build has neither).
#ifdef _SC_PAGESIZE
namespace {

// Resident memory in bytes.
long ResidentBytes() {
  long pages = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

// A suite of its own: tens of seconds, which the main window's quick tests,
// selected as MainWindow.*, leave out.
class MainWindowLongUse : public MainWindow {};

TEST_F(MainWindowLongUse, ThousandsOfCalculationsAndReportsDoNotGrowTheMemory) {
#if defined(__SANITIZE_ADDRESS__) || defined(__has_feature) && __has_feature(address_sanitizer)
  GTEST_SKIP() << "AddressSanitizer holds freed memory back; LeakSanitizer checks this build";
#endif
  const auto calculate = [&](int times) {
    for (int i = 0; i < times; ++i) QTest::mouseClick(form->Button1, Qt::LeftButton);
  };
  const auto refuse = [&](int times) {
    for (int i = 0; i < times; ++i) {
      // Drawn, as on a screen: its icons are made only when it is painted.
      NextReport report(Qt::Key_Return, [] { QApplication::activeModalWidget()->grab(); });
      QTest::mouseClick(form->Button1, Qt::LeftButton);
      ASSERT_TRUE(report.shown);
    }
  };

  const QString style = QApplication::style()->name();
  QApplication::setStyle(new ButtonsWithIcons);
  EnterEdges(u"123"_s, u"-456"_s, u"789"_s);
  calculate(1'000);
  form->Edit2->setText(u"x"_s);
  refuse(100);
  const long before = ResidentBytes();

  form->Edit2->setText(u"-456"_s);
  calculate(9'000);
  EXPECT_EQ(form->Label6->text(), u"Objem valca je-44253432"_s);
  form->Edit2->setText(u"x"_s);
  refuse(5'000);

  EXPECT_LT(ResidentBytes() - before, 4 << 20) << "grew from " << before << " bytes";
  QApplication::setStyle(style);
}

}  // namespace
#endif
