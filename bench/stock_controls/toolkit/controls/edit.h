#pragma once

// In the benchmark's floor, uic's code for unit1.ui makes a QLineEdit where the
// program makes the toolkit's TEdit.
#include <QLineEdit>

using TEdit = QLineEdit;
