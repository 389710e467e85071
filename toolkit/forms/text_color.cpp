#include "toolkit/forms/text_color.h"

#include <cmath>

namespace {

// A channel of an sRGB colour as the share of light it gives.
double Linear(double channel) {
  return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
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
