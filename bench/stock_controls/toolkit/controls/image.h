#pragma once

// The floor's picture: uic's code for unit1.ui makes the stock widget the
// toolkit's control extends where the program makes the control.
#include <QLabel>

using TImage = QLabel;
