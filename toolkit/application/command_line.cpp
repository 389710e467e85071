/*
 * Sorts the arguments into a CommandLine in one pass, printing nothing. The debug log's path and
 * the complaints on standard error are then both drawn from that result, with the environment
 * asked only where no file was given.
 */
#include "toolkit/application/command_line.h"

#include <QFileInfo>
#include <cstdio>
#include <string_view>

#include "base/escaped.h"

using namespace Qt::StringLiterals;

namespace {

constexpr std::string_view kDebugLog = "--debug-log";
constexpr std::string_view kDebugLogIs = "--debug-log=";

}  // namespace

CommandLine ReadCommandLine(int argc, char* argv[]) {
  CommandLine line;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == kDebugLog) {
      if (i + 1 < argc) {
        // The next argument is taken whatever it looks like: "--debug-log --x" names the file
        // "--x".
        line.debug_log = argv[++i];
      } else {
        line.debug_log_without_file = true;
      }
    } else if (argument == kDebugLogIs) {
      // A file named earlier still holds.
      line.debug_log_without_file = true;
    } else if (argument.starts_with(kDebugLogIs)) {
      line.debug_log = argument.substr(kDebugLogIs.size());
    } else {
      line.unknown.emplace_back(argument);
    }
  }
  return line;
}

std::string DebugLogPath(const CommandLine& line, const QString& program) {
  // An empty name given as a separate argument counts too, and keeps the environment from being
  // asked.
  if (line.debug_log) return *line.debug_log;
  return qgetenv(qPrintable(program + u"_debuglog"_s)).toStdString();
}

QString ProgramName(int argc, char* argv[]) {
  // Only the last suffix goes: "my.tool.exe" gives "my.tool".
  return QFileInfo(QString::fromLocal8Bit(argc > 0 && argv[0] ? argv[0] : "")).completeBaseName();
}

void ReportIgnoredArguments(const CommandLine& line, const QString& program) {
  for (const std::string& argument : line.unknown) {
    std::fprintf(stderr, "%s: unknown option \"%s\" ignored\n", qPrintable(Escaped(program)),
                 qPrintable(Escaped(QString::fromLocal8Bit(argument))));
  }
  if (line.debug_log_without_file) {
    std::fprintf(stderr, "%s: option \"%s\" needs a file name; ignored\n",
                 qPrintable(Escaped(program)), kDebugLog.data());
  }
}
