/*
 * Checks how an error report's text is made fit to show, first as strings and then in a real box
 * on the screen. The string tests compare ShownText with a table of expected results. The box
 * tests go through ShowReport, which opens the box, records what it shows, reads out and copies
 * while it is still up, and hands back a snapshot to judge after it has closed. Long messages run
 * on several screens for size, wrapping and shortening; entries in right-to-left scripts are
 * judged by where the ink lies in the drawn label.
 */
#include "toolkit/report/box_text.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <memory>
#include <optional>

#include "base/exception.h"
#include "next_report.h"
#include "qt_printers.h"
#include "table.h"
#include "toolkit/report/error_box.h"

using namespace Qt::StringLiterals;

namespace {

using table::PrintTo;

// U+2068 opens a first strong isolate, whose contents cannot reorder the text around it, and
// U+2069 closes it. U+200B is a zero-width space, which lets a line wrap there without showing
// anything.
const QChar kIsolate = u'\u2068';
const QChar kEndIsolate = u'\u2069';
const QChar kBreak = u'\u200B';

// One row of the table: the text handed to ShownText and the exact result expected, invisible
// characters included.
struct Shown {
  table::Tag tag;
  QString text;
  QString shown;
};

class ShownTextTest : public testing::TestWithParam<Shown> {};

TEST_P(ShownTextTest, IsolatesWhatCouldReorderTheSentenceAndBreaksLongRuns) {
  EXPECT_EQ(ShownText(GetParam().text), GetParam().shown);
}

// Puts a break between every two UTF-16 units, so a run of 21 gets 20 breaks and none at its ends.
// It suits only runs without combining marks or surrogate pairs, which it would split.
QString Broken(const QString& run) {
  QStringList characters;
  for (const QChar character : run) characters += character;
  return characters.join(kBreak);
}

// The rows cut this so that the quotes count as part of the run: 18 digits and two quotes make 20
// characters, which stay whole, while 19 digits and two quotes make 21, which get breaks.
const QString kTwentyDigits = u"12345678901234567890"_s;
// Combining accents that all attach to the character before them: "4" with these is 201 UTF-16
// units but one character, so no break belongs inside it.
const QString kMarks = QString(200, u'\u0301');

// Where a quoted entry holds right-to-left or formatting characters, each line starts with U+200E
// and the entry is isolated inside its quotes. A line end closes the isolate, so the next line
// opens it again. An entry that closes more isolates than it opens gets an extra U+2068 in front,
// and one that leaves an isolate open gets an extra U+2069 behind, so the pair around the entry
// still matches.
const Shown kShownTexts[] = {
    {"plain_entry", uR"("abc" is an invalid integer.)"_s, uR"("abc" is an invalid integer.)"_s},
    {"words_are_left_whole", u"Press OK to ignore and risk data corruption."_s,
     u"Press OK to ignore and risk data corruption."_s},
    {"twenty_characters_stay_whole", u'"' + kTwentyDigits.first(18) + u"\" is"_s,
     u'"' + kTwentyDigits.first(18) + u"\" is"_s},
    {"twenty_one_characters_get_break_opportunities", u'"' + kTwentyDigits.first(19) + u"\" is"_s,
     Broken(u'"' + kTwentyDigits.first(19) + u'"') + u" is"_s},
    {"a_character_with_its_marks_stays_one", u"4"_s + kMarks + u" is"_s,
     u"4"_s + kMarks + u" is"_s},
    {"right_to_left_override", u"\"\u202Ebc\" is an invalid integer."_s,
     u"\u200E\"\u2068\u202Ebc\u2069\" is an invalid integer."_s},
    {"left_to_right_override", u"\"\u202Dbc\" is"_s, u"\u200E\"\u2068\u202Dbc\u2069\" is"_s},
    {"left_to_right_embedding", u"\"\u202Abc\" is"_s, u"\u200E\"\u2068\u202Abc\u2069\" is"_s},
    {"right_to_left_embedding", u"\"\u202Bbc\" is"_s, u"\u200E\"\u2068\u202Bbc\u2069\" is"_s},
    {"pop_directional_formatting", u"\"b\u202C\" is"_s, u"\u200E\"\u2068b\u202C\u2069\" is"_s},
    {"left_to_right_isolate", u"\"\u2066x\" is"_s, u"\u200E\"\u2068\u2066x\u2069\u2069\" is"_s},
    {"first_strong_isolate", u"\"\u2068x\" is"_s, u"\u200E\"\u2068\u2068x\u2069\u2069\" is"_s},
    {"a_lone_quote_sets_nothing_apart", u"\"\u05D0 is"_s, u"\"\u05D0 is"_s},
    {"right_to_left_letters", u"\"\u05D0\u05D1\" is"_s, u"\u200E\"\u2068\u05D0\u05D1\u2069\" is"_s},
    {"arabic_digits", u"\"\u0664\u0662\" is"_s, u"\u200E\"\u2068\u0664\u0662\u2069\" is"_s},
    {"arabic_letters", u"\"\u0627\u0628\" is"_s, u"\u200E\"\u2068\u0627\u0628\u2069\" is"_s},
    {"quote_inside_the_entry", u"\"a\"\u202Eb\" is"_s, u"\u200E\"\u2068a\"\u202Eb\u2069\" is"_s},
    {"entry_closing_an_isolate_early", u"\"\u2069\u202Ex\" is"_s,
     u"\u200E\"\u2068\u2068\u2069\u202Ex\u2069\" is"_s},
    {"entry_closing_its_own_isolate", u"\"\u2067x\u2069\" is"_s,
     u"\u200E\"\u2068\u2067x\u2069\u2069\" is"_s},
    {"entry_leaving_an_isolate_open", u"\"\u2067x\" is"_s,
     u"\u200E\"\u2068\u2067x\u2069\u2069\" is"_s},
    {"each_line_isolated_and_left_to_right", u"\"\u202Ea\nb\" is.\n\nPress"_s,
     u"\u200E\"\u2068\u202Ea\u2069\n\u200E\u2068b\u2069\" is.\n\u200E\n\u200EPress"_s},
    {"a_carriage_return_ends_a_paragraph_too", u"\"a\r\u05D2\" is"_s,
     u"\u200E\"\u2068a\u2069\r\u200E\u2068\u05D2\u2069\" is"_s},
    {"each_paragraph_isolated_and_left_to_right", u"\"\u05D0\u2029b\" is"_s,
     u"\u200E\"\u2068\u05D0\u2069\u2029\u200E\u2068b\u2069\" is"_s},
};

INSTANTIATE_TEST_SUITE_P(Texts, ShownTextTest, testing::ValuesIn(kShownTexts), table::TagName());

// Undoes what ShownText adds, to compare a shown text with the original. It would also strip these
// characters from the message itself, so it suits only messages that have none of their own.
QString WithoutFormatting(QString text) {
  return text.remove(kBreak).remove(kIsolate).remove(kEndIsolate).remove(u'\u200E');
}

// Where a text left out of the middle of a report was.
const QString kLeftOutMark = u" [\u2026] "_s;

// What the error box showed while it was up.
struct ShownBox {
  bool shown = false;
  QRect frame;
  QRect screen;
  QRect label;  // in the box
  // The box without its window frame, in the same coordinates as the label, so the one can be
  // tested for containing the other.
  QRect box;
  bool label_holds_its_text = false;
  int line_spacing = 0;  // of the label's text
  int title_bar = 0;     // the height a window manager's title bar may take
  QString text;
  QString read;  // by a screen reader
  QString copied;
  QImage drawn;  // the label's text as drawn
  int cap_height = 0;
  // Where the box left out a middle: whether it would still have fitted
  // with one more character kept at each end.
  bool one_more_fits = false;
};

// The label that shows the box's text.
QLabel* TextLabel(const QMessageBox& box) {
  for (QLabel* label : box.findChildren<QLabel*>()) {
    if (label->text() == box.text()) return label;
  }
  // Also reached when the box shows its text in some other way than a label holding exactly that
  // text; the measurements would then have nothing to measure.
  throw Exception("the box has no label with its text");
}

// What a screen reader reads of the box besides its title and buttons: the
// names of its static texts.
QString ReadByScreenReader(QMessageBox& box) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(&box);
  QStringList read;
  for (int i = 0; i < accessible->childCount(); ++i) {
    const QAccessibleInterface* part = accessible->child(i);
    const QString name = part->text(QAccessible::Name);
    if (part->role() == QAccessible::StaticText && !name.isEmpty()) read << name;
  }
  return read.join(u'\n');
}

// The lambda looks at the box while it is up, and the snapshot is complete only once ShowReportBox
// has returned. If no box came up, shown stays false, so callers check it before the rest.
ShownBox ShowReport(const QString& text) {
  ShownBox seen;
  NextReport report(Qt::Key_Return, [&seen, &text] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    QLabel* label = TextLabel(*box);
    seen.frame = box->frameGeometry();
    seen.screen = box->screen()->availableGeometry();
    seen.box = box->rect();
    seen.label = QRect(label->mapTo(box, QPoint()), label->size());
    // A wrapping label holds its text if the height needed at its present width is there; one that
    // does not wrap needs its full preferred width instead.
    seen.label_holds_its_text = label->wordWrap()
                                    ? label->heightForWidth(label->width()) <= label->height()
                                    : label->sizeHint().width() <= label->width();
    seen.line_spacing = label->fontMetrics().lineSpacing();
    seen.title_bar = box->style()->pixelMetric(QStyle::PM_TitleBarHeight);
    seen.text = label->text();
    seen.drawn = label->grab().toImage();
    seen.cap_height = label->fontMetrics().capHeight();
    seen.read = ReadByScreenReader(*box);
    // Emptied first, so that text left from an earlier case cannot pass for a copy made by this
    // one.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    seen.copied = QGuiApplication::clipboard()->text();
    const QString visible = WithoutFormatting(seen.text);
    const qsizetype mark = visible.indexOf(kLeftOutMark);
    // This replaces the box's text, so it comes after everything else has been recorded. With the
    // mark at 100 and 80 characters after it, the new text keeps the first 101 and the last 81 of
    // the original.
    if (mark >= 0) {
      const qsizetype tail = visible.size() - mark - kLeftOutMark.size();
      box->setText(ShownText(text.first(mark + 1) + kLeftOutMark + text.last(tail + 1)));
      seen.one_more_fits = box->height() <= seen.screen.height() - seen.title_bar;
    }
  });
  ShowReportBox(text, u"title"_s);
  seen.shown = report.shown;
  return seen;
}

// The entry goes between the quotes of an invalid-integer message; shortened says whether the box
// is expected to leave out its middle.
struct LongMessage {
  table::Tag tag;
  QString entry;
  bool shortened;
};

struct Screen {
  table::Tag tag;
  // A box of no window opens on the screen the pointer is on; a box of the
  // active window, where there is one, on the window's.
  QPoint pointer;
  std::optional<QPoint> active_window;
};

class LongReport : public testing::TestWithParam<std::tuple<LongMessage, Screen>> {
 protected:
  void SetUp() override {
    const Screen& screen = std::get<Screen>(GetParam());
    QCursor::setPos(screen.pointer);
    if (!screen.active_window) return;
    window_ = std::make_unique<QWidget>();
    window_->setGeometry(QRect(*screen.active_window, QSize(400, 300)));
    window_->show();
    window_->activateWindow();
    // The box follows the active window, so the test must not go on before the window has become
    // active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
  }
  void TearDown() override { QCursor::setPos(pointer_); }

 private:
  // Read when the fixture is constructed, before SetUp moves the pointer, so TearDown can put it
  // back for later tests.
  const QPoint pointer_ = QCursor::pos();
  std::unique_ptr<QWidget> window_;
};

TEST_P(LongReport, ShowsTheWholeMessageWrappedInABoxOnTheScreen) {
  const QString message =
      u'"' + std::get<LongMessage>(GetParam()).entry + u"\" is an invalid integer."_s;
  const QString text =
      message +
      u"\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program."_s;
  const ShownBox seen = ShowReport(text);
  ASSERT_TRUE(seen.shown);
  EXPECT_TRUE(seen.screen.contains(seen.frame))
      << "box " << testing::PrintToString(seen.frame) << " on screen "
      << testing::PrintToString(seen.screen);
  EXPECT_TRUE(seen.box.contains(seen.label)) << "label " << testing::PrintToString(seen.label)
                                             << " in box " << testing::PrintToString(seen.box);
  EXPECT_TRUE(seen.label_holds_its_text);
  // Lengths are compared on their own, and the texts inside EXPECT_TRUE, so that a mismatch in the
  // megabyte message does not print the whole text.
  EXPECT_EQ(seen.read.size(), text.size()) << "a screen reader does not get the whole text";
  EXPECT_TRUE(seen.read == text) << "a screen reader does not get the text as it is";
  EXPECT_EQ(seen.copied.size(), text.size()) << "Ctrl+C does not copy the whole text";
  EXPECT_TRUE(seen.copied == text) << "Ctrl+C does not copy the text as it is";
  const QString visible = WithoutFormatting(seen.text);
  if (std::get<LongMessage>(GetParam()).shortened) {
    const QString& mark = kLeftOutMark;
    ASSERT_TRUE(visible.contains(mark));
    // What stands before the mark must be the start of the message and what follows it the end, so
    // nothing but one middle piece is missing.
    EXPECT_TRUE(text.startsWith(visible.first(visible.indexOf(mark))));
    EXPECT_TRUE(text.endsWith(visible.sliced(visible.indexOf(mark) + mark.size())));
    EXPECT_FALSE(seen.one_more_fits) << "one more character at each end would fit too";
    // It leaves room for a title bar, and with that room one more line would
    // not fit.
    EXPECT_LE(seen.box.height() + seen.title_bar, seen.screen.height())
        << "no room for a " << seen.title_bar << "-pixel title bar: a " << seen.box.height()
        << "-pixel box on a " << seen.screen.height() << "-pixel screen";
    // With a 768-pixel screen, a 24-pixel title bar and 16-pixel lines, the box may be at most 744
    // pixels high, and its frame must be more than 728.
    EXPECT_GT(seen.frame.height() + seen.title_bar + seen.line_spacing, seen.screen.height())
        << "shortened more than the screen needs: a " << seen.frame.height() << "-pixel box, a "
        << seen.title_bar << "-pixel title bar and " << seen.line_spacing << "-pixel lines on a "
        << seen.screen.height() << "-pixel screen";
  } else {
    EXPECT_TRUE(visible == text) << visible.toStdString();
  }
}

// A run without spaces, so it can wrap only at added breaks. The length must be at least 1, as the
// character at length / 2 is overwritten: for 120, the one at index 60.
QString WithOneWrongCharacter(qsizetype length) {
  QString entry(length, u'7');
  entry[length / 2] = u'O';
  return entry;
}

// One repeat more than the whole fives covers any remainder before the cut: for 255, 52 repeats
// give 260 characters, cut to 255.
QString Words(qsizetype length) { return u"1234 "_s.repeated(length / 5 + 1).first(length); }

const LongMessage kLongMessages[] = {
    {"entry_of_120", WithOneWrongCharacter(120), false},
    {"entry_of_255", WithOneWrongCharacter(255), false},
    {"words_of_255", Words(255), false},
    {"entry_of_256_bytes", QString(254, u' ') + u"12"_s, false},
    {"megabyte", QString(500'000, u'1') + QString(500'000, u'2'), true},
};

// The second screen starts at x = 1920. In the last row the pointer is on the first screen and the
// window on the second, so a box placed by the pointer would open on the wrong one.
const Screen kScreens[] = {
    {"screen_1920x1080", {960, 540}, std::nullopt},
    {"screen_1366x768", {1920 + 683, 384}, std::nullopt},
    {"window_on_screen_1366x768", {960, 540}, QPoint(1920 + 100, 100)},
};

INSTANTIATE_TEST_SUITE_P(Messages, LongReport,
                         testing::Combine(testing::ValuesIn(kLongMessages),
                                          testing::ValuesIn(kScreens)),
                         [](const auto& row) {
                           return std::string(std::get<LongMessage>(row.param).tag.name()) +
                                  "_on_" + std::get<Screen>(row.param).tag.name();
                         });

// Where the ink, darker than the background, lies in a band of rows of an
// image: its outermost columns, and how low or high on them.
struct Ink {
  int left = -1, right = -1;  // the outermost inked columns
  int left_bottom = -1;       // the lowest ink in the left column
  int right_top = -1;         // the highest ink in the right column
};

// Takes the top left pixel as the background, so that corner must be free of ink. On a background
// of grey 240, ink is anything below 144.
bool Inked(const QImage& image, int x, int y) {
  return qGray(image.pixel(x, y)) + 96 < qGray(image.pixel(0, 0));
}

int FirstInkedRow(const QImage& image) {
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (Inked(image, x, y)) return y;
    }
  }
  return -1;
}

// Columns go left to right and rows downwards, so the first inked column stays as left while
// left_bottom sinks to its last inked row. Each new inked column becomes right, and right_top
// keeps the first row met in it. Ink in column 3 at rows 5 to 9 and in column 40 at rows 14 and 15
// gives 3, 9, 40 and 14. A band without ink leaves all four at -1.
Ink InkOf(const QImage& image, int top, int height) {
  Ink ink;
  for (int x = 0; x < image.width(); ++x) {
    for (int y = top; y < std::min(top + height, image.height()); ++y) {
      if (!Inked(image, x, y)) continue;
      if (ink.left < 0 || ink.left == x) {
        ink.left = x;
        ink.left_bottom = y;
      }
      if (ink.right != x) ink.right_top = y;
      ink.right = x;
    }
  }
  return ink;
}

struct RightToLeftEntry {
  table::Tag tag;
  QString entry;
};

class RightToLeftReport : public testing::TestWithParam<RightToLeftEntry> {};

// The first line begins, at the left, with the opening quote, high on the
// line, and ends, at the right, with the full stop, on its baseline.
TEST_P(RightToLeftReport, ReadsLeftToRightFromTheOpeningQuoteToTheFullStop) {
  const ShownBox seen = ShowReport(u'"' + GetParam().entry +
                                   u"\" is an invalid integer.\n\nPress OK to ignore and risk "
                                   u"data corruption.\nPress Cancel to kill the program."_s);
  ASSERT_TRUE(seen.shown);
  const int top = FirstInkedRow(seen.drawn);
  ASSERT_GE(top, 0) << "the box shows no text";
  const Ink ink = InkOf(seen.drawn, top, seen.line_spacing);
  // Half a capital's height below the topmost ink. With top at 4 and capitals 10 high it is 9: a
  // quote ending at row 7 lies above it, a full stop starting at row 12 below. Were the line laid
  // out from right to left, the two would change sides and both checks would fail.
  const int middle = top + seen.cap_height / 2;
  EXPECT_LT(ink.left_bottom, middle) << "the first line does not begin with the opening quote";
  EXPECT_GT(ink.right_top, middle) << "the first line does not end with the full stop";
}

// Each begins with a right-to-left letter or control character, which could turn the direction of
// the whole line if it were not isolated. The last opens an isolate and never closes it.
const RightToLeftEntry kRightToLeftEntries[] = {
    {"hebrew", u"\u05E9\u05DC\u05D5\u05DD"_s},
    {"arabic", u"\u0645\u0631\u062D\u0628\u0627"_s},
    {"hebrew_digits_and_arabic", u"\u05E9\u05DC\u05D5\u05DD 12 \u0645\u0631\u062D\u0628\u0627"_s},
    {"right_to_left_mark_first", u"\u200F12"_s},
    {"right_to_left_embedding", u"\u202B\u05D0b"_s},
    {"right_to_left_isolate_left_open", u"\u2067\u05D0b"_s},
};

INSTANTIATE_TEST_SUITE_P(Entries, RightToLeftReport, testing::ValuesIn(kRightToLeftEntries),
                         table::TagName());

}  // namespace
