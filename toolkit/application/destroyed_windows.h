#pragma once

// Closes each of the application's windows, as its close button would, when
// its X11 window is destroyed by another client, such as a window manager or
// xdotool: the main window, which ends the program, and a report's box, which
// answers it as Escape does. Otherwise Qt would go on waiting for a window
// that is gone.
void CloseWindowsDestroyedFromOutside();
