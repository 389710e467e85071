#include "base/screen_placement.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cmath>

#include "qt_printers.h"
#include "table.h"
#include "test_forms.h"

namespace {

using table::PrintTo;

struct Placement {
  table::Tag tag;
  QRect frame;
  QRect available;
  qreal scale;
  QRect placed;
};

class PlacedOnScreenTest : public testing::TestWithParam<Placement> {};

TEST_P(PlacedOnScreenTest, MovesTheLeastDistanceThatBringsTheWindowOnTheScreen) {
  EXPECT_EQ(PlacedOnScreen(GetParam().frame, GetParam().available, GetParam().scale),
            GetParam().placed);
}

// A 1366 x 768 screen to the right of a 1920 x 1080 one.
const QRect kScreen(1920, 0, 1366, 768);
// 1920 x 1080 and 1366 x 768 screens at a scale of 1.5, in Qt's pixels.
const QRect kWideAtOneAndAHalf(0, 0, 1280, 720);
const QRect kLaptopAtOneAndAHalf(0, 0, 911, 512);

const Placement kPlacements[] = {
    {"inside_stays", {1920 + 100, 50, 432, 678}, kScreen, 1, {1920 + 100, 50, 432, 678}},
    {"touching_the_corner_stays",
     {1920 + 934, 90, 432, 678},
     kScreen,
     1,
     {1920 + 934, 90, 432, 678}},
    {"past_the_right_and_bottom",
     {1920 + 1220, 178, 432, 678},
     kScreen,
     1,
     {1920 + 934, 90, 432, 678}},
    {"past_the_right_only", {1920 + 1000, 10, 432, 678}, kScreen, 1, {1920 + 934, 10, 432, 678}},
    {"past_the_left_and_top", {1500, -40, 432, 678}, kScreen, 1, {1920, 0, 432, 678}},
    {"taller_than_the_screen_is_made_as_tall",
     {1920 + 10, 50, 432, 900},
     kScreen,
     1,
     {1920 + 10, 0, 432, 768}},
    {"wider_than_the_screen_is_made_as_wide",
     {1920 + 10, 50, 1500, 600},
     kScreen,
     1,
     {1920, 50, 1366, 600}},
    {"panel_on_the_left_and_top", {0, 0, 432, 678}, {48, 30, 1872, 1050}, 1, {48, 30, 432, 678}},
    // 795 + 485 end at 1280, but Qt rounds them to 1193 + 728 device pixels:
    // one past the 1920th.
    {"end_rounded_past_the_edge_moves_one_more",
     {1220, 178, 485, 678},
     kWideAtOneAndAHalf,
     1.5,
     {794, 42, 485, 678}},
    {"end_rounded_onto_the_edge_stays",
     {1220, 178, 486, 678},
     kWideAtOneAndAHalf,
     1.5,
     {794, 42, 486, 678}},
    // 911 of Qt's pixels are 1366.5 device pixels: the screen holds 910.
    {"rounded_area_past_the_last_pixel",
     {1220, 178, 432, 678},
     kLaptopAtOneAndAHalf,
     1.5,
     {478, 0, 432, 512}},
    {"larger_than_a_rounded_area_fits_its_pixels",
     {0, 0, 1000, 600},
     kLaptopAtOneAndAHalf,
     1.5,
     {0, 0, 910, 512}},
    // 614 of Qt's pixels at 1.25 are 767.5 device pixels of 768: the
    // window made 613 high starts at the top, not a pixel below it.
    {"made_smaller_at_a_rounded_area_starts_at_its_start",
     {100, 100, 432, 678},
     {0, 0, 1093, 614},
     1.25,
     {100, 0, 432, 613}},
    {"integer_scale_reaches_the_edge",
     {1220, 178, 432, 678},
     {0, 0, 1280, 720},
     2,
     {848, 42, 432, 678}},
    // Its one pixel is rounded to two device pixels, past the screen's one:
    // the window keeps it all the same, never made empty.
    {"one_pixel_screen_keeps_a_pixel", {0, 0, 10, 10}, {0, 0, 1, 1}, 1.5, {0, 0, 1, 1}},
    // Two pixels at 1.25 are rounded to three device pixels, past the
    // screen's two: the window is made as small as one pixel, the most that fits.
    {"two_pixel_screen_holds_one", {0, 0, 10, 10}, {0, 0, 2, 2}, 1.25, {0, 0, 1, 1}},
};

INSTANTIATE_TEST_SUITE_P(Frames, PlacedOnScreenTest, testing::ValuesIn(kPlacements),
                         table::TagName());

TEST(Form, IsShownWhollyOnTheScreenOfItsLaidOutPlace) {
  const auto form = TForm::Create<TClickForm>();
  form->resize(432, 678);
  form->SetLeft(1920 + 1220);
  form->SetTop(178);
  form->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
  EXPECT_EQ(form->pos(), QPoint(1920 + 1366 - 432, 768 - 678));
  EXPECT_EQ(form->size(), QSize(432, 678));
}

// A form larger than its screen, framed by the platform: the whole frame,
// in the screen's own device pixels, from the screen's corner (its place and
// size in the screens' settings for the tests).
struct LargerThanItsScreen {
  table::Tag tag;
  QRect screen;
};

// The offscreen platform frames a window as a window manager does, with a
// border as many device pixels wide at any scale, which Qt knows only rounded
// to its own pixels.
constexpr QMargins kBorder(2, 2, 2, 2);

// Where Qt puts `window`, given in its own pixels, on `screen`, in the
// screen's device pixels: its place from the screen's corner and its size,
// each scaled and rounded.
QRect InDevicePixels(const QRect& window, const QScreen& screen) {
  const qreal scale = screen.devicePixelRatio();
  const QPoint corner = screen.geometry().topLeft();
  return {corner + (window.topLeft() - corner) * scale, window.size() * scale};
}

class FramedForm : public testing::TestWithParam<LargerThanItsScreen> {};

TEST_P(FramedForm, LargerThanItsScreenIsMadeAsLargeAsItFrameAndAll) {
  const QRect device_screen = GetParam().screen;
  const QScreen* screen = QGuiApplication::screenAt(device_screen.topLeft());
  ASSERT_NE(screen, nullptr);
  const QRect area = screen->availableGeometry();
  TBareForm form;
  form.setGeometry(QRect(area.topLeft() + QPoint(50, 50), area.size() + QSize(100, 100)));
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  // A window manager moves a window as it frames it: the first move places
  // the form in its frame.
  form.move(area.topLeft() + QPoint(10, 10));
  const QRect frame = InDevicePixels(form.geometry(), *screen).marginsAdded(kBorder);
  const std::string where = "the frame at " + testing::PrintToString(frame) + " on the screen at " +
                            testing::PrintToString(device_screen);
  EXPECT_EQ(frame.topLeft(), device_screen.topLeft()) << where;
  EXPECT_TRUE(device_screen.contains(frame)) << where;
  // At a whole scale Qt knows the frame to the device pixel, and the frame
  // fills the screen; at a fractional one its rounding may cost less than
  // two of Qt's pixels at the far edges.
  const QSize short_of = device_screen.size() - frame.size();
  const int short_by = std::max(short_of.width(), short_of.height());
  const qreal scale = screen->devicePixelRatio();
  if (scale == std::floor(scale)) {
    EXPECT_EQ(short_by, 0) << where;
  } else {
    EXPECT_LT(short_by, 2 * scale) << where;
  }
}

const LargerThanItsScreen kScreens[] = {
    {"at_a_whole_scale", {0, 0, 1920, 1080}},
    {"small_at_a_whole_scale", {1920 + 1366, 0, 911, 512}},
    // Its frame, rounded, is a quarter of a device pixel wider than Qt
    // knows on each side.
    {"at_a_fractional_scale", {0, 1080, 1366, 768}},
};

INSTANTIATE_TEST_SUITE_P(Screens, FramedForm, testing::ValuesIn(kScreens), table::TagName());

}  // namespace
