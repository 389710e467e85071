#pragma once

#include <QPoint>
#include <QRect>

// Where a window whose frame is `frame` goes so as to lie wholly inside
// `available`: where it is, if it already does; otherwise moved the least
// distance that brings it inside. A window larger than `available` keeps its
// top left corner inside, where its title bar and first controls are.
QPoint PlacedOnScreen(const QRect& frame, const QRect& available);
