#pragma once

#include <QString>

// Makes the font files in `folder` available to this run of the program, for
// a system that lacks the faces standing in for the layout's fonts: on Windows
// no package brings them, so they come with the program. A folder that is
// missing or holds no font leaves the system's fonts as they are.
void LoadBundledFaces(const QString& folder);
