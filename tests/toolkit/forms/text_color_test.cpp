#include "toolkit/forms/text_color.h"

#include <gtest/gtest.h>

#include <cmath>

#include "qt_printers.h"

namespace {

// The contrast rule as written down, with the C library's pow.
QColor ReferenceTextColorOn(const QColor& background) {
  const auto linear = [](double channel) {
    return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
  };
  const double lighter = 0.2126 * linear(background.redF()) + 0.7152 * linear(background.greenF()) +
                         0.0722 * linear(background.blueF()) + 0.05;
  return lighter / 0.05 >= 1.05 / lighter ? Qt::black : Qt::white;
}

TEST(TextColorOn, BlackOnLightColoursAndWhiteOnDarkOnes) {
  EXPECT_EQ(TextColorOn(QColor(187, 221, 255)), QColor(Qt::black));
  EXPECT_EQ(TextColorOn(Qt::white), QColor(Qt::black));
  EXPECT_EQ(TextColorOn(Qt::black), QColor(Qt::white));
  EXPECT_EQ(TextColorOn(QColor(0x2d, 0x2d, 0x2d)), QColor(Qt::white));
  EXPECT_EQ(TextColorOn(Qt::blue), QColor(Qt::white));
  EXPECT_EQ(TextColorOn(Qt::yellow), QColor(Qt::black));
}

// Every level of grey, and of each channel over black and over white, crosses
// the point where the choice turns: there the two must agree exactly.
TEST(TextColorOn, ChoosesAsThePowerFunctionDoesAtEveryLevel) {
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
