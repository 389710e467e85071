#pragma once

#include "toolkit/controls/label.h"

// Judges a label by what the user sees on its window: the ink of its text lies
// wholly inside the label, as much of it as the same text drawn in the same
// font with nothing to cut it off; and the label is no wider than that ink by
// more than the font's side bearings at the text's ends (and any blanks at its
// end), nor taller than a line of the font.
void ExpectSizedToItsText(const TLabel& label);
