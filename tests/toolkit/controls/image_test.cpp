#include "toolkit/controls/image.h"

#include <gtest/gtest.h>

#include <QPixmap>

namespace {

// In a control larger than the picture, as a layout may make it, the picture
// keeps its size and the top-left corner: neither stretched nor centred.
TEST(Image, ShowsItsPictureAtItsSizeFromTheTopLeftCorner) {
  QPixmap picture(10, 10);
  picture.fill(Qt::red);
  TImage image;
  image.setPixmap(picture);
  image.resize(100, 100);
  const QImage shown = image.grab().toImage();
  EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::red));
  EXPECT_EQ(shown.pixelColor(9, 9), QColor(Qt::red));
  EXPECT_NE(shown.pixelColor(10, 10), QColor(Qt::red)) << "the picture is stretched";
  EXPECT_NE(shown.pixelColor(95, 5), QColor(Qt::red)) << "the picture is aligned right";
}

}  // namespace
