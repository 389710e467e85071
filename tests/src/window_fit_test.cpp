// Whatever the results and the desktop's colour scheme, every text on the
// window is whole and readable.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPalette>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "contrast.h"
#include "label_ink.h"
#include "main_window_fixture.h"
#include "table.h"

using namespace Qt::StringLiterals;

namespace {

using table::PrintTo;

struct Edges {
  table::Tag tag;
  QString edge;  // all three
  QString volume;
};

class LargestResults : public MainWindow, public testing::WithParamInterface<Edges> {
 protected:
  // Where every control is in the window, but for the result labels, which grow.
  std::vector<QRect> Places() const {
    std::vector<QRect> places;
    for (const QWidget* control : Controls()) {
      if (control != form->Label6 && control != form->Label7) places.push_back(InWindow(*control));
    }
    return places;
  }
};

TEST_P(LargestResults, WidenTheWindowToShowBothCaptionsWhole) {
  const std::vector<QRect> before = Places();
  EnterEdges(GetParam().edge, GetParam().edge, GetParam().edge);
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  ASSERT_EQ(form->Label6->text(), kVolumePrefix + GetParam().volume);
  for (const TLabel* label : {form->Label6, form->Label7}) {
    ExpectSizedToItsText(*label);
    EXPECT_TRUE(form->rect().contains(InWindow(*label))) << label->objectName().toStdString();
  }
  const int widest = std::max(InWindow(*form->Label6).right(), InWindow(*form->Label7).right());
  EXPECT_EQ(form->width(), widest + 1 + 8) << "an 8-pixel margin on the right";
  EXPECT_EQ(form->height(), 678);
  EXPECT_EQ(Places(), before) << "a control moved";

  // A smaller result later leaves the window as wide as the user has seen it.
  const int width = form->width();
  EnterEdges(u"2"_s, u"3"_s, u"4"_s);
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  EXPECT_EQ(form->width(), width);
}

// On a 1366-pixel screen the window may stand at its right edge, where the
// user or its placement put it: widened, it moves left to stay on the screen.
TEST_P(LargestResults, KeepTheWidenedWindowOnANarrowScreen) {
  ASSERT_GE(QGuiApplication::screens().size(), 2) << "the tests' desktop has a second screen";
  const QRect screen = QGuiApplication::screens().at(1)->availableGeometry();
  form->move(screen.right() + 1 - form->frameGeometry().width(), 90);
  EnterEdges(GetParam().edge, GetParam().edge, GetParam().edge);
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  ASSERT_GT(form->width(), 432) << "the window did not widen";
  EXPECT_TRUE(screen.contains(form->frameGeometry()))
      << "the window at " << testing::PrintToString(form->frameGeometry()) << " is not on "
      << testing::PrintToString(screen);
}

const Edges kLargest[] = {
    {"most_negative", u"-2147483648"_s, u"-9903520314283042199192993792"_s},
    {"most_positive", u"2147483647"_s, u"9903520300447984150353281023"_s},
};

INSTANTIATE_TEST_SUITE_P(Edges, LargestResults, testing::ValuesIn(kLargest), table::TagName());

// A screen shorter than the window, to the right of the others: 1366 x 768
// at a scale of 1.5.
const QRect kSmall(1920 + 1366, 0, 911, 512);

// The window laid out where the small screen is.
class SmallScreen : public MainWindow {
 protected:
  void SetUp() override {
    ASSERT_EQ(QGuiApplication::screenAt(kSmall.center())->availableGeometry(), kSmall);
    form = TForm::Create<TForm1>();
    form->move(kSmall.topLeft() + QPoint(300, 100));
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    scroll_area = form->findChild<QScrollArea*>();
    ASSERT_NE(scroll_area, nullptr);
  }

  // Whether the whole of `control` shows in the window.
  bool InView(const QWidget& control) const {
    const QWidget& viewport = *scroll_area->viewport();
    return InWindow(viewport).contains(InWindow(control));
  }

  QScrollArea* scroll_area = nullptr;
};

TEST_F(SmallScreen, TheWindowFitsItAndScrollsAnyControlIntoView) {
  // As tall as the screen, as wide as laid out: the vertical scroll bar fits
  // beside the controls. (The offscreen platform frames a window only once it
  // is shown, and moves it down by the frame then: the real display's
  // scenarios show the place.)
  const QScrollBar& bar = *scroll_area->verticalScrollBar();
  EXPECT_TRUE(bar.isVisible());
  EXPECT_EQ(form->size(), QSize(432, kSmall.height()));
  EXPECT_FALSE(scroll_area->horizontalScrollBar()->isVisible());
  ASSERT_EQ(QApplication::focusWidget(), form->Button1);
  EXPECT_TRUE(InView(*form->Button1));
  for (const QWidget* next : std::initializer_list<const QWidget*>{form->Edit1, form->Edit2,
                                                                   form->Edit3, form->Button1}) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), next);
    EXPECT_TRUE(InView(*next)) << next->objectName().toStdString() << " is out of view";
  }
  // Scrolled away from the results, as a user may, who then calculates.
  scroll_area->verticalScrollBar()->setValue(0);
  EnterEdges(u"2"_s, u"3"_s, u"4"_s);
  form->Button1->setFocus();
  QTest::keyClick(form->Button1, Qt::Key_Return);
  ASSERT_EQ(form->Label7->text(), kSurfacePrefix + u"52"_s);
  for (const QWidget* shown :
       std::initializer_list<const QWidget*>{form->Label6, form->Label7, form->Button1}) {
    EXPECT_TRUE(InView(*shown)) << shown->objectName().toStdString() << " is out of view";
  }
  EXPECT_EQ(form->Button1->pos(), QPoint(168, 536)) << "the button moved on the surface";

  // The largest results widen the window by the scroll bar too, so that
  // every digit shows without a horizontal one.
  EnterEdges(u"-2147483648"_s, u"-2147483648"_s, u"-2147483648"_s);
  form->Button1->setFocus();
  QTest::keyClick(form->Button1, Qt::Key_Return);
  const int widest = std::max(InWindow(*form->Label6).right(), InWindow(*form->Label7).right());
  EXPECT_EQ(form->width(), widest + 1 + 8 + bar.width());
  EXPECT_FALSE(scroll_area->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(InView(*form->Label7));
}

// At a fractional scale a window manager's frame, rounded, may leave the
// window a pixel short of its laid-out size: the controls still fit, and no
// scroll bar comes up.
TEST_F(MainWindow, APixelShortOfItsLaidOutSizeShowsNoScrollBar) {
  form->resize(431, 677);
  QApplication::processEvents();
  const auto* scroll_area = form->findChild<QScrollArea*>();
  ASSERT_NE(scroll_area, nullptr);
  EXPECT_FALSE(scroll_area->verticalScrollBar()->isVisible());
  EXPECT_FALSE(scroll_area->horizontalScrollBar()->isVisible());
}

// A window just as tall as what it holds shows no scroll bar, so the largest
// results widen it to what it holds, and by no scroll bar.
TEST_F(MainWindow, AsTallAsItsControlsTheLargestResultsWidenItByNoScrollBar) {
  const auto* scroll_area = form->findChild<QScrollArea*>();
  ASSERT_NE(scroll_area, nullptr);
  EnterEdges(u"-2147483648"_s, u"-2147483648"_s, u"-2147483648"_s);
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  form->resize(432, scroll_area->widget()->height());
  EnterEdges(u"2147483647"_s, u"2147483647"_s, u"2147483647"_s);
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_FALSE(scroll_area->verticalScrollBar()->isVisible());
  EXPECT_FALSE(scroll_area->horizontalScrollBar()->isVisible());
  EXPECT_EQ(form->size(), scroll_area->widget()->size());
}

TEST_F(MainWindow, SmallResultsLeaveTheLaidOutSize) {
  EnterEdges(u"2"_s, u"3"_s, u"4"_s);
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  EXPECT_EQ(form->size(), QSize(432, 678));
}

// The contrast of a text's strongest pixel against the colour most of its
// area has, its background.
double TextContrast(const QImage& area) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < area.height(); ++y) {
    for (int x = 0; x < area.width(); ++x) ++counts[area.pixel(x, y)];
  }
  const QRgb background = std::max_element(counts.begin(), counts.end(), [](auto a, auto b) {
                            return a.second < b.second;
                          })->first;
  double strongest = 1;
  for (const auto& [pixel, count] : counts)
    strongest = std::max(strongest, Contrast(pixel, background));
  return strongest;
}

// A dark desktop scheme, as the application's palette.
class DarkScheme : public MainWindow {
 protected:
  void SetUp() override {
    QPalette dark(QColor(0x31, 0x36, 0x3b), QColor(0x2a, 0x2e, 0x32));
    dark.setColor(QPalette::WindowText, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::Text, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::ButtonText, QColor(0xfc, 0xfc, 0xfc));
    dark.setColor(QPalette::Base, QColor(0x1b, 0x1e, 0x20));
    QApplication::setPalette(dark);
    MainWindow::SetUp();
  }
  void TearDown() override { QApplication::setPalette(light_); }

 private:
  const QPalette light_ = QApplication::palette();
};

TEST_F(DarkScheme, LeavesEveryTextReadable) {
  EnterEdges(u"2"_s, u"3"_s, u"4"_s);
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  const QImage window = form->grab().toImage();
  for (const QWidget* control : Controls()) {
    if (control == form->Image1) continue;
    // The frame of an entry or the button is no text; its inside is.
    const int frame = qobject_cast<const TLabel*>(control) ? 0 : 3;
    const QImage area = window.copy(InWindow(*control).adjusted(frame, frame, -frame, -frame));
    EXPECT_GE(TextContrast(area), 4.5) << control->objectName().toStdString();
  }
  EXPECT_EQ(window.pixelColor(4, 660), QColor(187, 221, 255));
}

}  // namespace
