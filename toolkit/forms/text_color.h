#pragma once

#include <QColor>

// Black or white, whichever has the higher contrast ratio with `background`,
// as contrast ratios are reckoned from the colours' relative luminance.
QColor TextColorOn(const QColor& background);
