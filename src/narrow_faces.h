#pragma once

// Makes Debian's narrow faces stand in for the Windows fonts that the layout
// asks for by name. Both the program and its Qt Designer plugin make them, so
// that Designer draws the layout in the program's fonts.
void SubstituteNarrowFaces();
