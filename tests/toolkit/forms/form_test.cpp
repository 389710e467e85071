#include "toolkit/forms/form.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QScreen>
#include <QTest>

#include "next_report.h"
#include "qt_printers.h"
#include "test_forms.h"

using namespace Qt::StringLiterals;

namespace {

// Who sent each click the form's handlers had, by name.
QStringList Senders(const TClickForm& form) {
  QStringList names;
  for (const QObject* sender : form.senders) names << sender->objectName();
  return names;
}

TEST(Form, StoresEachControlInItsFieldAndBindsItsClicks) {
  const auto form = TForm::Create<TClickForm>();
  ASSERT_NE(form->Button1, nullptr);
  ASSERT_NE(form->Label1, nullptr);
  EXPECT_EQ(form->Button1->objectName(), u"Button1"_s);
  EXPECT_EQ(form->Label1->objectName(), u"Label1"_s);
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  QTest::mouseClick(form->Label1, Qt::LeftButton, {}, QPoint(1, 1));
  EXPECT_EQ(Senders(*form), QStringList({u"Button1"_s, u"Label1"_s}));
}

TEST(Form, AnErrorFromAHandlerGoesToTheReportAndTheFormGoesOn) {
  const auto form = TForm::Create<TClickForm>();
  form->fail = true;
  {
    NextReport report;
    QTest::mouseClick(form->Button1, Qt::LeftButton);
    ASSERT_TRUE(report.shown);
    EXPECT_EQ(report.text,
              u"Button1Click failed.\n\nPress OK to ignore and risk data corruption.\nPress Cancel "
              u"to kill the program."_s);
  }
  form->fail = false;
  QTest::mouseClick(form->Button1, Qt::LeftButton);
  EXPECT_EQ(Senders(*form), QStringList({u"Button1"_s, u"Button1"_s}));
}

TEST(Form, ReleasingTheMouseOutsideALabelIsNoClick) {
  const auto form = TForm::Create<TClickForm>();
  QTest::mousePress(form->Label1, Qt::LeftButton, {}, QPoint(1, 1));
  QTest::mouseRelease(form->Label1, Qt::LeftButton, {}, QPoint(-5, -5));
  EXPECT_EQ(Senders(*form), QStringList());
}

template <class Form>
std::string CreationError() {
  try {
    TForm::Create<Form>();
  } catch (const Exception& error) {
    return error.Message();
  }
  return "created";
}

TEST(Form, RefusesALayoutThatDoesNotFitItsClass) {
  EXPECT_EQ(CreationError<TMissingControlForm>(),
            "TMissingControlForm.Button2 is not in the layout description");
  EXPECT_EQ(CreationError<TWrongKindForm>(), "TWrongKindForm.Button1 is a TButton, not a TEdit");
  EXPECT_EQ(CreationError<TNotAControlForm>(), "TNotAControlForm.Button1 is not a control");
  EXPECT_EQ(CreationError<TUnknownHandlerForm>(),
            "Button1.OnClick: TUnknownHandlerForm has no handler Button9Click");
  EXPECT_EQ(CreationError<TUnclickableForm>(), "Edit1.OnClick: the control has no click event");
}

// Qt Designer's editor shows a form inside a window of its own: there the form
// stays where Designer puts it, even below the screen's edge, and keeps the
// layout's Left and Top for its window, which Designer writes back.
TEST(Form, InsideAnotherWidgetStaysWhereItIsPutAndKeepsLeftAndTop) {
  QWidget editor;
  editor.resize(800, 1400);
  TBareForm form;
  form.setParent(&editor);
  form.setGeometry(10, 1000, 300, 300);
  form.SetLeft(1220);
  form.SetTop(178);
  editor.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
  EXPECT_EQ(form.pos(), QPoint(10, 1000));
  EXPECT_EQ(form.Left(), 1220);
  EXPECT_EQ(form.Top(), 178);
}

// A form of no layout has no controls to make room for: it is shown at the
// size it is given, even none at all.
TEST(Form, WithoutALayoutIsShownAtTheSizeItIsGiven) {
  for (const QSize size : {QSize(300, 200), QSize(0, 100)}) {
    TBareForm form;
    form.resize(size);
    form.show();
    EXPECT_EQ(form.size(), size);
  }
}

// A form widens only for a control that would reach past its edge: one that
// just fits leaves it, even where the user has moved it partly off the screen.
TEST(Form, ForAControlThatJustFitsStaysWhereTheUserPutIt) {
  TBareForm form;
  form.setGeometry(100, 100, 300, 200);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  const QRect screen = form.screen()->availableGeometry();
  const QPoint partly_off(100, screen.bottom() - 100);
  // The first move places the form in its frame, as a window manager's
  // framing does; the user's comes after.
  form.move(screen.topLeft());
  form.move(partly_off);
  ASSERT_EQ(form.pos(), partly_off);
  QLabel control(&form);
  control.setGeometry(8, 8, 300 - 8 - 8, 20);
  form.ShowWhole(control);
  EXPECT_EQ(form.pos(), partly_off);
  EXPECT_EQ(form.width(), 300);
}

}  // namespace
