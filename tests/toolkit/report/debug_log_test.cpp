#include "toolkit/report/debug_log.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#if __has_include(<sys/resource.h>)
#include <sys/resource.h>
#endif
#ifdef _WIN32
#include <windows.h>
#endif

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

#include "base/escaped.h"
#include "qt_printers.h"
#include "table.h"
#include "toolkit/report/log_file.h"

using namespace Qt::StringLiterals;

// Where opening can refuse to follow a link, the system has POSIX's kinds of
// file (FIFOs, symbolic links any process plants, devices) and its modes,
// which the log is guarded against and created with.
#ifdef O_NOFOLLOW
#define PROJECT1_POSIX_FILES 1
#else
#define PROJECT1_POSIX_FILES 0
#endif
// The program's back-traces come from the C library's, where it has them.
#if __has_include(<execinfo.h>)
#define PROJECT1_BACK_TRACES 1
#else
#define PROJECT1_BACK_TRACES 0
#endif

// Outside any anonymous namespace, so that the program exports its name for
// the back-trace to show.
void WriteFromANamedFunction(const std::string& path, const QString& line) {
  WriteDebugLog(path, line, u"program"_s);
}

// Writes a record `depth` calls below itself; each call returns to a frame
// of its own, which no compiler can fold away.
void WriteFromADepthOf(int depth, const std::string& path) {
  static volatile int returned = 0;
  static void (*volatile deeper)(int, const std::string&) = WriteFromADepthOf;
  if (depth == 0) {
    WriteDebugLog(path, u"deep"_s, u"program"_s);
    return;
  }
  deeper(depth - 1, path);
  returned = returned + 1;
}

namespace {

using table::PrintTo;

// Each record: its line unindented, the back-trace's frames indented, an
// empty line after them.
QStringList Records(const QString& path) {
  QFile log(path);
  if (!log.open(QIODevice::ReadOnly)) return {};
  QStringList records = QString::fromUtf8(log.readAll()).split(u"\n\n"_s);
  if (records.last().isEmpty()) records.removeLast();
  return records;
}

TEST(DebugLog, GetsEachRecordWithABackTraceThatNamesItsFunctions) {
  QTemporaryDir folder;
  const QString path = folder.filePath(u"debug.log"_s);
  for (const QString& line : {u"first"_s, u"second"_s}) {
    WriteFromANamedFunction(path.toStdString(), line);
  }

  const QStringList records = Records(path);
  ASSERT_EQ(records.size(), 2);
#if PROJECT1_BACK_TRACES
  for (const QString& record : records) {
    const QStringList lines = record.split(u'\n');
    EXPECT_TRUE(lines.at(1).startsWith(u"  #0 "_s)) << "no back-trace";
    // "function+0xOFFSET (module+0xOFFSET)", or the module's part alone, or
    // the bare address where no module is known.
    const QRegularExpression frame(
        u"^  #\\d+ (0x[0-9a-f]+|(.+\\+0x[0-9a-f]+ )?\\([^ ]+\\+0x[0-9a-f]+\\))$"_s);
    EXPECT_EQ(lines.filter(frame).size(), lines.size() - 1) << record.toStdString();
    EXPECT_TRUE(record.contains(u" WriteFromANamedFunction("_s)) << record.toStdString();
  }
#endif
  EXPECT_EQ(records.front().split(u'\n').front(), u"first"_s);
  EXPECT_EQ(records.back().split(u'\n').front(), u"second"_s);
#if PROJECT1_POSIX_FILES
  // Read and written by its owner alone, as 0600.
  const QFileDevice::Permissions kOwnerAlone = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ReadUser | QFileDevice::WriteUser;
  EXPECT_EQ(QFileInfo(path).permissions(), kOwnerAlone)
      << "permissions 0x" << std::hex << QFileInfo(path).permissions().toInt() << ", not 0x"
      << kOwnerAlone.toInt();
#endif
}

#if PROJECT1_BACK_TRACES && defined(__GLIBC__)
struct StartedAs {
  table::Tag tag;
  const char* path;  // the program's, as it was started; none for its own
  std::string module;
};

class DebugLogStartedAs : public testing::TestWithParam<StartedAs> {};

// The C library knows the program's own module by the path it was started
// by, its argv[0], whose text program_invocation_name shares: the test writes
// a path no longer over it while the record is written.
TEST_P(DebugLogStartedAs, NamesTheProgramsModuleInItsFrames) {
  QTemporaryDir folder;
  const QString log = folder.filePath(u"debug.log"_s);
  const std::string started_by = program_invocation_name;
  const std::string path = GetParam().path ? GetParam().path : started_by;
  ASSERT_LE(path.size(), started_by.size());
  std::memcpy(program_invocation_name, path.c_str(), path.size() + 1);
  WriteFromANamedFunction(log.toStdString(), u"line"_s);
  std::memcpy(program_invocation_name, started_by.c_str(), started_by.size() + 1);
  const QStringList records = Records(log);
  ASSERT_EQ(records.size(), 1);
  const QStringList frames = records.front().split(u'\n').filter(u" WriteFromANamedFunction("_s);
  ASSERT_FALSE(frames.isEmpty()) << records.front().toStdString();
  EXPECT_TRUE(frames.front().contains(QString::fromStdString(" (" + GetParam().module + "+0x")))
      << frames.front().toStdString();
}

const StartedAs kStartedAs[] = {
    {"by_its_path", nullptr, "toolkit_test"},
    // Found on the PATH, as a desktop starts a program: by its name alone.
    {"from_the_path", "toolkit_test", "toolkit_test"},
    {"by_no_name", "", "?"},
};

INSTANTIATE_TEST_SUITE_P(Paths, DebugLogStartedAs, testing::ValuesIn(kStartedAs), table::TagName());
#endif

#if PROJECT1_BACK_TRACES
// From deep in a stack the back-trace shows the 64 innermost frames.
TEST(DebugLog, GivesTheInnermostFramesOfADeepStack) {
  QTemporaryDir folder;
  const QString path = folder.filePath(u"debug.log"_s);
  WriteFromADepthOf(100, path.toStdString());
  const QStringList records = Records(path);
  ASSERT_EQ(records.size(), 1);
  const QStringList frames = records.front().split(u'\n').mid(1);
  ASSERT_EQ(frames.size(), 64) << records.front().toStdString();
  EXPECT_TRUE(frames.front().startsWith(u"  #0 "_s)) << frames.front().toStdString();
  EXPECT_TRUE(frames.back().startsWith(u"  #63 WriteFromADepthOf("_s))
      << frames.back().toStdString();
}
#endif

TEST(DebugLog, EscapesControlCharactersSoThatNoTextStartsARecordOfItsOwn) {
  QTemporaryDir folder;
  const QString path = folder.filePath(u"debug.log"_s);
  WriteDebugLog(
      path.toStdString(),
      QString::fromUtf8("a\n\nforged\r\tb\\n\x01\x7F\xC2\x85\xE2\x80\xA8\xE2\x80\xA9 k\xC3\xA1"),
      u"program"_s);
  const QStringList records = Records(path);
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(
      records.front().split(u'\n').front(),
      QString::fromUtf8("a\\n\\nforged\\r\\tb\\\\n\\u0001\\u007f\\u0085\\u2028\\u2029 k\xC3\xA1"));
}

// With standard input closed, as a program started with it closed has it,
// opening the log gives descriptor 0, as good as any other.
TEST(DebugLog, IsWrittenUnderDescriptorZero) {
  QTemporaryDir folder;
  const QString path = folder.filePath(u"debug.log"_s);
  testing::internal::CaptureStderr();  // before, lest its own file take descriptor 0
  const int input = ::dup(0);
  ::close(0);
  WriteDebugLog(path.toStdString(), u"line"_s, u"program"_s);
  const std::string said = testing::internal::GetCapturedStderr();
  ::dup2(input, 0);
  ::close(input);
  EXPECT_EQ(said, "");
  EXPECT_EQ(Records(path).size(), 1);
}

// Works in another folder while alive, and returns to the one it left.
class WorkingDirectory {
 public:
  explicit WorkingDirectory(const QString& path) { QDir::setCurrent(path); }
  ~WorkingDirectory() { QDir::setCurrent(left_); }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

 private:
  const QString left_ = QDir::currentPath();
};

// No log was asked for: there is nothing to write, nor to complain of.
TEST(DebugLog, WithoutAPathWritesNothingAndSaysNothing) {
  QTemporaryDir folder;
  const WorkingDirectory inside(folder.path());
  testing::internal::CaptureStderr();
  WriteDebugLog("", u"line"_s, u"program"_s);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// A folder of the test's own to plant log targets in, and the FIFO readers
// it holds open until the test ends.
class Targets {
 public:
  Targets() = default;
  Targets(const Targets&) = delete;
  Targets& operator=(const Targets&) = delete;
  ~Targets() {
    for (const int reader : readers_) ::close(reader);
#ifdef _WIN32
    for (const HANDLE server : pipe_servers_) CloseHandle(server);
#endif
  }

  // As bytes, which a name may hold outside UTF-8.
  std::string In(const std::string& name) const {
    return folder_.path().toStdString() + '/' + name;
  }
  std::string File(const std::string& name, const std::string& content) const {
    QFile file(QString::fromStdString(In(name)));
    if (file.open(QIODevice::WriteOnly)) file.write(content.data(), qint64(content.size()));
    return In(name);
  }
#if PROJECT1_POSIX_FILES
  std::string Fifo(const std::string& name) const {
    ::mkfifo(In(name).c_str(), 0666);
    return In(name);
  }
  // Read and written by the test itself, so that an open for writing finds a reader.
  std::string FifoWithAReader(const std::string& name) {
    readers_.push_back(::open(Fifo(name).c_str(), O_RDWR | O_NONBLOCK));
    return In(name);
  }
#endif
#ifdef _WIN32
  // A symbolic link to `target`, or nothing where none can be made: where the
  // user may not make one, or where the call does nothing, as under Wine 8.
  std::string SymbolicLink(const std::string& name, const std::string& target) const {
    const std::wstring link = QString::fromStdString(In(name)).toStdWString();
    CreateSymbolicLinkW(link.c_str(), QString::fromStdString(In(target)).toStdWString().c_str(),
                        SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE);
    const DWORD attributes = GetFileAttributesW(link.c_str());
    const bool made =
        attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_REPARSE_POINT);
    return made ? In(name) : std::string();
  }
  // A named pipe with its server listening, which a client's open would reach.
  std::string PipeWithAServer() {
    const std::string name = "\\\\.\\pipe\\project1-debug-log-test";
    pipe_servers_.push_back(CreateNamedPipeA(name.c_str(), PIPE_ACCESS_INBOUND,
                                             PIPE_TYPE_BYTE | PIPE_NOWAIT, 1, 0, 0, 0, nullptr));
    return name;
  }
#endif

 private:
  QTemporaryDir folder_;
  std::vector<int> readers_;
#ifdef _WIN32
  std::vector<HANDLE> pipe_servers_;
#endif
};

struct Refused {
  table::Tag tag;
  std::string (*plant)(Targets&);  // the log's path; empty where it cannot be planted
  std::string reason;
};

class DebugLogRefuses : public testing::TestWithParam<Refused> {};

// A target that is not a regular file of the user's, or cannot be written,
// is named once on standard error with the reason, however many reports
// follow, and nothing is written to it or through it.
TEST_P(DebugLogRefuses, AnyTargetButARegularFileAndSaysWhyOnce) {
  Targets targets;
  const std::string secret = targets.File("secret", "secret");
  const std::string path = GetParam().plant(targets);
  if (path.empty()) GTEST_SKIP() << "this system cannot plant the target";

  testing::internal::CaptureStderr();
  WriteDebugLog(path, u"first"_s, u"program"_s);
  const std::string said_first = testing::internal::GetCapturedStderr();
  testing::internal::CaptureStderr();
  WriteDebugLog(path, u"second"_s, u"program"_s);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "said again at the second report";
  EXPECT_EQ(said_first, "program: cannot write the debug log \"" +
                            Escaped(QString::fromLocal8Bit(path)).toLocal8Bit().toStdString() +
                            "\": " + GetParam().reason + "\n");
  QFile planted(QString::fromStdString(secret));
  ASSERT_TRUE(planted.open(QIODevice::ReadOnly));
  EXPECT_EQ(planted.readAll(), "secret") << "written through a link";

  // As the log's opening gives it: no descriptor, -1, and the reason.
  const LogFile log = OpenLogFile(path);
  EXPECT_EQ(log.fd, -1);
  EXPECT_EQ(log.refusal, GetParam().reason);
  if (log.fd >= 0) ::close(log.fd);
}

#ifdef _WIN32
// Windows' words for `error`, as a refusal gives them: one line, without
// its full stop.
std::string WindowsWords(DWORD error) {
  char* text = nullptr;
  FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, error, 0, reinterpret_cast<char*>(&text), 0, nullptr);
  QString words = QString::fromLocal8Bit(text).simplified();
  LocalFree(text);
  if (words.endsWith(u'.')) words.chop(1);
  return words.toLocal8Bit().toStdString();
}

// Wine's drive Z: is the root of the Unix system Wine runs on.
bool UnderWine() {
  return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
}

const std::string kDeviceName = "the name of a device, not of a regular file";
#endif

// A refusal's reason in the system's words: Windows' for its error code, or
// the C library's for the errno.
#ifdef _WIN32
#define PROJECT1_REASON(errno_code, windows_code) WindowsWords(windows_code)
#else
#define PROJECT1_REASON(errno_code, windows_code) std::strerror(errno_code)
#endif

const Refused kRefused[] = {
#if PROJECT1_POSIX_FILES
    {"planted_symlink",
     [](Targets& targets) {
       EXPECT_EQ(::symlink(targets.In("secret").c_str(), targets.In("planted.log").c_str()), 0)
           << "cannot plant the link";
       return targets.In("planted.log");
     },
     "Too many levels of symbolic links"},
    {"fifo_without_reader", [](Targets& targets) { return targets.Fifo("fifo"); },
     "No such device or address"},
    {"fifo_with_reader", [](Targets& targets) { return targets.FifoWithAReader("fifo"); },
     "not a regular file"},
    {"device", [](Targets&) { return std::string("/dev/full"); }, "not a regular file"},
#endif
#ifdef _WIN32
    // The names Windows keeps for its devices, in any folder, case and
    // extension, which would open the device itself.
    {"null_device", [](Targets&) { return std::string("NUL"); }, kDeviceName},
    {"null_device_in_a_folder", [](Targets& targets) { return targets.In("nul.log"); },
     kDeviceName},
    {"console", [](Targets&) { return std::string("CON"); }, kDeviceName},
    {"console_with_a_colon", [](Targets&) { return std::string("con:"); }, kDeviceName},
    {"console_output", [](Targets&) { return std::string("CONOUT$"); }, kDeviceName},
    {"console_input_after_a_drive", [](Targets&) { return std::string("C:conin$.txt"); },
     kDeviceName},
    {"serial_port", [](Targets&) { return std::string("COM1"); }, kDeviceName},
    {"serial_port_numbered_superscript_1",
     [](Targets&) { return u"COM\u00B9"_s.toLocal8Bit().toStdString(); }, kDeviceName},
    {"printer_port_numbered_superscript_2",
     [](Targets&) { return u"lpt\u00B2.log"_s.toLocal8Bit().toStdString(); }, kDeviceName},
    {"serial_port_numbered_superscript_3",
     [](Targets&) { return u"Com\u00B3"_s.toLocal8Bit().toStdString(); }, kDeviceName},
    {"printer_port_with_an_extension", [](Targets&) { return std::string("Lpt9.log"); },
     kDeviceName},
    {"printer", [](Targets& targets) { return targets.In("PRN"); }, kDeviceName},
    {"auxiliary_device_with_blanks", [](Targets&) { return std::string("aux  .txt"); },
     kDeviceName},
    // The namespaces where a name may be a device, a volume or a pipe.
    {"device_namespace", [](Targets&) { return std::string("\\\\.\\C:"); }, kDeviceName},
    {"device_namespace_forward_slashes", [](Targets&) { return std::string("//./nul"); },
     kDeviceName},
    {"raw_namespace", [](Targets&) { return std::string("\\\\?\\C:\\raw.log"); }, kDeviceName},
    {"object_manager_namespace", [](Targets&) { return std::string("\\??\\C:\\nt.log"); },
     kDeviceName},
    {"named_pipe_with_a_server", [](Targets& targets) { return targets.PipeWithAServer(); },
     kDeviceName},
    {"planted_symlink",
     [](Targets& targets) { return targets.SymbolicLink("planted.log", "secret"); },
     "a link, not a regular file"},
    // What the name does not tell, the handle does.
    {"unix_device_through_wine",
     [](Targets&) { return UnderWine() ? std::string("Z:\\dev\\null") : std::string(); },
     "not a regular file"},
#endif
    // Each in the system's words: Windows refuses to open a folder as a
    // file, and Wine a name longer than a path may be as not found.
    {"directory", [](Targets& targets) { return targets.In(""); },
     PROJECT1_REASON(EISDIR, ERROR_ACCESS_DENIED)},
    {"missing_folder", [](Targets& targets) { return targets.In("missing/debug.log"); },
     PROJECT1_REASON(ENOENT, ERROR_PATH_NOT_FOUND)},
    {"very_long_name", [](Targets& targets) { return targets.In(std::string(300, 'a')); },
     PROJECT1_REASON(ENAMETOOLONG, ERROR_FILE_NOT_FOUND)},
    // Named with its escape sequence escaped, so that it cannot retitle the terminal.
    {"control_characters_in_the_name",
     [](Targets& targets) { return targets.In("missing\x1b]0;t\a/debug.log"); },
     PROJECT1_REASON(ENOENT, ERROR_INVALID_NAME)},
};

INSTANTIATE_TEST_SUITE_P(Targets, DebugLogRefuses, testing::ValuesIn(kRefused), table::TagName());

// A name that only begins like a device's, ends in a letter where a port's
// number would be, or holds a device's name, is a file's: the log is
// written, and nothing is said.
TEST(DebugLog, IsWrittenUnderNamesThatOnlyResembleADevicesName) {
  Targets targets;
  for (const std::string name : {"console.log", "COM10.log", "COMA.log", "lptx", "lpt.log", "nul2",
                                 "conin.log", "my con.log", "aux-1.txt", "prn_log"}) {
    testing::internal::CaptureStderr();
    WriteDebugLog(targets.In(name), u"line"_s, u"program"_s);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << name;
    EXPECT_GT(QFileInfo(QString::fromLocal8Bit(targets.In(name))).size(), 0) << name;
  }
}

#ifdef _WIN32
// The blocks in use in the process's heap, where Windows puts the words of
// its messages.
long BlocksInUse() {
  const HANDLE heap = GetProcessHeap();
  PROCESS_HEAP_ENTRY entry{};
  long in_use = 0;
  HeapLock(heap);
  while (HeapWalk(heap, &entry)) {
    if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) ++in_use;
  }
  HeapUnlock(heap);
  return in_use;
}

// A log that cannot be opened is tried again at every report, and each
// refusal is put in Windows' words: the buffer of those words is given back,
// so that a thousand refusals leave no block behind (the margin is for what
// the system itself may allocate meanwhile).
TEST(DebugLog, RefusalsInWindowsWordsKeepNoMemory) {
  Targets targets;
  const std::string path = targets.In("missing/debug.log");
  const long before = BlocksInUse();
  for (int i = 0; i < 1000; ++i) OpenLogFile(path);
  EXPECT_LT(BlocksInUse() - before, 100) << "blocks left in the heap by a thousand refusals";
}

// Another program that holds the log open, reading, writing or letting it be
// renamed, as a viewer or a second instance does, does not keep it from
// being written.
TEST(DebugLog, IsWrittenWhileAnotherProgramHoldsItOpen) {
  Targets targets;
  const std::string path = targets.File("held.log", "");
  const HANDLE held = CreateFileA(path.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(held, INVALID_HANDLE_VALUE) << "cannot hold the log open";
  testing::internal::CaptureStderr();
  WriteDebugLog(path, u"line"_s, u"program"_s);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  CloseHandle(held);
  EXPECT_EQ(Records(QString::fromLocal8Bit(path)).size(), 1);
}
#endif

// The name is taken as the bytes given, whatever the locale makes of them.
TEST(DebugLog, IsWrittenUnderTheBytesOfItsName) {
  Targets targets;
  const std::string path = targets.In("caf\xE9.log");
  WriteDebugLog(path, u"line"_s, u"program"_s);
  struct stat status {};
  ASSERT_EQ(::stat(path.c_str(), &status), 0) << "no log under the name's own bytes";
  EXPECT_GT(status.st_size, 0);
}

#if PROJECT1_POSIX_FILES
// Started with its standard input closed, as a service may start it, the
// program opens its log as the first descriptor free, 0, and writes it all
// the same.
TEST(DebugLog, IsWrittenWhenItIsOpenedAsDescriptorZero) {
  Targets targets;
  const int input = ::dup(STDIN_FILENO);
  ASSERT_GE(input, 0);
  ::close(STDIN_FILENO);
  WriteDebugLog(targets.In("debug.log"), u"line"_s, u"program"_s);
  ::dup2(input, STDIN_FILENO);
  ::close(input);
  const QStringList records = Records(QString::fromStdString(targets.In("debug.log")));
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(records.front().section(u'\n', 0, 0), u"line"_s);
}

// The log's descriptor stays out of any program the process starts.
TEST(LogFile, IsClosedInAProgramTheProcessStarts) {
  Targets targets;
  const LogFile log = OpenLogFile(targets.In("debug.log"));
  ASSERT_GE(log.fd, 0) << log.refusal;
  const int flags = ::fcntl(log.fd, F_GETFD);
  ::close(log.fd);
  EXPECT_TRUE(flags & FD_CLOEXEC) << "the descriptor stays open in a program started";
}

// A limit on the size of files reached part of the way through a record, after
// a first write that took one byte, is named in the system's words. (The
// limit leaves room for what is said on standard error, which the test
// catches in a file.)
TEST(DebugLog, SaysWhyWhenALimitCutsARecordShort) {
  Targets targets;
  const std::string path = targets.File("debug.log", std::string(1000, '.'));
  struct rlimit before {};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &before), 0);
  struct rlimit one_byte = before;
  one_byte.rlim_cur = 1001;
  const auto previous_signal = std::signal(SIGXFSZ, SIG_IGN);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &one_byte), 0);
  testing::internal::CaptureStderr();
  WriteDebugLog(path, u"line"_s, u"program"_s);
  const std::string said = testing::internal::GetCapturedStderr();
  ::setrlimit(RLIMIT_FSIZE, &before);
  std::signal(SIGXFSZ, previous_signal);
  EXPECT_EQ(said, "program: cannot write the debug log \"" +
                      Escaped(QString::fromLocal8Bit(path)).toStdString() +
                      "\": " + std::strerror(EFBIG) + "\n");
  EXPECT_EQ(QFileInfo(QString::fromStdString(path)).size(), 1001);
}
#endif

}  // namespace
