#include "qt_printers.h"

#include <gtest/gtest.h>

#include <vector>

using namespace Qt::StringLiterals;

// A failed comparison of Qt values names them as a reader writes them, not as
// the bytes GoogleTest shows for a type it does not know.

using testing::PrintToString;

TEST(QtPrinters, ShowATextInQuotes) { EXPECT_EQ(PrintToString(u"Form1"_s), "\"Form1\""); }

TEST(QtPrinters, ShowAPointByItsCoordinates) {
  EXPECT_EQ(PrintToString(QPoint(208, 548)), "QPoint(208, 548)");
  EXPECT_EQ(PrintToString(QPoint(-8, 0)), "QPoint(-8, 0)");
}

TEST(QtPrinters, ShowASizeByItsWidthAndHeight) {
  EXPECT_EQ(PrintToString(QSize(432, 678)), "QSize(432, 678)");
}

TEST(QtPrinters, ShowARectangleByItsCornerAndSize) {
  EXPECT_EQ(PrintToString(QRect(1220, 178, 432, 678)), "QRect(1220, 178 432x678)");
}

TEST(QtPrinters, ShowAColourAsItsHexCode) {
  EXPECT_EQ(PrintToString(QColor(187, 221, 255)), "QColor(#bbddff)");
  EXPECT_EQ(PrintToString(QColor(0, 0, 0, 128)), "QColor(#80000000)");
  EXPECT_EQ(PrintToString(QColor()), "QColor(invalid)");
}

// GoogleTest finds the printers wherever it prints a value, in a container too.
TEST(QtPrinters, ShowEachPointOfAList) {
  EXPECT_EQ(PrintToString(std::vector{QPoint(1, 2), QPoint(3, 4)}),
            "{ QPoint(1, 2), QPoint(3, 4) }");
}
