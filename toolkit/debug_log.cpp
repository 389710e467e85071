/*
 * Finds the diagnostic log's file name and appends entries to it. WriteDebugLog opens and closes
 * the file on every call, so no handle or other state is kept between entries.
 */
#include "toolkit/debug_log.h"

#include <QFile>
#include <QTextStream>
#include <cstdlib>
#include <iterator>
#include <string_view>

#if __has_include(<execinfo.h>)
#include <execinfo.h>
#endif

namespace {

constexpr std::string_view kOption = "--debug-log=";

void WriteBackTrace(QTextStream& out) {
#if __has_include(<execinfo.h>)
  void* frames[64];
  const int count = backtrace(frames, std::size(frames));
  char** symbols = backtrace_symbols(frames, count);
  // One malloc'd block holds all the strings, hence the single free below; null leaves the entry
  // without a trace.
  if (!symbols) return;
  for (int i = 0; i < count; ++i) out << "  " << symbols[i] << '\n';
  std::free(symbols);
#else
  out << "  (no back-trace on this system)\n";
#endif
}

}  // namespace

QString DebugLogPath(int argc, char* argv[], const QString& program) {
  // Backwards, so the last option wins: "--debug-log=a --debug-log=b" gives "b". A bare
  // "--debug-log=" returns empty, even if the environment variable is set.
  for (int i = argc - 1; i > 0; --i) {
    const std::string_view argument = argv[i];
    if (argument.starts_with(kOption)) {
      return QString::fromLocal8Bit(argument.substr(kOption.size()));
    }
  }
  return qEnvironmentVariable(qPrintable(program + "_debuglog"));
}

void WriteDebugLog(const QString& path, const QString& line) {
  if (path.isEmpty()) return;
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) return;
  QTextStream out(&file);
  out << line << '\n';
  WriteBackTrace(out);
}
