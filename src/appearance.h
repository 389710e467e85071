#pragma once

// The program's own look on any desktop: its icon, and faces that stand in for
// the Windows fonts its layout asks for. Runs once the Qt application exists
// (after Application.Initialize) and before the first window is created, so
// that no font is resolved earlier.
void SetUpAppearance();
