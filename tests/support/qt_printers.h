#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <ostream>

// Lets GoogleTest show Qt's values as a reader writes them rather than as
// bytes, so that a failed comparison says which place, size or colour it got.

inline void PrintTo(const QString& text, std::ostream* out) {
  *out << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QPoint& point, std::ostream* out) {
  *out << "QPoint(" << point.x() << ", " << point.y() << ')';
}

inline void PrintTo(const QSize& size, std::ostream* out) {
  *out << "QSize(" << size.width() << ", " << size.height() << ')';
}

inline void PrintTo(const QRect& rect, std::ostream* out) {
  *out << "QRect(" << rect.x() << ", " << rect.y() << ' ' << rect.width() << 'x' << rect.height()
       << ')';
}

// A colour with any transparency shows its alpha too, as #aarrggbb.
inline void PrintTo(const QColor& color, std::ostream* out) {
  if (!color.isValid()) {
    *out << "QColor(invalid)";
    return;
  }
  const auto format = color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb;
  *out << "QColor(" << color.name(format).toStdString() << ')';
}
