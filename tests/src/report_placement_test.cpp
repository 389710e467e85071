// The report of an error from the window belongs to the window: it opens over
// it, on the screen the window is on, wherever the pointer is.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QMessageBox>
#include <QScreen>
#include <QWindow>

#include "main_window_fixture.h"
#include "next_report.h"
#include "table.h"

namespace {

using table::PrintTo;

struct Placement {
  table::Tag tag;
  QPoint window;  // where the window is moved to
  QPoint pointer;
};

class ReportPlacement : public MainWindow, public testing::WithParamInterface<Placement> {
 protected:
  void SetUp() override {
    MainWindow::SetUp();
    form->move(GetParam().window);
    QCursor::setPos(GetParam().pointer);
  }
  void TearDown() override { QCursor::setPos(pointer_); }

 private:
  const QPoint pointer_ = QCursor::pos();
};

TEST_P(ReportPlacement, OpensCentredOverTheWindowOnItsScreen) {
  QRect box;
  const QWindow* transient_for = nullptr;
  NextReport report(Qt::Key_Return, [&] {
    const QWidget* shown = QApplication::activeModalWidget();
    box = shown->frameGeometry();
    transient_for = shown->windowHandle()->transientParent();
  });
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  ASSERT_TRUE(report.shown);
  EXPECT_EQ(transient_for, form->windowHandle()) << "the box does not belong to the window";
  const QRect screen = form->screen()->availableGeometry();
  EXPECT_TRUE(screen.contains(box))
      << "box " << testing::PrintToString(box) << " is not wholly on the window's screen "
      << testing::PrintToString(screen);
  const QPoint off_centre = box.center() - form->frameGeometry().center();
  EXPECT_LE(off_centre.manhattanLength(), 2)
      << "box " << testing::PrintToString(box) << " is not centred over the window "
      << testing::PrintToString(form->frameGeometry());
}

// The wide screen is 1920 x 1080 at 0, 0, the laptop's 1366 x 768 to its right.
const Placement kPlacements[] = {
    {"on_the_wide_screen_pointer_on_the_laptop", {300, 200}, {1920 + 683, 384}},
    {"on_the_laptop_pointer_on_the_wide_screen", {1920 + 400, 50}, {960, 540}},
};

INSTANTIATE_TEST_SUITE_P(Screens, ReportPlacement, testing::ValuesIn(kPlacements),
                         table::TagName());

}  // namespace
