#pragma once

// In the benchmark's floor, uic's code for unit1.ui makes a QWidget where the
// program makes the toolkit's TForm.
#include <QWidget>

using TForm = QWidget;
