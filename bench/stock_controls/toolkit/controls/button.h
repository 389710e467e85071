#pragma once

// In the benchmark's floor, uic's code for unit1.ui makes a QPushButton where the
// program makes the toolkit's TButton.
#include <QPushButton>

using TButton = QPushButton;
