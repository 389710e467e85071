#pragma once

#include <QString>

// Shows `text` in a modal error box captioned `title`, with OK and Cancel, OK
// the default, and tells whether the user chose OK. Lines of `text` end in
// CR LF. The box belongs to the active window, the one the user works in,
// where there is one: it opens centred over it, on its screen, and a window
// manager keeps it above it. Without one, as at start-up, it opens where Qt
// puts a box of no window. Should its window be destroyed meanwhile, the box
// goes with it, and the answer is Cancel.
bool ShowReportBox(const QString& text, const QString& title);

// Whether a report box is on the screen: one already answered is not, though
// the events that came meanwhile are still being delivered before its call
// returns.
bool ReportBoxShown();
