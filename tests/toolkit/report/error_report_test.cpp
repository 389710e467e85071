#include "toolkit/report/error_report.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>

#include "base/exception.h"
#include "next_report.h"
#include "qt_printers.h"
#include "toolkit/report/report_message.h"

namespace {

const QString kPress =
    "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Cancel to kill the program.";

TEST(ErrorReportText, EndsTheMessageWithOneFullStopAndTellsWhatTheButtonsDo) {
  EXPECT_EQ(ErrorReportText(R"("abc" is an invalid integer)"),
            R"("abc" is an invalid integer.)" + kPress);
  EXPECT_EQ(ErrorReportText("Already ended."), "Already ended." + kPress);
  EXPECT_EQ(ErrorReportText(""), kPress);
}

TEST(ErrorMessage, IsTheErrorsWholeMessage) {
  const auto message = [](auto error) { return ErrorMessage(std::make_exception_ptr(error)); };
  EXPECT_EQ(message(Exception("Obsah kváadra")), "Obsah kváadra");
  EXPECT_EQ(message(Exception(std::string("a\0b", 3))), QString::fromUtf8("a\0b", 3));
  EXPECT_EQ(message(std::runtime_error("standard")), "standard");
  EXPECT_EQ(message(42), "Unknown error");
}

// The one way in: the error is logged under its reporter, then shown under
// the program's name, and the answer comes back.
TEST(ErrorReport, LogsTheErrorThenShowsItAndGivesTheAnswer) {
  QTemporaryDir folder;
  const QString path = folder.filePath("debug.log");
  const ErrorReport report("program", path.toStdString());
  const std::pair<Qt::Key, bool> kAnswers[] = {{Qt::Key_Return, true}, {Qt::Key_Escape, false}};
  for (const auto& [key, ok] : kAnswers) {
    NextReport shown(key);
    EXPECT_EQ(report.Show(std::make_exception_ptr(Exception("bad")), "Reporter"), ok) << key;
    ASSERT_TRUE(shown.shown);
    EXPECT_EQ(shown.title, "program");
    EXPECT_EQ(shown.text,
              "bad.\n\nPress OK to ignore and risk data corruption.\nPress Cancel to "
              "kill the program.");
  }
  QFile log(path);
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = log.readAll().split('\n');
  EXPECT_EQ(lines.front(), "Reporter bad");
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Reporter bad"), 2) << "one record a report";
}

}  // namespace
