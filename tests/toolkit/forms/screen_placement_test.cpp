#include "base/screen_placement.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "table.h"
#include "test_forms.h"

namespace {

using table::PrintTo;

struct Placement {
  table::Tag tag;
  QRect frame;
  QPoint placed;
};

class PlacedOnScreenTest : public testing::TestWithParam<Placement> {};

// A 1366 x 768 screen to the right of a 1920 x 1080 one.
const QRect kScreen(1920, 0, 1366, 768);

TEST_P(PlacedOnScreenTest, MovesTheLeastDistanceThatBringsTheWindowOnTheScreen) {
  EXPECT_EQ(PlacedOnScreen(GetParam().frame, kScreen), GetParam().placed);
}

const Placement kPlacements[] = {
    {"inside_stays", {1920 + 100, 50, 432, 678}, {1920 + 100, 50}},
    {"touching_the_corner_stays", {1920 + 934, 90, 432, 678}, {1920 + 934, 90}},
    {"past_the_right_and_bottom", {1920 + 1220, 178, 432, 678}, {1920 + 934, 90}},
    {"past_the_right_only", {1920 + 1000, 10, 432, 678}, {1920 + 934, 10}},
    {"past_the_left_and_top", {1500, -40, 432, 678}, {1920, 0}},
    {"taller_than_the_screen_keeps_its_top", {1920 + 10, 50, 432, 900}, {1920 + 10, 0}},
    {"wider_than_the_screen_keeps_its_left", {1920 + 10, 50, 1500, 600}, {1920, 50}},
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
}

}  // namespace
