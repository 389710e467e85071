#include "base/screen_placement.h"

#include <QtMath>
#include <algorithm>

namespace {

struct Span {
  int start;
  int length;
};

// Where a span of `length` starting at `start` ends in device pixels, as Qt
// rounds its start and its length.
int DeviceEnd(int start, int length, qreal scale) {
  return qRound(start * scale) + qRound(length * scale);
}

Span PlacedWithin(Span span, Span available, qreal scale) {
  const int end = available.start + available.length;
  // Qt gives the screen's area rounded to its own pixels, which may reach
  // past the last device pixel by a fraction of one.
  const int device_end = qFloor(end * scale + 1e-6);
  const int length = span.length;
  span.length = std::min(span.length, available.length);
  while (span.length > 1 && DeviceEnd(available.start, span.length, scale) > device_end) {
    --span.length;
  }
  // A span made smaller fills the area from its start, where a rounding of
  // the area's end would otherwise leave a pixel's gap.
  if (span.length < length) span.start = available.start;
  span.start = std::max(available.start, std::min(span.start, end - span.length));
  while (span.start > available.start && DeviceEnd(span.start, span.length, scale) > device_end) {
    --span.start;
  }
  return span;
}

}  // namespace

QRect PlacedOnScreen(const QRect& frame, const QRect& available, qreal scale) {
  const Span x =
      PlacedWithin({frame.x(), frame.width()}, {available.x(), available.width()}, scale);
  const Span y =
      PlacedWithin({frame.y(), frame.height()}, {available.y(), available.height()}, scale);
  return {x.start, y.start, x.length, y.length};
}
