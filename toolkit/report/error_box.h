#pragma once

#include <QString>

// Shows `text` in a modal error box captioned `title`, with OK and Cancel, OK
// the default, and tells whether the user chose OK. Lines of `text` end in
// CR LF.
bool ShowReportBox(const QString& text, const QString& title);

// Whether a report box is on the screen: one already answered is not, though
// the events that came meanwhile are still being delivered before its call
// returns.
bool ReportBoxShown();
