#include "toolkit/report/debug_log.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <string>

#include "qt_printers.h"

// Outside any anonymous namespace, so that the program exports its name for
// the back-trace to show.
void WriteFromANamedFunction(const std::string& path, const QString& line) {
  WriteDebugLog(path, line, "program");
}

namespace {

// Each record: its line unindented, the back-trace's frames indented, an
// empty line after them.
QStringList Records(const QString& path) {
  QFile log(path);
  if (!log.open(QIODevice::ReadOnly)) return {};
  QStringList records = QString::fromUtf8(log.readAll()).split("\n\n");
  if (records.last().isEmpty()) records.removeLast();
  return records;
}

TEST(DebugLog, GetsEachRecordWithABackTraceThatNamesItsFunctions) {
  QTemporaryDir folder;
  const QString path = folder.filePath("debug.log");
  for (const char* line : {"first", "second"}) WriteFromANamedFunction(path.toStdString(), line);

  const QStringList records = Records(path);
  ASSERT_EQ(records.size(), 2);
  for (const QString& record : records) {
    const QStringList lines = record.split('\n');
    EXPECT_TRUE(lines.at(1).startsWith("  #0 ")) << "no back-trace";
    EXPECT_EQ(lines.filter(QRegularExpression("^  #\\d+ ")).size(), lines.size() - 1);
    EXPECT_TRUE(record.contains(" WriteFromANamedFunction(")) << record.toStdString();
  }
  EXPECT_EQ(records.front().split('\n').front(), "first");
  EXPECT_EQ(records.back().split('\n').front(), "second");
  // Read and written by its owner alone, as 0600.
  const QFileDevice::Permissions kOwnerAlone = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ReadUser | QFileDevice::WriteUser;
  EXPECT_EQ(QFileInfo(path).permissions(), kOwnerAlone)
      << "permissions 0x" << std::hex << QFileInfo(path).permissions().toInt() << ", not 0x"
      << kOwnerAlone.toInt();
}

TEST(DebugLog, EscapesControlCharactersSoThatNoTextStartsARecordOfItsOwn) {
  QTemporaryDir folder;
  const QString path = folder.filePath("debug.log");
  WriteDebugLog(
      path.toStdString(),
      QString::fromUtf8("a\n\nforged\r\tb\\n\x01\x7F\xC2\x85\xE2\x80\xA8\xE2\x80\xA9 k\xC3\xA1"),
      "program");
  const QStringList records = Records(path);
  ASSERT_EQ(records.size(), 1);
  EXPECT_EQ(
      records.front().split('\n').front(),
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
  WriteDebugLog("", "line", "program");
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

}  // namespace
