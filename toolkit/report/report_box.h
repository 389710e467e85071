#pragma once

#include <QString>

// Shows `text` in a modal error box captioned `title`, with OK and Cancel, OK
// the default, and tells whether the user chose OK. Lines of `text` end in
// CR LF.
bool ShowReportBox(const QString& text, const QString& title);
