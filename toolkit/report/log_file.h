#pragma once

#include <string>

// A log file opened for appending: its file descriptor, or -1 and why not,
// in the system's words.
struct LogFile {
  int fd = -1;
  std::string refusal;
};

// Opens the log at `path` (the bytes given, in the system's encoding) for
// appending, creating it for its owner alone. Only a regular file is taken:
// never a link planted where the log should be, a FIFO, pipe, terminal or
// other device, so that no open or write can block, raise a signal or reach
// anything but the file. The descriptor stays out of any program the process
// starts. Each record's bytes are written as they are, LF ending each line.
LogFile OpenLogFile(const std::string& path);
