#pragma once

#include <QString>
#include <string>

// Appends a record to the log at `path`: `line` with its control characters
// escaped, a back-trace of the caller, one frame a line indented by two
// blanks, and an empty line. Nothing when `path` is empty. The log is only
// ever a regular file, never reached through a symbolic link, and created
// readable by its owner alone. When it cannot be written, says so once on
// standard error, naming `program`, and goes on.
void WriteDebugLog(const std::string& path, const QString& line, const QString& program);
