#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <functional>

#include "label_ink.h"
#include "main_window_fixture.h"
#include "next_report.h"
#include "table.h"
#include "toolkit/application/application.h"

using namespace Qt::StringLiterals;

namespace {

using table::PrintTo;

TEST_F(MainWindow, ButtonShowsVolumeAndSurfaceAfterTheirPrefixes) {
  EnterEdges(u"2"_s, u"3"_s, u"4"_s);
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  EXPECT_EQ(form->Label6->text(), kVolumePrefix + u"24"_s);
  EXPECT_EQ(form->Label7->text(), kSurfacePrefix + u"52"_s);
}

TEST_F(MainWindow, ResultLabelsGrowToTheirTextFromTheirLeftEdge) {
  EnterEdges(u"2147483647"_s, u"2"_s, u"1"_s);
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  EXPECT_EQ(form->Label7->text(), kSurfacePrefix + u"12884901886"_s);
  for (const TLabel* label : {form->Label6, form->Label7}) {
    EXPECT_EQ(label->x(), 120);
    ExpectSizedToItsText(*label);
  }
  EXPECT_EQ(form->Label6->y(), 592);
  EXPECT_EQ(form->Label7->y(), 632);
}

struct Key {
  table::Tag tag;
  const char* control;  // that has the focus
  Qt::Key key;
  bool calculates;
};

class MainWindowKey : public MainWindow, public testing::WithParamInterface<Key> {};

// The button takes Enter as its own while it has the focus; Enter anywhere
// else does nothing.
TEST_P(MainWindowKey, CalculatesOnlyWhileTheButtonHasTheFocus) {
  EnterEdges(u"-1"_s, u"2"_s, u"3"_s);
  auto* control = form->findChild<QWidget*>(QString::fromLatin1(GetParam().control));
  ASSERT_NE(control, nullptr) << GetParam().control;
  control->setFocus();
  QTest::keyClick(control, GetParam().key);
  EXPECT_EQ(form->Label6->text(),
            GetParam().calculates ? QString(kVolumePrefix + u"-6"_s) : QString());
}

const Key kKeys[] = {
    {"Return_on_the_button", "Button1", Qt::Key_Return, true},
    {"Enter_on_the_button", "Button1", Qt::Key_Enter, true},
    {"Space_on_the_button", "Button1", Qt::Key_Space, true},
    {"Return_in_an_entry", "Edit3", Qt::Key_Return, false},
};

INSTANTIATE_TEST_SUITE_P(Keys, MainWindowKey, testing::ValuesIn(kKeys), table::TagName());

TEST_F(MainWindow, EnterRightAfterStartReportsTheEmptyFirstEntry) {
  NextReport report;
  QTest::keyClick(form->Button1, Qt::Key_Return);
  ASSERT_TRUE(report.shown);
  EXPECT_EQ(report.text, uR"("" is an invalid integer.)"_s + kReportEnd);
  EXPECT_EQ(report.title, u"unit1_test"_s);
  EXPECT_EQ(report.icon, QMessageBox::Critical);
  EXPECT_EQ(report.buttons, QMessageBox::Ok | QMessageBox::Cancel);
  EXPECT_EQ(report.default_button, QMessageBox::Ok);
}

TEST_F(MainWindow, AfterOkTheWindowIsAsBeforeAndTheButtonReportsAgain) {
  EnterEdges(u"2"_s, u"3"_s, u"4"_s);
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  form->Edit1->setText(u"abc"_s);
  form->Edit2->clear();
  for (int attempt = 0; attempt < 2; ++attempt) {
    NextReport report(Qt::Key_Return);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    ASSERT_TRUE(report.shown);
    EXPECT_EQ(report.text, uR"("abc" is an invalid integer.)"_s + kReportEnd);
    EXPECT_EQ(form->Label6->text(), kVolumePrefix + u"24"_s);
    EXPECT_EQ(form->Label7->text(), kSurfacePrefix + u"52"_s);
    EXPECT_EQ(form->Edit1->text(), u"abc"_s);
    EXPECT_EQ(form->Edit2->text(), u""_s);
  }
}

// The edges are read in the order a, b, c: with b and c both refused, the
// report names b's text.
TEST_F(MainWindow, OfTwoRefusedEntriesTheReportNamesTheEarlier) {
  EnterEdges(u"1"_s, u"b?"_s, u"c?"_s);
  NextReport report;
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  ASSERT_TRUE(report.shown);
  EXPECT_EQ(report.text, uR"("b?" is an invalid integer.)"_s + kReportEnd);
}

TEST_F(MainWindow, ClickingTheVolumeLabelChangesNothing) {
  EnterEdges(u"2"_s, u"3"_s, u"4"_s);
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  QTest::mouseClick(form->Label6, Qt::LeftButton, {}, QPoint(2, 2));
  EXPECT_EQ(form->Label6->text(), kVolumePrefix + u"24"_s);
  EXPECT_EQ(form->Label7->text(), kSurfacePrefix + u"52"_s);
}

// The program's endings, as the event loop returns them to the application.
class MainWindowEnding : public MainWindow {
 protected:
  // Runs `clicks` in the event loop, and the loop until an ending ends it;
  // gives the exit code it returns.
  static int RunEventLoopWith(const std::function<void()>& clicks) {
    QTimer::singleShot(0, clicks);
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] {
      ADD_FAILURE() << "the event loop did not end within 10 s";
      QCoreApplication::exit(-1);
    });
    watchdog.start(10'000);
    return Application.Exec();
  }
};

// Counts the message boxes shown while alive, however briefly: a box shown
// once its loop is told to end closes at once.
class BoxesShown : public QObject {
 public:
  BoxesShown() { qApp->installEventFilter(this); }

  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched)) ++count;
    return false;
  }
};

TEST_F(MainWindowEnding, CancelEndsTheEventLoopWithExitCodeZeroAndNothingMoreIsReported) {
  NextReport report(Qt::Key_Escape);
  const BoxesShown boxes;
  EXPECT_EQ(RunEventLoopWith([this] {
              QTest::mouseClick(form->Button1, Qt::LeftButton);
              // Before the loop has ended.
              QTest::mouseClick(form->Button1, Qt::LeftButton);
            }),
            0);
  EXPECT_TRUE(report.shown);
  EXPECT_EQ(boxes.count, 1) << "a report after Cancel";

  // Once that loop has ended, a loop run again reports as before.
  NextReport again;
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  EXPECT_TRUE(again.shown);
}

// Once answered, a report's box is gone, though events that came meanwhile
// are still delivered before the report's call returns: an error then is no
// error during a report, and is reported in its turn.
TEST_F(MainWindow, AnErrorOnceAReportIsAnsweredIsReportedInItsTurn) {
  bool reported_again = false;
  NextReport first(Qt::Key_Return, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QObject::connect(box, &QDialog::finished, [&] {
      NextReport again;
      Application.HandleException(std::make_exception_ptr(Exception("second")));
      reported_again = again.shown;
    });
  });
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  EXPECT_TRUE(first.shown);
  EXPECT_TRUE(reported_again);
}

TEST_F(MainWindowEnding, AnErrorDuringAReportEndsTheEventLoopAsFailed) {
  NextReport report(Qt::Key_Return, [] {
    Application.HandleException(std::make_exception_ptr(Exception("second")));
  });
  EXPECT_EQ(RunEventLoopWith([this] { QTest::mouseClick(form->Button1, Qt::LeftButton); }),
            TApplication::kErrorExitCode);
  EXPECT_TRUE(report.shown);
}

}  // namespace
