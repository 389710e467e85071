#pragma once

class QWidget;

// Whether Qt will find the display it is about to open. Where it would open an
// X11 display, the one named by "-display" or else by DISPLAY, it is tried
// once first: when it cannot be opened, Qt would abort, so this says so in one
// line on standard error instead and returns false.
bool DisplayCanBeOpened(int argc, char* argv[]);

// Ends the event loop, as closing it would, when `window`'s X11 window is
// destroyed by another client, such as a window manager or xdotool.
void CloseWhenDestroyedFromOutside(QWidget& window);
