#include "toolkit/controls/edit.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include "qt_printers.h"

namespace {

// An entry holding text beside a button that has the focus.
class Entry : public testing::Test {
 protected:
  void SetUp() override {
    window.resize(200, 100);
    edit->setGeometry(10, 10, 100, 23);
    edit->setText("12345");
    other->setGeometry(10, 50, 100, 23);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    other->setFocus();
  }

  void Click() { QTest::mouseClick(edit, Qt::LeftButton, {}, QPoint(5, 10)); }

  QWidget window;
  TEdit* edit = new TEdit(&window);
  TEdit* other = new TEdit(&window);
};

TEST_F(Entry, TheClickThatGivesTheFocusSelectsAllOnRelease) {
  QTest::mousePress(edit, Qt::LeftButton, {}, QPoint(5, 10));
  EXPECT_EQ(edit->selectedText(), "");
  QTest::mouseRelease(edit, Qt::LeftButton, {}, QPoint(5, 10));
  EXPECT_EQ(edit->selectedText(), "12345");
}

TEST_F(Entry, OnlyALeftClickSelectsAllOnRelease) {
  for (const Qt::MouseButton button : {Qt::MiddleButton, Qt::RightButton}) {
    other->setFocus();
    // A right press opens the entry's context menu, which takes the release.
    QTimer::singleShot(0, [] {
      if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    });
    QTest::mousePress(edit, button, {}, QPoint(5, 10));
    QTest::mouseRelease(edit, button, {}, QPoint(5, 10));
    EXPECT_EQ(edit->selectedText(), "") << button;
  }
}

TEST_F(Entry, LaterClicksOnlyPlaceTheCaret) {
  Click();
  Click();
  EXPECT_EQ(edit->selectedText(), "");
}

TEST_F(Entry, LeavingTheEntryStartsAfresh) {
  Click();
  Click();
  other->setFocus(Qt::TabFocusReason);
  Click();
  EXPECT_EQ(edit->selectedText(), "12345");
}

TEST_F(Entry, KeyboardFocusSelectsAll) {
  for (const Qt::FocusReason reason : {Qt::TabFocusReason, Qt::BacktabFocusReason}) {
    other->setFocus();
    edit->setFocus(reason);
    EXPECT_EQ(edit->selectedText(), "12345") << reason;
  }
}

// Far beyond any whole number, so the limit changes no calculation; a longer
// paste is cut at it, as Qt does, and the entry holds what fitted.
TEST_F(Entry, HoldsAnyTextUpToQtsDefaultLengthAndCutsALongerPaste) {
  constexpr int kLimit = 32'767;
  edit->setText("kváder <b>");
  EXPECT_EQ(edit->Text(), "kváder <b>");
  const QString pasted = QString(kLimit, '7') + QString(10'000'000, '8');
  QGuiApplication::clipboard()->setText(pasted);
  edit->clear();
  edit->paste();
  EXPECT_EQ(edit->text(), pasted.first(kLimit));
  edit->setText(pasted);
  EXPECT_EQ(edit->text(), pasted.first(kLimit));
  QGuiApplication::clipboard()->clear();
}

// A drop brings text to an entry that has never had the focus.
TEST(EntryDrop, ANulDroppedOnAnEntryIsLeftOut) {
  TEdit edit;
  QMimeData data;
  data.setText(QString::fromUtf8("7\0abc", 5));
  const QPointF at(5, 10);
  QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(&edit, &enter);
  QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(&edit, &drop);
  EXPECT_EQ(edit.text(), "7abc");
}

}  // namespace
