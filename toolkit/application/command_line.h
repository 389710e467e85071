#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

// The arguments the toolkit understands, read as the bytes given, once Qt has
// taken out the options it knows.
struct CommandLine {
  // The file of the last "--debug-log=FILE" or "--debug-log FILE".
  std::optional<std::string> debug_log;
  // Whether a "--debug-log=" names no file, or the last argument is a
  // "--debug-log" with none after it.
  bool debug_log_without_file = false;
  // Every argument that is none of the above, in order.
  std::vector<std::string> unknown;
};

CommandLine ReadCommandLine(int argc, char* argv[]);

// The debug log the program writes to: the command line's, or else the file
// that the environment variable PROGRAM_debuglog names, as the bytes given;
// empty for none.
std::string DebugLogPath(const CommandLine& line, const QString& program);

// The program's name: its executable's file name without folder and
// extension, as it was started. Names the program wherever it speaks.
QString ProgramName(int argc, char* argv[]);

// Says on standard error, one line each, which arguments `program` does not
// take; it starts all the same.
void ReportIgnoredArguments(const CommandLine& line, const QString& program);
