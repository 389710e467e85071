/*
 * Splits the arguments into a debug log file and unknown ones, and names the latter on standard
 * error. ReportUnknownArguments parses argv afresh, so it depends on no earlier call.
 */
#include "toolkit/command_line.h"

#include <QCoreApplication>
#include <cstdio>
#include <string_view>

#include "toolkit/escaped.h"

namespace {

constexpr std::string_view kDebugLog = "--debug-log";
constexpr std::string_view kDebugLogIs = "--debug-log=";

}  // namespace

CommandLine ReadCommandLine(int argc, char* argv[]) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    // A "--debug-log" in last place fails this test and, lacking the "=", ends up among the
    // unknown.
    if (argument == kDebugLog && i + 1 < argc) {
      line.debug_log = argv[++i];
    } else if (argument.starts_with(kDebugLogIs)) {
      line.debug_log = argument.substr(kDebugLogIs.size());
    } else {
      line.unknown.emplace_back(argument);
    }
  }
  return line;
}

void ReportUnknownArguments(int argc, char* argv[]) {
  for (const std::string& argument : ReadCommandLine(argc, argv).unknown) {
    std::fprintf(stderr, "%s: unknown option \"%s\" ignored\n",
                 qPrintable(QCoreApplication::applicationName()),
                 qPrintable(Escaped(QString::fromLocal8Bit(argument))));
  }
}
