#include "toolkit/report/debug_log.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#if __has_include(<sys/resource.h>)
#include <sys/resource.h>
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

 private:
  QTemporaryDir folder_;
  std::vector<int> readers_;
};

struct Refused {
  table::Tag tag;
  std::string (*plant)(Targets&);  // the log's path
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

  testing::internal::CaptureStderr();
  WriteDebugLog(path, u"first"_s, u"program"_s);
  const std::string said_first = testing::internal::GetCapturedStderr();
  testing::internal::CaptureStderr();
  WriteDebugLog(path, u"second"_s, u"program"_s);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "said again at the second report";
  EXPECT_EQ(said_first, "program: cannot write the debug log \"" +
                            Escaped(QString::fromLocal8Bit(path)).toStdString() +
                            "\": " + GetParam().reason + "\n");
  QFile planted(QString::fromStdString(secret));
  ASSERT_TRUE(planted.open(QIODevice::ReadOnly));
  EXPECT_EQ(planted.readAll(), "secret") << "written through a link";
}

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
#else
    // Windows' null device, whose name stands for it wherever a file is named.
    {"null_device", [](Targets&) { return std::string("NUL"); }, "not a regular file"},
#endif
    // Each in the words of the system's C library: Windows' refuses a folder
    // as having no permission, a name longer than a path may be as not
    // found, and a control character in a name as invalid.
    {"directory", [](Targets& targets) { return targets.In(""); },
     std::strerror(PROJECT1_POSIX_FILES ? EISDIR : EACCES)},
    {"missing_folder", [](Targets& targets) { return targets.In("missing/debug.log"); },
     std::strerror(ENOENT)},
    {"very_long_name", [](Targets& targets) { return targets.In(std::string(300, 'a')); },
     std::strerror(PROJECT1_POSIX_FILES ? ENAMETOOLONG : ENOENT)},
    // Named with its escape sequence escaped, so that it cannot retitle the terminal.
    {"control_characters_in_the_name",
     [](Targets& targets) { return targets.In("missing\x1b]0;t\a/debug.log"); },
     std::strerror(PROJECT1_POSIX_FILES ? ENOENT : EINVAL)},
};

INSTANTIATE_TEST_SUITE_P(Targets, DebugLogRefuses, testing::ValuesIn(kRefused), table::TagName());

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
