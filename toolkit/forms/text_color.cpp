#include "toolkit/forms/text_color.h"

#include <algorithm>

namespace {

// x to the power 2.4, as x² times the fifth root of x². The root is found by
// Newton's method, which from above falls steadily to it; the C library's pow
// would map pages of libm that nothing else in the program's start-up touches.
double Power2_4(double x) {
  const double square = x * x;
  double root = std::max(square, 1.0);  // above the root, also for an extended colour's x > 1
  for (;;) {
    const double fourth = root * root * root * root;
    const double next = root - (fourth * root - square) / (5 * fourth);
    if (!(next < root)) return square * root;
    root = next;
  }
}

// A channel of an sRGB colour as the share of light it gives.
double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : Power2_4((channel + 0.055) / 1.055);
}

double Luminance(const QColor& color) {
  return 0.2126 * Linear(color.redF()) + 0.7152 * Linear(color.greenF()) +
         0.0722 * Linear(color.blueF());
}

}  // namespace

QColor TextColorOn(const QColor& background) {
  const double lighter = Luminance(background) + 0.05;
  return lighter / 0.05 >= 1.05 / lighter ? Qt::black : Qt::white;
}
