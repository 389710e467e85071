// The debug log's writes answered as a network or FUSE file system may answer
// them: interrupted by a signal before anything is written, or taking nothing.
// The test executable is linked with --wrap=write, so that the log's calls of
// write() come here first.
#include <gtest/gtest.h>
#include <sys/types.h>

#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <cstddef>
#include <deque>
#include <string>
#include <utility>

#include "base/escaped.h"
#include "toolkit/report/debug_log.h"

using namespace Qt::StringLiterals;

namespace {

// What a coming call of write() gives back instead of writing, and the errno
// it leaves; once they are used up, the system's own write() answers.
struct Answer {
  ssize_t result;
  int error;
};
std::deque<Answer> next_writes;

}  // namespace

extern "C" ssize_t __real_write(int fd, const void* bytes, std::size_t count);

extern "C" ssize_t __wrap_write(int fd, const void* bytes, std::size_t count) {
  if (next_writes.empty()) return __real_write(fd, bytes, count);
  const Answer answer = next_writes.front();
  next_writes.pop_front();
  errno = answer.error;
  return answer.result;
}

namespace {

// A log of the test's own, written with the coming calls of write() answered
// as given.
class DebugLogWrite : public testing::Test {
 protected:
  // Writes a record, the calls of write() answered by `given` first, and
  // gives what was said on standard error.
  std::string WriteAnswered(std::deque<Answer> given) {
    next_writes = std::move(given);
    testing::internal::CaptureStderr();
    WriteDebugLog(path_.toStdString(), u"line"_s, u"program"_s);
    next_writes.clear();
    return testing::internal::GetCapturedStderr();
  }

  QByteArray Logged() const {
    QFile log(path_);
    return log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
  }

  // The line that names the log and why it cannot be written.
  std::string Refusal(const std::string& reason) const {
    return "program: cannot write the debug log \"" + Escaped(path_).toStdString() +
           "\": " + reason + "\n";
  }

 private:
  QTemporaryDir folder_;
  const QString path_ = folder_.filePath(u"debug.log"_s);
};

TEST_F(DebugLogWrite, InterruptedByASignalIsTriedAgain) {
  EXPECT_EQ(WriteAnswered({{-1, EINTR}, {-1, EINTR}}), "");
  const QByteArray logged = Logged();
  EXPECT_TRUE(logged.startsWith("line\n")) << logged.left(80).toStdString();
  EXPECT_TRUE(logged.endsWith("\n\n")) << logged.right(80).toStdString();
}

// A write that takes none of the record, and names no error of its own, is
// said so, not by whatever error an earlier call left, even an interrupted
// one's, and is not tried again.
TEST_F(DebugLogWrite, ThatTakesNothingIsSaidSo) {
  EXPECT_EQ(WriteAnswered({{0, EINTR}}), Refusal("nothing written"));
  EXPECT_EQ(Logged().toStdString(), "");
}

}  // namespace
