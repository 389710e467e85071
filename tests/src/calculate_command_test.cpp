#include <gtest/gtest.h>

#include <QTest>

#include "label_ink.h"
#include "main_window_fixture.h"
#include "next_report.h"
#include "table.h"
#include "toolkit/application.h"

namespace {

using table::PrintTo;

TEST_F(MainWindow, ButtonShowsVolumeAndSurfaceAfterTheirPrefixes) {
  EnterEdges("2", "3", "4");
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  EXPECT_EQ(form->Label6->text(), kVolumePrefix + "24");
  EXPECT_EQ(form->Label7->text(), kSurfacePrefix + "52");
}

TEST_F(MainWindow, ResultLabelsGrowToTheirTextFromTheirLeftEdge) {
  EnterEdges("2147483647", "2", "1");
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  EXPECT_EQ(form->Label7->text(), kSurfacePrefix + "12884901886");
  for (const TLabel* label : {form->Label6, form->Label7}) {
    EXPECT_EQ(label->x(), 120);
    ExpectSizedToItsText(*label);
  }
  EXPECT_EQ(form->Label6->y(), 592);
  EXPECT_EQ(form->Label7->y(), 632);
}

struct Key {
  const char* tag;
  Qt::Key key;
};

class MainWindowButtonKey : public MainWindow, public testing::WithParamInterface<Key> {};

TEST_P(MainWindowButtonKey, CalculatesWhileTheButtonHasTheFocus) {
  EnterEdges("-1", "2", "3");
  form->Button1->setFocus();
  QTest::keyClick(form->Button1, GetParam().key);
  EXPECT_EQ(form->Label6->text(), kVolumePrefix + "-6");
}

const Key kButtonKeys[] = {
    {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter}, {"Space", Qt::Key_Space}};

INSTANTIATE_TEST_SUITE_P(Keys, MainWindowButtonKey, testing::ValuesIn(kButtonKeys),
                         testing::PrintToStringParamName());

TEST_F(MainWindow, EnterInAnEntryDoesNotCalculate) {
  EnterEdges("2", "3", "4");
  QTest::keyClick(form->Edit3, Qt::Key_Return);
  EXPECT_EQ(form->Label6->text(), "");
}

TEST_F(MainWindow, EnterRightAfterStartReportsTheEmptyFirstEntry) {
  NextReport report;
  QTest::keyClick(form->Button1, Qt::Key_Return);
  ASSERT_TRUE(report.shown);
  EXPECT_EQ(report.text, R"("" is an invalid integer.)" + kReportEnd);
  EXPECT_EQ(report.title, "unit1_test");
  EXPECT_EQ(report.icon, QMessageBox::Critical);
  EXPECT_EQ(report.buttons, QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ(report.default_button, QMessageBox::Ok);
}

TEST_F(MainWindow, AfterOkTheWindowIsAsBeforeAndTheButtonReportsAgain) {
  EnterEdges("2", "3", "4");
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  form->Edit1->setText("abc");
  form->Edit2->clear();
  for (int attempt = 0; attempt < 2; ++attempt) {
    NextReport report(Qt::Key_Return);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    ASSERT_TRUE(report.shown);
    EXPECT_EQ(report.text, R"("abc" is an invalid integer.)" + kReportEnd);
    EXPECT_EQ(form->Label6->text(), kVolumePrefix + "24");
    EXPECT_EQ(form->Label7->text(), kSurfacePrefix + "52");
    EXPECT_EQ(form->Edit1->text(), "abc");
    EXPECT_EQ(form->Edit2->text(), "");
  }
}

// The edges are read in the order a, b, c: with b and c both refused, the
// report names b's text.
TEST_F(MainWindow, OfTwoRefusedEntriesTheReportNamesTheEarlier) {
  EnterEdges("1", "b?", "c?");
  NextReport report;
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  ASSERT_TRUE(report.shown);
  EXPECT_EQ(report.text, R"("b?" is an invalid integer.)" + kReportEnd);
}

TEST_F(MainWindow, ReportShowsMarkupAsTyped) {
  const QString typed = "<b>x</b><img src=\"a.png\">";
  EnterEdges(typed, "1", "1");
  NextReport report;
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  ASSERT_TRUE(report.shown);
  EXPECT_EQ(report.format, Qt::PlainText);
  EXPECT_TRUE(report.text.startsWith('"' + typed + "\" is an invalid integer."));
}

TEST_F(MainWindow, ClickingTheVolumeLabelChangesNothing) {
  EnterEdges("2", "3", "4");
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  QTest::mouseClick(form->Label6, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(form->Label6->text(), kVolumePrefix + "24");
  EXPECT_EQ(form->Label7->text(), kSurfacePrefix + "52");
}

using MainWindowDeathTest = MainWindow;

TEST_F(MainWindowDeathTest, CancelEndsTheProgramWithExitCodeZero) {
  EXPECT_EXIT(
      {
        NextReport report(Qt::Key_Escape);
        QTest::mouseClick(form->Button1, Qt::LeftButton);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(MainWindowDeathTest, AnErrorDuringAReportEndsTheProgramAsFailed) {
  EXPECT_EXIT(
      {
        NextReport report(Qt::Key_Return, [] {
          Application.HandleException(std::make_exception_ptr(Exception("second")));
        });
        QTest::mouseClick(form->Button1, Qt::LeftButton);
      },
      testing::ExitedWithCode(TApplication::kErrorExitCode), "");
}

}  // namespace
