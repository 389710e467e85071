#pragma once

#include <QApplication>
#include <memory>

// Creates the Qt application on the display Qt chooses. Where Qt finds none
// it can open, whatever the platform, or one without a screen, this says so
// in one line on standard error, naming each display Qt tried, and ends the
// program with `exit_code` instead of letting Qt abort.
std::unique_ptr<QApplication> OpenDisplay(int& argc, char* argv[], const QString& program,
                                          int exit_code);
