#pragma once

#include <optional>
#include <string>
#include <vector>

// The arguments the toolkit understands, read as the bytes given, once Qt has
// taken out the options it knows.
struct CommandLine {
  // The file of the last "--debug-log=FILE" or "--debug-log FILE".
  std::optional<std::string> debug_log;
  // Every argument that is none of the above, in order.
  std::vector<std::string> unknown;
};

CommandLine ReadCommandLine(int argc, char* argv[]);

// Says on standard error which arguments the program does not know, one line
// each; it starts all the same.
void ReportUnknownArguments(int argc, char* argv[]);
