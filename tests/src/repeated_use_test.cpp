// Long use in one process: many calculations and many reports answered with
// OK leave the memory where it was.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QTest>
#include <fstream>

#include "main_window_fixture.h"
#include "next_report.h"

namespace {

// Resident memory in bytes.
long ResidentBytes() {
  long pages = 0;
  long resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * sysconf(_SC_PAGESIZE);
}

TEST_F(MainWindow, ThousandsOfCalculationsAndReportsDoNotGrowTheMemory) {
#if defined(__SANITIZE_ADDRESS__) || defined(__has_feature) && __has_feature(address_sanitizer)
  GTEST_SKIP() << "AddressSanitizer holds freed memory back; LeakSanitizer checks this build";
#endif
  const auto calculate = [&](int times) {
    for (int i = 0; i < times; ++i) QTest::mouseClick(form->Button1, Qt::LeftButton);
  };
  const auto refuse = [&](int times) {
    for (int i = 0; i < times; ++i) {
      NextReport report;
      QTest::mouseClick(form->Button1, Qt::LeftButton);
      ASSERT_TRUE(report.shown);
    }
  };

  EnterEdges("123", "-456", "789");
  calculate(1'000);
  form->Edit2->setText("x");
  refuse(100);
  const long before = ResidentBytes();

  form->Edit2->setText("-456");
  calculate(9'000);
  EXPECT_EQ(form->Label6->text(), "Objem valca je-44253432");
  form->Edit2->setText("x");
  refuse(900);

  EXPECT_LT(ResidentBytes() - before, 4 << 20) << "grew from " << before << " bytes";
}

}  // namespace
