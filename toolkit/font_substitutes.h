#pragma once

// Registers the faces that stand in for fonts the layouts ask for but that a
// Linux desktop does not have. Must run before the first font is resolved.
void InstallFontSubstitutes();
