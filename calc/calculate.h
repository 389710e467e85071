#pragma once

#include "calc/box_view.h"

namespace calc {

// Reads the edges a, b and c from `view`, in that order, and shows the box's
// volume and surface area, each directly after its prefix.
//
// Throws EConvertError for the first edge text that is not an integer; the
// edges after it are not read and neither result changes.
void Calculate(BoxView& view);

}  // namespace calc
