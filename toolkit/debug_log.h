#pragma once

#include <QString>

// The diagnostic log: off unless the last --debug-log=FILE option, or else the
// environment variable <program>_debuglog, names its file. Returns "" when off.
QString DebugLogPath(int argc, char* argv[], const QString& program);

// Appends `line` and a back-trace of the caller to the log at `path`; nothing
// when `path` is empty.
void WriteDebugLog(const QString& path, const QString& line);
