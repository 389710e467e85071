#include "toolkit/report/error_report.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QMessageBox>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <vector>
#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "base/exception.h"
#include "buttons_with_icons.h"
#include "next_report.h"
#include "qt_printers.h"
#include "toolkit/report/error_box.h"
#include "toolkit/report/report_message.h"

using namespace Qt::StringLiterals;

namespace {

const QString kPress =
    u"\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Cancel to kill the program."_s;

TEST(ErrorReportText, EndsTheMessageWithOneFullStopAndTellsWhatTheButtonsDo) {
  // The full stop goes inside a closing quote.
  EXPECT_EQ(ErrorReportText(uR"("abc" is an invalid integer)"_s),
            uR"("abc" is an invalid integer.)"_s + kPress);
  EXPECT_EQ(ErrorReportText(u"Already ended."_s), u"Already ended."_s + kPress);
  // An empty message gets no full stop, just the button text.
  EXPECT_EQ(ErrorReportText(u""_s), kPress);
}

TEST(ErrorMessage, IsTheErrorsWholeMessage) {
  const auto message = [](auto error) { return ErrorMessage(std::make_exception_ptr(error)); };
  EXPECT_EQ(message(Exception("Obsah kváadra")), u"Obsah kváadra"_s);
  EXPECT_EQ(message(Exception(std::string("a\0b", 3))), QString::fromUtf8("a\0b", 3));
  EXPECT_EQ(message(std::runtime_error("standard")), u"standard"_s);
  EXPECT_EQ(message(42), u"Unknown error"_s);
}

#ifdef Q_OS_WIN
// Windows' own messages come in the system's ANSI code page, not UTF-8. One
// byte, the same in every row, read as each code page has it; CTest runs the
// case again under a Slovak locale, whose code page Wine makes Windows-1250,
// and names that code page in EXPECTED_ANSI_CODE_PAGE.
TEST(ErrorMessage, OutsideUtf8IsInTheSystemsCodePage) {
  if (const QByteArray expected = qgetenv("EXPECTED_ANSI_CODE_PAGE"); !expected.isEmpty()) {
    ASSERT_EQ(GetACP(), expected.toUInt()) << "the ANSI code page is not the one the locale gives";
  }
  struct CodePage {
    UINT number;
    QString letter;
  };
  const CodePage kCodePages[] = {{1250, u"č"_s}, {1251, u"и"_s}, {1252, u"è"_s}};
  const auto page = std::find_if(std::begin(kCodePages), std::end(kCodePages),
                                 [](const CodePage& known) { return known.number == GetACP(); });
  ASSERT_NE(page, std::end(kCodePages)) << "no row for the code page " << GetACP();
  EXPECT_EQ(ErrorMessage(std::make_exception_ptr(Exception("\"\xE8\" is an invalid integer"))),
            QString(u"\""_s + page->letter + u"\" is an invalid integer"_s))
      << "code page " << GetACP();
}
#endif

// The one way in: the error is logged under its reporter, then shown under
// the program's name, and the answer comes back.
TEST(ErrorReport, LogsTheErrorThenShowsItAndGivesTheAnswer) {
  QTemporaryDir folder;
  const QString path = folder.filePath(u"debug.log"_s);
  const ErrorReport report(u"program"_s, path.toStdString());
  const std::pair<Qt::Key, bool> kAnswers[] = {{Qt::Key_Return, true}, {Qt::Key_Escape, false}};
  for (const auto& [key, ok] : kAnswers) {
    NextReport shown(key);
    EXPECT_EQ(report.Show(std::make_exception_ptr(Exception("bad")), u"Reporter"_s), ok) << key;
    ASSERT_TRUE(shown.shown);
    EXPECT_EQ(shown.title, u"program"_s);
    // Line ends are plain \n here, while ErrorReportText gives \r\n, so kPress cannot be reused.
    EXPECT_EQ(shown.text,
              u"bad.\n\nPress OK to ignore and risk data corruption.\nPress Cancel to "
              u"kill the program."_s);
  }
  QFile log(path);
  ASSERT_TRUE(log.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = log.readAll().split('\n');
  EXPECT_EQ(lines.front(), "Reporter bad");
  // Two answers were tried, so two records are due.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "Reporter bad"), 2) << "one record a report";
}

// A box belongs to the window that was active: destroyed, the window takes the
// box with it, and the answer is Cancel.
TEST(ReportBox, GoesWithItsWindowAndIsAnsweredCancel) {
  auto window = std::make_unique<QWidget>();
  window->show();
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  NextReport report(Qt::Key_Return, [&window] { window.reset(); });
  EXPECT_FALSE(ShowReportBox(u"text"_s, u"title"_s));
  EXPECT_TRUE(report.shown);
  EXPECT_FALSE(ReportBoxShown());
}

// The buttons' icons, where the style shows any, are the style's own, made
// once for every report; where it shows none, the buttons have none.
TEST(ReportBox, ButtonsHaveTheStylesIconsMadeOnceWhereItShowsThem) {
  const auto icons_shown = [] {
    std::vector<QIcon> icons;
    NextReport report(Qt::Key_Return, [&icons] {
      const auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      for (auto which : {QMessageBox::Ok, QMessageBox::Cancel}) {
        icons.push_back(box->button(which)->icon());
      }
    });
    ShowReportBox(u"text"_s, u"title"_s);
    EXPECT_TRUE(report.shown);
    return icons;
  };
  for (const QIcon& icon : icons_shown()) EXPECT_TRUE(icon.isNull());

  const QString style = QApplication::style()->name();
  QApplication::setStyle(new ButtonsWithIcons);
  const std::vector<QIcon> first = icons_shown();
  const std::vector<QIcon> second = icons_shown();
  std::vector<QImage> styles;
  for (auto which : {QStyle::SP_DialogOkButton, QStyle::SP_DialogCancelButton}) {
    styles.push_back(QApplication::style()->standardIcon(which).pixmap(16).toImage());
  }
  QApplication::setStyle(style);
  ASSERT_EQ(first.size(), styles.size());
  ASSERT_EQ(second.size(), styles.size());
  for (std::size_t i = 0; i < styles.size(); ++i) {
    SCOPED_TRACE(i == 0 ? "OK" : "Cancel");
    EXPECT_FALSE(styles[i].isNull());
    EXPECT_EQ(first[i].pixmap(16).toImage(), styles[i]) << "not the style's icon";
    EXPECT_EQ(first[i].cacheKey(), second[i].cacheKey()) << "an icon made again for a new box";
  }
}

}  // namespace
