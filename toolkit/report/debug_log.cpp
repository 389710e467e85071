#include "toolkit/report/debug_log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <set>
#include <string_view>

#include "base/escaped.h"
#include "toolkit/report/log_file.h"

#if __has_include(<execinfo.h>)
#include <dlfcn.h>
#include <execinfo.h>

#include <boost/core/demangle.hpp>
#endif

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

#if __has_include(<execinfo.h>)
std::string Hex(std::uintptr_t value) {
  char text[2 + 2 * sizeof value + 1];
  std::snprintf(text, sizeof text, "0x%jx", static_cast<std::uintmax_t>(value));
  return text;
}

// The file name of the module at `path`, "?" for none. The program itself is
// at the path it was started by, which has no folder where it was found on
// the PATH, as a desktop starts it.
std::string ModuleName(const char* path) {
  if (!path || !*path) return "?";
  const char* slash = std::strrchr(path, '/');
  return slash ? slash + 1 : path;
}

// A frame as "function+0xOFFSET (module+0xOFFSET)". The function's name comes
// from the symbols the program exports; a frame in a function it keeps to
// itself has its module offset alone, which addr2line turns into a name.
std::string Frame(void* address) {
  const auto at = reinterpret_cast<std::uintptr_t>(address);
  Dl_info info{};
  if (!dladdr(address, &info)) return Hex(at);
  std::string frame;
  if (info.dli_sname) {
    frame = boost::core::demangle(info.dli_sname) + "+" +
            Hex(at - reinterpret_cast<std::uintptr_t>(info.dli_saddr)) + " ";
  }
  return frame + "(" + ModuleName(info.dli_fname) + "+" +
         Hex(at - reinterpret_cast<std::uintptr_t>(info.dli_fbase)) + ")";
}

std::string BackTrace() {
  void* frames[64];
  const int count = backtrace(frames, std::size(frames));
  std::string trace;
  for (int i = 0; i < count; ++i)
    trace += "  #" + std::to_string(i) + " " + Frame(frames[i]) + "\n";
  return trace;
}
#else
std::string BackTrace() { return "  (no back-trace on this system)\n"; }
#endif

// Says once for each log that it cannot be written, so that a user who asked
// for it learns why it stays empty, without a line at every report.
void ReportFailure(const std::string& path, const QString& program, const char* reason) {
  static std::set<std::string> reported;
  if (!reported.insert(path).second) return;
  const QString name = Escaped(QString::fromLocal8Bit(path));
  std::fprintf(stderr, "%s: cannot write the debug log \"%s\": %s\n", qPrintable(Escaped(program)),
               qPrintable(name), reason);
}

// Opens the log for appending, or reports why not and gives -1: anything but
// a regular file is refused, so that no write can block or raise SIGPIPE.
int OpenLog(const std::string& path, const QString& program) {
  const LogFile log = OpenLogFile(path);
  if (log.fd < 0) ReportFailure(path, program, log.refusal.c_str());
  return log.fd;
}

// Writes all of `bytes`, or reports why not.
void WriteAll(int fd, const std::string& path, const QString& program, std::string_view bytes) {
  while (!bytes.empty()) {
    const auto written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      ReportFailure(path, program, written < 0 ? std::strerror(errno) : "nothing written");
      return;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
}

}  // namespace

void WriteDebugLog(const std::string& path, const QString& line, const QString& program) {
  if (path.empty()) return;
  const int fd = OpenLog(path, program);
  if (fd < 0) return;
  WriteAll(fd, path, program, Escaped(line).toStdString() + "\n" + BackTrace() + "\n");
  ::close(fd);
}
