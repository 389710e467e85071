#include "base/screen_placement.h"

#include <algorithm>

namespace {

int PlacedWithin(int start, int length, int available_start, int available_length) {
  return std::max(available_start, std::min(start, available_start + available_length - length));
}

}  // namespace

QPoint PlacedOnScreen(const QRect& frame, const QRect& available) {
  return {PlacedWithin(frame.x(), frame.width(), available.x(), available.width()),
          PlacedWithin(frame.y(), frame.height(), available.y(), available.height())};
}
