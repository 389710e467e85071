#pragma once

#include <QApplication>
#include <memory>

class QWidget;

// Creates the Qt application on the display Qt chooses. Where Qt finds none
// it can open, whatever the platform, this says so in one line on standard
// error, naming each display Qt tried, and ends the program with `exit_code`
// instead of letting Qt abort with its list of plugins.
std::unique_ptr<QApplication> OpenDisplay(int& argc, char* argv[], const QString& program,
                                          int exit_code);

// Ends the event loop, as closing it would, when `window`'s X11 window is
// destroyed by another client, such as a window manager or xdotool.
void CloseWhenDestroyedFromOutside(QWidget& window);
