// Whatever a person types or pastes into an entry ends in a clear report or a
// correct result, and the window is as before after OK.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QTest>

#include "main_window_fixture.h"
#include "next_report.h"
#include "table.h"

namespace {

using table::PrintTo;

struct Entry {
  const char* tag;
  QString text;    // typed into Edit1; Edit2 and Edit3 hold 2 and 3
  QString volume;  // the volume caption, or empty when the entry is refused
};

class BadInput : public MainWindow, public testing::WithParamInterface<Entry> {
 protected:
  // A first calculation, so that a refused one can be seen to change nothing.
  void SetUp() override {
    MainWindow::SetUp();
    EnterEdges("1", "1", "1");
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    form->Edit2->setText("2");
    form->Edit3->setText("3");
  }

  void ExpectRefusedAndUnchanged(const QString& entry) {
    NextReport report;
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    ASSERT_TRUE(report.shown);
    EXPECT_TRUE(report.text.startsWith('"'));
    EXPECT_TRUE(report.text.endsWith("\" is an invalid integer." + kReportEnd))
        << report.text.toStdString();
    EXPECT_EQ(report.format, Qt::PlainText);
    EXPECT_EQ(form->Edit1->text(), entry);
    EXPECT_EQ(form->Edit2->text(), "2");
    EXPECT_EQ(form->Label6->text(), kVolumePrefix + "1");
    EXPECT_EQ(form->Label7->text(), kSurfacePrefix + "6");
  }
};

TEST_P(BadInput, GivesAReportOrTheRightResult) {
  form->Edit1->setText(GetParam().text);
  if (GetParam().volume.isEmpty()) {
    ExpectRefusedAndUnchanged(GetParam().text);
  } else {
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    EXPECT_EQ(form->Label6->text(), kVolumePrefix + GetParam().volume);
  }
}

const Entry kEntries[] = {
    {"bytes_255", QString(253, ' ') + "12", "72"},
    {"bytes_256", QString(254, ' ') + "12", ""},
    {"two_byte_letters_past_255_bytes", QString(128, u'á'), ""},
    {"one_megabyte", QString(1'000'000, '1'), ""},
    {"blanks_only", "     ", ""},
    {"tab_before_digits", "\t42", "252"},
    {"control_characters",
     "4\x01"
     "2",
     ""},
    {"line_feed", "4\n2", ""},
    {"markup", "<b>4</b><img src=\"x.png\">", ""},
    {"right_to_left_letters", u"\u05D0\u05D1"_qs, ""},
    {"right_to_left_mark", u"\u200F42"_qs, ""},
    {"combining_accent", u"4\u0301"_qs, ""},
    {"fullwidth_digits", u"\uFF14\uFF12"_qs, ""},
    {"arabic_indic_digits", u"\u0664\u0662"_qs, ""},
    {"devanagari_digits", u"\u096A\u0968"_qs, ""},
    {"superscript_two", u"\u00B2"_qs, ""},
    {"emoji", u"\U0001F4E6"_qs, ""},
};

INSTANTIATE_TEST_SUITE_P(Entries, BadInput, testing::ValuesIn(kEntries),
                         testing::PrintToStringParamName());

TEST_F(BadInput, PastedInvalidUtf8IsRefused) {
  auto* data = new QMimeData;
  data->setData("text/plain;charset=utf-8", QByteArray("4\xFF\xFE"
                                                       "2"));
  QApplication::clipboard()->setMimeData(data);
  form->Edit1->clear();
  form->Edit1->setFocus();
  QTest::keyClick(form->Edit1, Qt::Key_V, Qt::ControlModifier);
  ASSERT_FALSE(form->Edit1->text().isEmpty());
  ExpectRefusedAndUnchanged(form->Edit1->text());
}

}  // namespace
