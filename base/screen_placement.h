#pragma once

#include <QRect>

// Where a window whose frame is `frame` goes so as to lie wholly inside
// `available`: where it is, if it already does; otherwise moved the least
// distance that brings it inside. A window larger than `available` is made
// as small as it, in that direction, and starts where it starts. `scale` is the screen's device
// pixels to a pixel of Qt's: at a fractional scale, where Qt rounds a window's place and size to
// device pixels apart, the window lies inside in device pixels too.
QRect PlacedOnScreen(const QRect& frame, const QRect& available, qreal scale = 1);
