#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "label_ink.h"
#include "main_window_fixture.h"
#include "next_report.h"
#include "table.h"

namespace {

using table::PrintTo;

TEST_F(MainWindow, IsPlacedSizedAndColouredAsLaidOut) {
  EXPECT_EQ(form->objectName(), "Form1");
  EXPECT_EQ(form->windowTitle(), "Form1");
  EXPECT_EQ(form->pos(), QPoint(1220, 178));
  EXPECT_EQ(form->size(), QSize(432, 678));
  EXPECT_EQ(form->grab().toImage().pixelColor(4, 660), QColor(187, 221, 255));
  const Qt::WindowFlags flags = form->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
}

struct Control {
  const char* tag;  // the control's name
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
  auto* control = form->findChild<QWidget*>(expected.tag);
  ASSERT_NE(control, nullptr);
  EXPECT_STREQ(control->metaObject()->className(), expected.kind);
  EXPECT_EQ(control->pos(), expected.geometry.topLeft());
  if (!expected.geometry.size().isEmpty()) {
    EXPECT_EQ(control->size(), expected.geometry.size());
  }
  if (!qobject_cast<TImage*>(control)) {
    EXPECT_EQ(TextOf(control), expected.text);
  }
}

const Control kControls[] = {
    {"Image1", "TImage", {72, 64, 291, 238}, ""},
    {"Button1", "TButton", {168, 536, 80, 25}, "Vypočítaj"},
    {"Label1", "TLabel", {120, 8, 0, 0}, "Objem a obsah kvádra"},
    {"Edit1", "TEdit", {168, 392, 80, 23}, ""},
    {"Edit2", "TEdit", {168, 440, 80, 23}, ""},
    {"Edit3", "TEdit", {168, 488, 80, 23}, ""},
    {"Label2", "TLabel", {8, 336, 0, 0}, "Zadajte hodnoty : "},
    {"Label3", "TLabel", {151, 391, 0, 0}, "a"},
    {"Label4", "TLabel", {151, 439, 0, 0}, "b"},
    {"Label5", "TLabel", {151, 487, 0, 0}, "c"},
    {"Label6", "TLabel", {120, 592, 1, 1}, ""},
    {"Label7", "TLabel", {120, 632, 1, 1}, ""},
};

INSTANTIATE_TEST_SUITE_P(Layout, MainWindowControl, testing::ValuesIn(kControls),
                         testing::PrintToStringParamName());

TEST_F(MainWindow, CreatesTheControlsInLayoutOrderIntoTheirFields) {
  const QWidget* fields[] = {form->Image1, form->Button1, form->Label1, form->Edit1,
                             form->Edit2,  form->Edit3,   form->Label2, form->Label3,
                             form->Label4, form->Label5,  form->Label6, form->Label7};
  const QObjectList children = form->children();
  std::vector<const QObject*> controls;
  for (const QObject* child : children) {
    if (child->isWidgetType()) controls.push_back(child);
  }
  ASSERT_EQ(controls.size(), std::size(fields));
  for (std::size_t i = 0; i < controls.size(); ++i) EXPECT_EQ(controls[i], fields[i]) << i;
}

struct LabelFont {
  const char* tag;  // the label's name
  const char* family;
  int pixel_height;
};

class MainWindowLabelFont : public MainWindow, public testing::WithParamInterface<LabelFont> {};

TEST_P(MainWindowLabelFont, IsTheLaidOutBoldFaceOnTheWindowsColour) {
  auto* label = form->findChild<TLabel*>(GetParam().tag);
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->font().family(), GetParam().family);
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
                         testing::PrintToStringParamName());

TEST_F(MainWindow, LabelsWithATextAreSizedToIt) {
  for (const TLabel* label :
       {form->Label1, form->Label2, form->Label3, form->Label4, form->Label5}) {
    ExpectSizedToItsText(*label);
  }
}

TEST_F(MainWindow, MissingFontsAreReplacedByNarrowFaces) {
  EXPECT_EQ(QFontInfo(form->Label1->font()).family(), "Roboto Condensed");
  EXPECT_EQ(QFontInfo(form->Label6->font()).family(), "Liberation Sans Narrow");
}

// Pixels only: a picture read from a file also carries its colour space.
bool SamePixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return false;
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (a.pixel(x, y) != b.pixel(x, y)) return false;
    }
  }
  return true;
}

TEST_F(MainWindow, PictureShowsItsTopRowsFromTheTopLeftCorner) {
  const QPixmap picture = form->Image1->pixmap();
  EXPECT_EQ(picture.size(), QSize(291, 244));
  const QImage shown = form->Image1->grab().toImage();
  const QImage expected = picture.toImage().copy(0, 0, 291, 238).convertToFormat(shown.format());
  EXPECT_TRUE(SamePixels(shown, expected));
}

TEST_F(MainWindow, TabOrderStartsAtTheButtonAndRunsThroughTheEntries) {
  EXPECT_EQ(QApplication::focusWidget(), form->Button1);
  const QWidget* order[] = {form->Edit1, form->Edit2, form->Edit3, form->Button1};
  for (const QWidget* next : order) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
  }
}

TEST_F(MainWindow, EntriesAreNamedByTheirEdgeLabels) {
  const std::pair<TLabel*, TEdit*> pairs[] = {
      {form->Label3, form->Edit1}, {form->Label4, form->Edit2}, {form->Label5, form->Edit3}};
  for (const auto& [label, edit] : pairs) {
    EXPECT_EQ(label->buddy(), edit);
    EXPECT_EQ(edit->accessibleName(), label->text());
  }
}

TEST_F(MainWindow, TabbingIntoAnEntrySelectsAllOfIt) {
  form->Edit1->setText("123");
  form->Button1->setFocus();
  QTest::keyClick(form->Button1, Qt::Key_Tab);
  EXPECT_EQ(form->Edit1->selectedText(), "123");
}

TEST_F(MainWindow, ResizingMovesNoControl) {
  const QRect before = form->Label2->geometry();
  const QRect button = form->Button1->geometry();
  form->resize(900, 900);
  QApplication::processEvents();
  EXPECT_EQ(form->Label2->geometry(), before);
  EXPECT_EQ(form->Button1->geometry(), button);
}

TEST_F(MainWindow, EscapeAnywhereDoesNothing) {
  EnterEdges("2", "3", "4");
  for (QWidget* control : std::initializer_list<QWidget*>{form->Edit1, form->Button1}) {
    control->setFocus();
    QTest::keyClick(control, Qt::Key_Escape);
  }
  EXPECT_TRUE(form->isVisible());
  EXPECT_EQ(form->Label6->text(), "");
}

}  // namespace
