#pragma once

// In the benchmark's floor, uic's code for unit1.ui makes a QLabel where the
// program makes the toolkit's TLabel.
#include <QLabel>

using TLabel = QLabel;
