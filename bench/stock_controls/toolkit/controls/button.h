#pragma once

// The floor's button: uic's code for unit1.ui makes the stock widget the
// toolkit's control extends where the program makes the control.
#include <QPushButton>

using TButton = QPushButton;
