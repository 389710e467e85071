#pragma once

// The floor's form: uic's code for unit1.ui makes the stock widget the
// toolkit's control extends where the program makes the control.
#include <QWidget>

using TForm = QWidget;
