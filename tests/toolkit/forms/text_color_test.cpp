#include "toolkit/forms/text_color.h"

#include <gtest/gtest.h>

#include "contrast.h"
#include "qt_printers.h"
#include "table.h"

namespace {

using table::PrintTo;

// Whichever of the two has the higher contrast ratio, as the tests reckon it.
QColor ReferenceTextColorOn(const QColor& background) {
  return Contrast(background, Qt::black) >= Contrast(background, Qt::white) ? Qt::black : Qt::white;
}

struct Background {
  table::Tag tag;
  QColor color;
  QColor text;
};

class TextColorOnTest : public testing::TestWithParam<Background> {};

TEST_P(TextColorOnTest, IsBlackOrWhiteWhicheverStandsOutMore) {
  EXPECT_EQ(TextColorOn(GetParam().color), GetParam().text);
}

const Background kBackgrounds[] = {
    {"the_layouts_light_blue", QColor(187, 221, 255), Qt::black},
    {"white", Qt::white, Qt::black},
    {"black", Qt::black, Qt::white},
    {"a_dark_desktops_grey", QColor(0x2d, 0x2d, 0x2d), Qt::white},
    {"blue", Qt::blue, Qt::white},
    {"yellow", Qt::yellow, Qt::black},
    // Of all 8-bit colours, the two nearest the point where the choice turns.
    {"nearest_on_the_black_side", QColor(0xcf, 0x0d, 0xcc), Qt::black},
    {"nearest_on_the_white_side", QColor(0x76, 0x6c, 0xb5), Qt::white},
    // An extended colour's channel beyond 1: a blue brighter than the screen's.
    {"blue_beyond_full", QColor::fromRgbF(0, 0, 1.5f), Qt::black},
};

INSTANTIATE_TEST_SUITE_P(Colours, TextColorOnTest, testing::ValuesIn(kBackgrounds),
                         table::TagName());

// Every level of grey, and of one or two channels over black or white, passes
// the point where the choice turns.
TEST(TextColorOn, ChoosesTheHigherContrastAtEveryLevel) {
  for (int level = 0; level < 256; ++level) {
    const QColor backgrounds[] = {
        QColor(level, level, level), QColor(level, 0, 0),     QColor(0, level, 0),
        QColor(0, 0, level),         QColor(level, 255, 255), QColor(255, level, 255),
        QColor(255, 255, level),     QColor(level, level, 0), QColor(0, level, level),
    };
    for (const QColor& background : backgrounds) {
      ASSERT_EQ(TextColorOn(background), ReferenceTextColorOn(background))
          << "on " << background.name().toStdString();
    }
  }
}

}  // namespace
