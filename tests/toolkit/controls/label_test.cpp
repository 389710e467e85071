#include "toolkit/controls/label.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QTest>
#include <algorithm>
#include <utility>

#include "qt_printers.h"

using namespace Qt::StringLiterals;

namespace {

// Gives `label` a face, a text format and a caption, as a layout may.
void Give(TLabel& label, const QFont& font, Qt::TextFormat format, const QString& caption) {
  label.setFont(font);
  label.setTextFormat(format);
  label.SetCaption(caption);
}

// A label a layout gives no caption is a single pixel from the start, as an
// emptied one is, rather than the size Qt gives a new widget.
TEST(Label, WithoutACaptionIsASinglePixel) {
  const TLabel label;
  EXPECT_EQ(label.size(), QSize(1, 1));
}

TEST(Label, FitsItsTextAgainWhenItsFontChanges) {
  TLabel label;
  label.SetCaption(u"Objem a obsah kvádra"_s);
  const QSize before = label.size();
  QFont larger = label.font();
  larger.setPixelSize(40);
  label.setFont(larger);
  EXPECT_EQ(label.size(), label.sizeHint());
  EXPECT_GT(label.width(), before.width());
  EXPECT_GT(label.height(), before.height());
}

// Rich text, which Qt measures, fits again too.
TEST(Label, WithRichTextFitsItAgainWhenItsFontChanges) {
  TLabel label;
  label.setTextFormat(Qt::RichText);
  label.SetCaption(u"<b>Objem</b>"_s);
  const QSize before = label.size();
  QFont larger = label.font();
  larger.setPixelSize(40);
  label.setFont(larger);
  EXPECT_GT(label.height(), before.height());
  EXPECT_GT(label.width(), before.width());
}

// A layout may ask for rich text: the label fits the text it shows, not its
// markup, in the default face and in one whose lines have leading, a blank
// strip below each that Qt's rich text reserves and a plain label leaves out.
TEST(Label, WithRichTextFitsWhatItShows) {
  for (const char* family : {"", "DejaVu Math TeX Gyre"}) {
    SCOPED_TRACE(*family ? family : "the default face");
    QFont font = TLabel().font();
    if (*family) font.setFamily(QString::fromUtf8(family));
    TLabel bold;
    QFont bold_font = font;
    bold_font.setBold(true);
    bold.setFont(bold_font);
    bold.SetCaption(u"Objem"_s);
    if (*family) {
      ASSERT_GT(bold.fontMetrics().leading(), 0) << "a face without leading";
    }
    const std::pair<Qt::TextFormat, QString> kMarkups[] = {{Qt::RichText, u"<b>Objem</b>"_s},
                                                           {Qt::AutoText, u"<b>Objem</b>"_s},
                                                           {Qt::MarkdownText, u"**Objem**"_s}};
    for (const auto& [format, markup] : kMarkups) {
      TLabel rich;
      Give(rich, font, format, markup);
      EXPECT_EQ(rich.height(), bold.height()) << "text format " << format;
      // Plain text's own rule, a last glyph's edge past its advance widening
      // the label, is met in the default face only where the face has it.
      if (!*family) {
        EXPECT_EQ(rich.width(), bold.width()) << "text format " << format;
      }
    }
  }
}

// A code span, in Markdown or in HTML, is shown in the fixed-pitch face: in a
// label whose own face has another leading, the label fits the line of the
// face it shows, not of its own.
TEST(Label, WithMarkdownOrHtmlCodeFitsTheFaceItShows) {
  TLabel fixed;
  fixed.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  fixed.SetCaption(u"Objem"_s);
  QFont font = TLabel().font();
  const QStringList families = QFontDatabase::families();
  const auto other_leading =
      std::find_if(families.begin(), families.end(), [&](const QString& family) {
        font.setFamily(family);
        return QFontMetrics(font).leading() != fixed.fontMetrics().leading();
      });
  ASSERT_NE(other_leading, families.end())
      << "no face whose leading differs from the fixed-pitch one's";
  const std::pair<Qt::TextFormat, QString> kCode[] = {{Qt::MarkdownText, u"`Objem`"_s},
                                                      {Qt::RichText, u"<code>Objem</code>"_s}};
  for (const auto& [format, markup] : kCode) {
    TLabel code;
    Give(code, font, format, markup);
    EXPECT_EQ(code.height(), fixed.height())
        << "the label's face " << qPrintable(*other_leading) << ", text format " << format;
  }
}

// A code span among words of the label's own face shares their line, however
// many words it has, as the label shows them: the label is as tall as the
// taller face of the two, here the fixed-pitch one.
TEST(Label, WithMarkdownCodeAmongWordsFitsTheTallerFace) {
  QFont font = TLabel().font();
  font.setFamily(u"DejaVu Math TeX Gyre"_s);
  TLabel words;
  words.setFont(font);
  words.SetCaption(u"a obsah kvádra z dĺžok jeho troch hrán"_s);
  TLabel fixed;
  fixed.setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  fixed.SetCaption(u"Objem"_s);
  ASSERT_GT(words.fontMetrics().leading(), 0) << "a face without leading";
  ASSERT_GE(fixed.fontMetrics().ascent(), words.fontMetrics().ascent());
  ASSERT_GE(fixed.fontMetrics().descent(), words.fontMetrics().descent());
  TLabel code;
  Give(code, font, Qt::MarkdownText, u"`Objem` a obsah kvádra z dĺžok jeho troch hrán"_s);
  EXPECT_EQ(code.height(), fixed.height());
}

// A label taller than its text, as a layout's minimum size may make it,
// shows the text at its top, where it would be in a label of the text's size.
TEST(Label, TallerThanItsTextShowsItAtTheTop) {
  TLabel label;
  label.setMinimumHeight(60);
  label.SetCaption(u"Objem"_s);
  const QImage image = label.grab().toImage();
  const QRgb background = image.pixel(0, image.height() - 1);
  int first_inked_row = -1;
  for (int y = 0; y < image.height() && first_inked_row < 0; ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (image.pixel(x, y) != background) first_inked_row = y;
    }
  }
  ASSERT_GE(first_inked_row, 0) << "no text drawn";
  EXPECT_LT(first_inked_row, label.fontMetrics().height());
}

// A link in a label a layout shows as rich text follows a click, as Qt's
// label's does, and the label's click comes all the same.
TEST(Label, WithALinkFollowsItAndIsClicked) {
  TLabel label;
  label.setTextFormat(Qt::RichText);
  label.SetCaption(u"<a href=\"objem\">Objem</a>"_s);
  QStringList followed;
  QObject::connect(&label, &QLabel::linkActivated, [&](const QString& link) { followed << link; });
  int clicks = 0;
  label.OnClick = [&](QObject*) { ++clicks; };
  QTest::mouseClick(&label, Qt::LeftButton, {}, label.rect().center());
  EXPECT_EQ(followed, QStringList{u"objem"_s});
  EXPECT_EQ(clicks, 1);
}

// A frame, as Qt Designer gives a label, is drawn around the whole text.
TEST(Label, WithAFrameOrAMarginHoldsItsWholeTextInside) {
  TLabel plain;
  plain.SetCaption(u"Zadajte hodnoty : "_s);
  TLabel framed;
  framed.setFrameShape(QFrame::Box);
  framed.setMargin(2);
  framed.SetCaption(u"Zadajte hodnoty : "_s);
  const int around = 2 * (framed.frameWidth() + 2);
  EXPECT_EQ(framed.size(), plain.size() + QSize(around, around));
  EXPECT_EQ(framed.contentsRect().adjusted(2, 2, -2, -2).size(), plain.size());
}

// A layout gives the font's em height in pixels as a negative number; a
// positive one is taken as the same size, and 0 keeps the font's own size,
// without a word from Qt.
TEST(Label, TakesItsFontHeightInPixels) {
  static QStringList said;
  said.clear();
  const QtMessageHandler previous = qInstallMessageHandler(
      [](QtMsgType, const QMessageLogContext&, const QString& message) { said << message; });
  const TLabel plain;
  const std::pair<int, int> kPixelSizes[] = {{-19, 19}, {19, 19}, {0, plain.font().pixelSize()}};
  for (const auto& [height, pixel_size] : kPixelSizes) {
    TLabel label;
    label.SetFontHeight(height);
    EXPECT_EQ(label.font().pixelSize(), pixel_size) << "FontHeight " << height;
    EXPECT_EQ(label.font().pointSizeF(), height ? -1 : plain.font().pointSizeF())
        << "FontHeight " << height;
  }
  qInstallMessageHandler(previous);
  EXPECT_EQ(said, QStringList());
}

// Only the left button clicks a label, as it clicks a button.
TEST(Label, IsClickedByTheLeftButtonAlone) {
  TLabel label;
  label.SetCaption(u"Objem"_s);
  std::vector<Qt::MouseButton> clicks;
  Qt::MouseButton pressed = Qt::NoButton;
  label.OnClick = [&](QObject*) { clicks.push_back(pressed); };
  for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    pressed = button;
    QTest::mouseClick(&label, button, {}, QPoint(1, 1));
  }
  EXPECT_EQ(clicks, std::vector<Qt::MouseButton>{Qt::LeftButton});
}

}  // namespace
