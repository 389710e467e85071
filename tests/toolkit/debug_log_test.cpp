#include "toolkit/debug_log.h"

#include <gtest/gtest.h>

#include <QFile>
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
  QString path;
};

class DebugLogPathTest : public testing::TestWithParam<LogChoice> {};

TEST_P(DebugLogPathTest, ComesFromTheLastOptionOrElseTheEnvironment) {
  std::vector<std::string> arguments = GetParam().arguments;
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

const LogChoice kChoices[] = {
    {"neither", {"program", "other"}, nullptr, ""},
    {"option", {"program", "--debug-log=a.log"}, nullptr, "a.log"},
    {"last_option_wins", {"program", "--debug-log=a.log", "--debug-log=b.log"}, nullptr, "b.log"},
    {"environment", {"program"}, "env.log", "env.log"},
    {"option_before_environment", {"program", "--debug-log=a.log"}, "env.log", "a.log"},
    {"program_name_is_no_option", {"--debug-log=a.log"}, nullptr, ""},
};

INSTANTIATE_TEST_SUITE_P(Choices, DebugLogPathTest, testing::ValuesIn(kChoices),
                         testing::PrintToStringParamName());

TEST(DebugLog, GetsEachReportedErrorWithABackTrace) {
  QTemporaryDir folder;
  const QString path = folder.filePath("debug.log");
  qputenv(qPrintable(Application.Title() + "_debuglog"), path.toLocal8Bit());
  for (const char* message : {"first", "second"}) {
    NextReport report;
    Application.HandleException(std::make_exception_ptr(Exception(message)));
  }
  qunsetenv(qPrintable(Application.Title() + "_debuglog"));

  QFile log(path);
  ASSERT_TRUE(log.open(QIODevice::ReadOnly | QIODevice::Text));
  const QStringList lines = QString::fromUtf8(log.readAll()).split('\n');
  ASSERT_EQ(lines.filter("TApplication.HandleException ").size(), 2);
  EXPECT_EQ(lines.front(), "TApplication.HandleException first");
  EXPECT_TRUE(lines.at(1).startsWith("  ")) << "no back-trace";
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

TEST(DebugLog, WithoutAPathWritesNothing) {
  QTemporaryDir folder;
  const WorkingDirectory inside(folder.path());
  WriteDebugLog("", "line");
  EXPECT_TRUE(QDir(folder.path()).isEmpty());
}

}  // namespace
