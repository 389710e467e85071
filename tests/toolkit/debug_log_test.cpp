/*
 * Checks which file the debug log goes to and what a record in it looks like. The path tests hand
 * DebugLogPath a made-up command line and environment; the others write through
 * Application.HandleException or WriteDebugLog and, where a file is expected, read it back with
 * Records. Environment and working directory belong to the whole process, so tests that change
 * them undo it before they end.
 */
#include "toolkit/debug_log.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <vector>

#include "base/exception.h"
#include "next_report.h"
#include "qstring_printer.h"
#include "table.h"
#include "toolkit/application.h"

namespace {

using table::PrintTo;

struct LogChoice {
  const char* tag;
  std::vector<std::string> arguments;
  const char* environment;  // nullptr: not set
  std::string path;
};

class DebugLogPathTest : public testing::TestWithParam<LogChoice> {};

TEST_P(DebugLogPathTest, ComesFromTheLastOptionOrElseTheEnvironment) {
  std::vector<std::string> arguments = GetParam().arguments;
  // The pointers lead into this copy of the row's arguments, so the strings must not move or
  // change once they are taken. No null pointer follows the last one, so the count alone bounds
  // the list.
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  if (GetParam().environment) {
    qputenv("program_debuglog", GetParam().environment);
  } else {
    qunsetenv("program_debuglog");
  }
  EXPECT_EQ(DebugLogPath(static_cast<int>(argv.size()), argv.data(), "program"), GetParam().path);
  qunsetenv("program_debuglog");
}

// An option beats the environment, the last option wins in either spelling, and argument 0 is not
// searched. A --debug-log that ends the command line has no file to name, so that row falls back
// to env.log.
const LogChoice kChoices[] = {
    {"neither", {"program", "other"}, nullptr, ""},
    {"option", {"program", "--debug-log=a.log"}, nullptr, "a.log"},
    {"last_option_wins", {"program", "--debug-log=a.log", "--debug-log=b.log"}, nullptr, "b.log"},
    {"environment", {"program"}, "env.log", "env.log"},
    {"option_before_environment", {"program", "--debug-log=a.log"}, "env.log", "a.log"},
    {"option_with_a_blank", {"program", "--debug-log", "a.log"}, nullptr, "a.log"},
    {"blank_and_equals_last_wins",
     {"program", "--debug-log", "a.log", "--debug-log=b.log"},
     nullptr,
     "b.log"},
    {"option_without_a_file_is_none", {"program", "--debug-log"}, "env.log", "env.log"},
    {"bytes_as_given", {"program", "--debug-log=caf\xE9\n.log"}, nullptr, "caf\xE9\n.log"},
    {"program_name_is_no_option", {"--debug-log=a.log"}, nullptr, ""},
};

INSTANTIATE_TEST_SUITE_P(Choices, DebugLogPathTest, testing::ValuesIn(kChoices),
                         testing::PrintToStringParamName());

// Each record: its line unindented, the back-trace's frames indented, an
// empty line after them.
QStringList Records(const QString& path) {
  QFile log(path);
  if (!log.open(QIODevice::ReadOnly)) return {};
  // The empty line after the last record leaves an empty piece at the end, which is dropped: two
  // records split into three pieces and come back as two. An empty file gives one empty piece and
  // so no records.
  QStringList records = QString::fromUtf8(log.readAll()).split("\n\n");
  if (records.last().isEmpty()) records.removeLast();
  return records;
}

TEST(DebugLog, GetsEachReportedErrorWithABackTraceThatNamesItsFunctions) {
  QTemporaryDir folder;
  const QString path = folder.filePath("debug.log");
  qputenv(qPrintable(Application.Title() + "_debuglog"), path.toLocal8Bit());
  for (const char* message : {"first", "second"}) {
    NextReport report;
    Application.HandleException(std::make_exception_ptr(Exception(message)));
  }
  qunsetenv(qPrintable(Application.Title() + "_debuglog"));

  const QStringList records = Records(path);
  ASSERT_EQ(records.size(), 2);
  for (const QString& record : records) {
    const QStringList lines = record.split('\n');
    EXPECT_TRUE(lines.front().startsWith("TApplication.HandleException ")) << record.toStdString();
    EXPECT_TRUE(lines.at(1).startsWith("  #0 ")) << "no back-trace";
    EXPECT_EQ(lines.filter(QRegularExpression("^  #\\d+ ")).size(), lines.size() - 1);
  }
  EXPECT_TRUE(records.front().startsWith("TApplication.HandleException first\n"));
  EXPECT_TRUE(records.back().startsWith("TApplication.HandleException second\n"));
  // The function's name with its parameter type, as libstdc++ spells it, and an offset: a
  // back-trace of bare addresses would not pass.
  EXPECT_TRUE(records.front().contains(
      "TApplication::HandleException(std::__exception_ptr::exception_ptr)+0x"))
      << records.front().toStdString();
  EXPECT_TRUE(QFileInfo(path).permissions() == (QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadUser | QFileDevice::WriteUser));
}

TEST(DebugLog, EscapesControlCharactersSoThatNoTextStartsARecordOfItsOwn) {
  QTemporaryDir folder;
  const QString path = folder.filePath("debug.log");
  // The backslash is doubled as well, so a backslash and an n in the text stay distinct from an
  // escaped newline. Left unescaped, the empty line after the first letter would make Records find
  // a second record.
  WriteDebugLog(path.toStdString(),
                QString::fromUtf8("a\n\nforged\r\tb\\n\x01\x7F\xC2\x85\xE2\x80\xA8 k\xC3\xA1"));
  const QStringList records = Records(path);
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(records.front().split('\n').front(),
            QString::fromUtf8("a\\n\\nforged\\r\\tb\\\\n\\u0001\\u007f\\u0085\\u2028 k\xC3\xA1"));
}

// Works in another folder while alive, and returns to the one it left.
class WorkingDirectory {
 public:
  // left_ is initialised before this body runs, so it holds the folder being left.
  explicit WorkingDirectory(const QString& path) { QDir::setCurrent(path); }
  ~WorkingDirectory() { QDir::setCurrent(left_); }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

 private:
  const QString left_ = QDir::currentPath();
};

TEST(DebugLog, WithoutAPathWritesNothing) {
  QTemporaryDir folder;
  // Declared after folder so that it is destroyed first: the test leaves the folder before it is
  // deleted.
  const WorkingDirectory inside(folder.path());
  WriteDebugLog("", "line");
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

}  // namespace
