// What only the window can get wrong about a bad entry: text that arrives by
// typing or through the clipboard, in any script or with any character, is
// read as it stands, refused with a report, and leaves the window as it was
// after OK. The conversion's own rules are the conversion tables' business.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include "main_window_fixture.h"
#include "next_report.h"
#include "table.h"

using namespace Qt::StringLiterals;

namespace {

using table::PrintTo;

enum class Arrival { kTyped, kPasted };

struct Entry {
  table::Tag tag;
  QString text;  // arrives in Edit1; Edit2 and Edit3 hold 2 and 3
  Arrival arrival;
};

class BadInput : public MainWindow, public testing::WithParamInterface<Entry> {
 protected:
  // A first calculation, so that a refused one can be seen to change nothing.
  void SetUp() override {
    MainWindow::SetUp();
    EnterEdges(u"1"_s, u"1"_s, u"1"_s);
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    form->Edit2->setText(u"2"_s);
    form->Edit3->setText(u"3"_s);
    form->Edit1->clear();
    form->Edit1->setFocus();
  }

  // The test process's clipboard starts empty, and is left so.
  void TearDown() override { QApplication::clipboard()->clear(); }

  // One key event a character, each carrying the character's text, as a
  // keyboard or an input method sends them.
  void TypeIntoEdit1(const QString& text) {
    for (qsizetype i = 0; i < text.size(); ++i) {
      const qsizetype length = text.at(i).isHighSurrogate() ? 2 : 1;
      QTest::sendKeyEvent(QTest::Click, form->Edit1, Qt::Key_unknown, text.mid(i, length),
                          Qt::NoModifier);
      i += length - 1;
    }
  }

  void PasteIntoEdit1(QMimeData* data) {
    QApplication::clipboard()->setMimeData(data);
    QTest::keyClick(form->Edit1, Qt::Key_V, Qt::ControlModifier);
  }

  void ExpectRefusedAndUnchanged() {
    const QString entry = form->Edit1->text();
    NextReport report;
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    ASSERT_TRUE(report.shown);
    // Read as it stands: the report quotes it whole. The box may add break
    // opportunities, isolates and left-to-right marks, which show as nothing.
    for (const QChar formatting : u"\u200B\u2068\u2069\u200E") report.text.remove(formatting);
    EXPECT_EQ(report.text, u'"' + entry + u"\" is an invalid integer."_s + kReportEnd);
    EXPECT_EQ(report.format, Qt::PlainText);
    EXPECT_EQ(form->Edit1->text(), entry);
    EXPECT_EQ(form->Edit2->text(), u"2"_s);
    EXPECT_EQ(form->Label6->text(), kVolumePrefix + u"1"_s);
    EXPECT_EQ(form->Label7->text(), kSurfacePrefix + u"6"_s);
  }
};

TEST_P(BadInput, ArrivesWholeAndIsRefused) {
  const Entry& entry = GetParam();
  if (entry.arrival == Arrival::kTyped) {
    TypeIntoEdit1(entry.text);
  } else {
    auto* data = new QMimeData;
    data->setText(entry.text);
    PasteIntoEdit1(data);
  }
  EXPECT_EQ(form->Edit1->text(), entry.text);
  ExpectRefusedAndUnchanged();
}

const Entry kEntries[] = {
    // A number but for its length: 256 bytes, one past the limit.
    {"blanks_and_digits_past_255_bytes", QString(254, u' ') + u"12"_s, Arrival::kTyped},
    {"two_byte_letters", QString(128, u'á'), Arrival::kTyped},
    {"four_byte_letters_beside_digits", u"4\U0001F4E62"_s, Arrival::kTyped},
    {"markup", u"<b>4</b><img src=\"x.png\">"_s, Arrival::kTyped},
    {"right_to_left_letters", u"\u05D0\u05D1"_s, Arrival::kTyped},
    {"right_to_left_mark_before_digits", u"\u200F42"_s, Arrival::kTyped},
    {"control_character",
     u"4\x01"
     u"2"_s,
     Arrival::kPasted},
    {"line_feed", u"4\n2"_s, Arrival::kPasted},
    {"markup_pasted", u"<b>4</b>"_s, Arrival::kPasted},
    {"right_to_left_override", u"\u202E24"_s, Arrival::kPasted},
    {"two_byte_letters_pasted", QString(200, u'é'), Arrival::kPasted},
};

INSTANTIATE_TEST_SUITE_P(Entries, BadInput, testing::ValuesIn(kEntries), table::TagName());

TEST_F(BadInput, PastedInvalidUtf8IsRefused) {
  auto* data = new QMimeData;
  data->setData(u"text/plain;charset=utf-8"_s, QByteArray("4\xFF\xFE"
                                                          "2"));
  PasteIntoEdit1(data);
  ASSERT_FALSE(form->Edit1->text().isEmpty());
  ExpectRefusedAndUnchanged();
}

// A NUL cannot be part of an entry: pasted, it is dropped, so that what the
// window reads is the text in view and not only its part before the NUL.
TEST_F(BadInput, PastedNulIsDroppedAndTheRestRefused) {
  auto* data = new QMimeData;
  data->setText(QString::fromUtf8("7\0abc", 5));
  PasteIntoEdit1(data);
  EXPECT_EQ(form->Edit1->text(), u"7abc"_s);
  ExpectRefusedAndUnchanged();
}

}  // namespace
