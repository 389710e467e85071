/*
 * Checks the text an error report shows, how a message is read from an exception_ptr, and how a
 * key press becomes the answer of ShowErrorReport.
 */
#include "toolkit/error_report.h"

#include <gtest/gtest.h>

#include "base/exception.h"
#include "next_report.h"
#include "qstring_printer.h"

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
  // The length is given since the string holds a NUL: all three characters must arrive, where
  // reading up to the NUL would give one.
  EXPECT_EQ(message(Exception(std::string("a\0b", 3))), QString::fromUtf8("a\0b", 3));
  EXPECT_EQ(message(std::runtime_error("standard")), "standard");
  EXPECT_EQ(message(42), "Unknown error");
}

TEST(ErrorMessage, ThatIsNotUtf8IsReadInTheSystemEncoding) {
  // A 0xE9 at the end is not valid UTF-8: it opens a three-byte sequence whose other two bytes
  // never come.
  const std::string latin1 = "caf\xE9";
  EXPECT_EQ(ErrorMessage(std::make_exception_ptr(Exception(latin1))),
            QString::fromLocal8Bit(latin1));
}

TEST(ShowErrorReport, TellsWhetherTheUserChoseOk) {
  const std::pair<Qt::Key, bool> kAnswers[] = {{Qt::Key_Return, true}, {Qt::Key_Escape, false}};
  for (const auto& [key, ok] : kAnswers) {
    NextReport report(key);
    EXPECT_EQ(ShowErrorReport("text", "title"), ok) << key;
  }
}

}  // namespace
