#include "label_ink.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// A margin around the freely drawn text wider than any glyph's overhang.
constexpr int kMargin = 20;

// The smallest rectangle holding every pixel unlike `background`.
QRect InkBounds(const QImage& image, QRgb background) {
  QRect ink;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != background) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

// The label's text drawn in its font and colour with nothing to cut it off.
QImage FreelyDrawn(const TLabel& label, const QColor& background) {
  const QFontMetrics metrics(label.font());
  QImage image(metrics.horizontalAdvance(label.text()) + 2 * kMargin,
               metrics.height() + 2 * kMargin, QImage::Format_RGB32);
  image.fill(background);
  QPainter painter(&image);
  painter.setFont(label.font());
  painter.setPen(label.palette().color(QPalette::WindowText));
  painter.drawText(kMargin, kMargin + metrics.ascent(), label.text());
  return image;
}

}  // namespace

void ExpectSizedToItsText(const TLabel& label) {
  ASSERT_FALSE(label.text().isEmpty());
  // A label is transparent: what shows there is its parent with the text on it.
  QWidget* parent = label.parentWidget();
  const QColor background = parent->palette().color(QPalette::Window);
  const QImage shown =
      parent->grab(label.geometry()).toImage().convertToFormat(QImage::Format_RGB32);
  const QRect ink = InkBounds(shown, background.rgb());
  const QRect whole_ink = InkBounds(FreelyDrawn(label, background), background.rgb());

  const std::string name = label.objectName().toStdString();
  EXPECT_EQ(ink.size(), whole_ink.size()) << name << ": part of the text is cut off";
  // Blanks at the end are text without ink.
  const QString text = label.text();
  qsizetype inked = text.size();
  while (inked > 1 && text.at(inked - 1).isSpace()) --inked;
  const QFontMetricsF metrics(label.font());
  // The font's measure of the ink rounds its right edge out to a whole
  // pixel, which the faint antialiased edge of a glyph may not reach.
  constexpr int kRoundedOut = 1;
  const int allowance =
      static_cast<int>(std::ceil(std::max(0.0, metrics.leftBearing(text.front())) +
                                 std::max(0.0, metrics.rightBearing(text.at(inked - 1))) +
                                 metrics.horizontalAdvance(text.sliced(inked)))) +
      kRoundedOut;
  EXPECT_LE(label.width(), ink.width() + allowance) << name << ": wider than its text";
  EXPECT_LE(label.height(), std::ceil(metrics.height()))
      << name << ": taller than a line of its font";
}
