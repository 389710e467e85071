#pragma once

#include <QString>

// The text with every control character and line or paragraph separator
// written as an escape (\n, \r, \t, else \u001b and the like), and each
// backslash as two, so that every escape reads one way.
QString Escaped(const QString& text);
