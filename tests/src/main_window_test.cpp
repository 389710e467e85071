/*
 * Compares the freshly opened main window with its layout: place, size, colours, fonts, picture,
 * tab order and keys. Every test starts from a new, active window made by the fixture, so typing
 * or resizing in one does not reach the next. Two tables drive parameterised tests, which find a
 * widget by its object name and compare it with the row; the others go through the form's own
 * pointers.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "label_ink.h"
#include "main_window_fixture.h"
#include "next_report.h"
#include "table.h"

using namespace Qt::StringLiterals;

namespace {

using table::PrintTo;

TEST_F(MainWindow, IsPlacedSizedAndColouredAsLaidOut) {
  EXPECT_EQ(form->objectName(), u"Form1"_s);
  EXPECT_EQ(form->windowTitle(), u"Form1"_s);
  EXPECT_EQ(form->pos(), QPoint(1220, 178));
  EXPECT_EQ(form->size(), QSize(432, 678));
  // This pixel lies left of the leftmost control, which starts at x = 8, so it shows the bare
  // window colour.
  EXPECT_EQ(form->grab().toImage().pixelColor(4, 660), QColor(187, 221, 255));
}

struct Control {
  table::Tag tag;  // the control's name
  const char* kind;
  QRect geometry;  // an empty size: sized by its text
  QString text;
};

class MainWindowControl : public MainWindow, public testing::WithParamInterface<Control> {};

QString TextOf(QObject* control) {
  if (auto* label = qobject_cast<QLabel*>(control)) return label->text();
  return control->property("text").toString();
}

TEST_P(MainWindowControl, IsWhereTheLayoutPutsIt) {
  const Control& expected = GetParam();
  auto* control = form->findChild<QWidget*>(QString::fromLatin1(expected.tag.name()));
  ASSERT_NE(control, nullptr);
  EXPECT_STREQ(control->metaObject()->className(), expected.kind);
  EXPECT_EQ(InWindow(*control).topLeft(), expected.geometry.topLeft());
  // Label1's 0 x 0 is empty, so only its place is checked; Label6's 1 x 1 is not, so a label
  // without text has to be exactly one pixel.
  if (!expected.geometry.size().isEmpty()) {
    EXPECT_EQ(control->size(), expected.geometry.size());
  }
  if (!qobject_cast<TImage*>(control)) {
    EXPECT_EQ(TextOf(control), expected.text);
  }
}

const Control kControls[] = {
    {"Image1", "TImage", {72, 64, 291, 238}, u""_s},
    {"Button1", "TButton", {168, 536, 80, 25}, u"Vypočítaj"_s},
    {"Label1", "TLabel", {120, 8, 0, 0}, u"Objem a obsah kvádra"_s},
    {"Edit1", "TEdit", {168, 392, 80, 23}, u""_s},
    {"Edit2", "TEdit", {168, 440, 80, 23}, u""_s},
    {"Edit3", "TEdit", {168, 488, 80, 23}, u""_s},
    {"Label2", "TLabel", {8, 336, 0, 0}, u"Zadajte hodnoty : "_s},
    {"Label3", "TLabel", {151, 391, 0, 0}, u"a"_s},
    {"Label4", "TLabel", {151, 439, 0, 0}, u"b"_s},
    {"Label5", "TLabel", {151, 487, 0, 0}, u"c"_s},
    {"Label6", "TLabel", {120, 592, 1, 1}, u""_s},
    {"Label7", "TLabel", {120, 632, 1, 1}, u""_s},
};

INSTANTIATE_TEST_SUITE_P(Layout, MainWindowControl, testing::ValuesIn(kControls), table::TagName());

// The names of `controls`, or "(none)" for one not there.
QStringList Names(std::initializer_list<const QObject*> controls) {
  QStringList names;
  for (const QObject* control : controls) names << (control ? control->objectName() : u"(none)"_s);
  return names;
}

// The first comparison proves that each field points at the control of its own name, the second
// that the surface's direct children come in that same order. Qt lists children as they were
// added, so an extra or a reordered control fails here.
TEST_F(MainWindow, CreatesTheControlsInLayoutOrderIntoTheirFields) {
  const QStringList fields =
      Names({form->Image1, form->Button1, form->Label1, form->Edit1, form->Edit2, form->Edit3,
             form->Label2, form->Label3, form->Label4, form->Label5, form->Label6, form->Label7});
  EXPECT_EQ(fields, QStringList({u"Image1"_s, u"Button1"_s, u"Label1"_s, u"Edit1"_s, u"Edit2"_s,
                                 u"Edit3"_s, u"Label2"_s, u"Label3"_s, u"Label4"_s, u"Label5"_s,
                                 u"Label6"_s, u"Label7"_s}));
  QStringList created;
  for (const QWidget* control : Controls()) created << control->objectName();
  EXPECT_EQ(created, fields);
}

struct LabelFont {
  table::Tag tag;  // the label's name
  const char* family;
  int pixel_height;
};

class MainWindowLabelFont : public MainWindow, public testing::WithParamInterface<LabelFont> {};

TEST_P(MainWindowLabelFont, IsTheLaidOutBoldFaceOnTheWindowsColour) {
  auto* label = form->findChild<TLabel*>(QString::fromLatin1(GetParam().tag.name()));
  ASSERT_NE(label, nullptr);
  // font() keeps the family that was asked for, installed or not; the face really drawn is a
  // matter for QFontInfo, in a later test.
  EXPECT_EQ(label->font().family(), QString::fromLatin1(GetParam().family));
  // pixelSize() is -1 for a font sized in points, so this also demands a size set in pixels.
  EXPECT_EQ(label->font().pixelSize(), GetParam().pixel_height);
  EXPECT_TRUE(label->font().bold());
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  EXPECT_FALSE(label->autoFillBackground());
}

const LabelFont kLabelFonts[] = {
    {"Label1", "Agency FB", 29},    {"Label2", "Agency FB", 27}, {"Label3", "Agency FB", 19},
    {"Label4", "Agency FB", 19},    {"Label5", "Agency FB", 19}, {"Label6", "Arial Narrow", 19},
    {"Label7", "Arial Narrow", 19},
};

INSTANTIATE_TEST_SUITE_P(Layout, MainWindowLabelFont, testing::ValuesIn(kLabelFonts),
                         table::TagName());

// Label6 and Label7 are left out: they have no text yet and are laid out at 1 x 1.
TEST_F(MainWindow, LabelsWithATextAreSizedToIt) {
  for (const TLabel* label :
       {form->Label1, form->Label2, form->Label3, form->Label4, form->Label5}) {
    ExpectSizedToItsText(*label);
  }
}

TEST_F(MainWindow, MissingFontsAreReplacedByNarrowFaces) {
  EXPECT_EQ(QFontInfo(form->Label1->font()).family(), u"Roboto Condensed"_s);
  EXPECT_EQ(QFontInfo(form->Label6->font()).family(), u"Liberation Sans Narrow"_s);
}

// Where `shown` first differs from `expected`, pixels only (a picture read
// from a file also carries its colour space); empty where it does not.
std::string FirstDifference(const QImage& shown, const QImage& expected) {
  // Sizes come first, because the loops run over the size of `shown` and would read outside a
  // smaller `expected`.
  if (shown.size() != expected.size()) {
    return "size " + testing::PrintToString(shown.size()) + ", not " +
           testing::PrintToString(expected.size());
  }
  for (int y = 0; y < shown.height(); ++y) {
    for (int x = 0; x < shown.width(); ++x) {
      if (shown.pixel(x, y) != expected.pixel(x, y)) {
        return "pixel " + testing::PrintToString(QPoint(x, y)) + " is " +
               testing::PrintToString(shown.pixelColor(x, y)) + ", not " +
               testing::PrintToString(expected.pixelColor(x, y));
      }
    }
  }
  return "";
}

TEST_F(MainWindow, PictureShowsItsTopRowsFromTheTopLeftCorner) {
  const QPixmap picture = form->Image1->pixmap();
  EXPECT_EQ(picture.size(), QSize(291, 244));
  const QImage shown = form->Image1->grab().toImage();
  // The picture is 244 rows high and the control 238, so the last 6 rows are cut off; a centred
  // picture would lose 3 at the top and differ. The copy takes the grab's format so that both
  // sides hold colours at the same precision.
  const QImage expected = picture.toImage().copy(0, 0, 291, 238).convertToFormat(shown.format());
  EXPECT_EQ(FirstDifference(shown, expected), "");
}

TEST_F(MainWindow, TabOrderStartsAtTheButtonAndRunsThroughTheEntries) {
  QStringList focused = Names({QApplication::focusWidget()});
  // Four presses pass the three entries and come back to the button, which shows that the order is
  // a closed ring.
  for (int tab = 0; tab < 4; ++tab) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    focused << Names({QApplication::focusWidget()});
  }
  EXPECT_EQ(focused, QStringList({u"Button1"_s, u"Edit1"_s, u"Edit2"_s, u"Edit3"_s, u"Button1"_s}));
}

TEST_F(MainWindow, EntriesAreNamedByTheirEdgeLabels) {
  const std::pair<TLabel*, TEdit*> pairs[] = {
      {form->Label3, form->Edit1}, {form->Label4, form->Edit2}, {form->Label5, form->Edit3}};
  for (const auto& [label, edit] : pairs) {
    EXPECT_EQ(Names({label->buddy()}), Names({edit}))
        << "the buddy of " << label->objectName().toStdString();
    EXPECT_EQ(edit->accessibleName(), label->text());
  }
}

TEST_F(MainWindow, TabbingIntoAnEntrySelectsAllOfIt) {
  form->Edit1->setText(u"123"_s);
  // The focus has to start on the button, from where one Tab leads into Edit1; setText alone
  // selects nothing.
  form->Button1->setFocus();
  QTest::keyClick(form->Button1, Qt::Key_Tab);
  EXPECT_EQ(form->Edit1->selectedText(), u"123"_s);
}

TEST_F(MainWindow, ResizingMovesNoControl) {
  const QRect before = InWindow(*form->Label2);
  const QRect button = InWindow(*form->Button1);
  form->resize(900, 900);
  QApplication::processEvents();
  EXPECT_EQ(InWindow(*form->Label2), before);
  EXPECT_EQ(InWindow(*form->Button1), button);
}

TEST_F(MainWindow, EscapeAnywhereDoesNothing) {
  // The edges are filled in but not calculated, so an Escape that pressed the button would put a
  // caption into Label6.
  EnterEdges(u"2"_s, u"3"_s, u"4"_s);
  for (QWidget* control : std::initializer_list<QWidget*>{form->Edit1, form->Button1}) {
    control->setFocus();
    QTest::keyClick(control, Qt::Key_Escape);
  }
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->Label6->text(), u""_s);
}

}  // namespace
