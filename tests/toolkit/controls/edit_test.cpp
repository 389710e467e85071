#include "toolkit/controls/edit.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QMimeData>
#include <QTest>
#include <QTimer>

#include "qt_printers.h"
#include "table.h"

using namespace Qt::StringLiterals;

namespace {

using table::PrintTo;

// An entry holding text beside a button that has the focus.
class Entry : public testing::Test {
 protected:
  void SetUp() override {
    window.resize(200, 100);
    edit->setGeometry(10, 10, 100, 23);
    edit->setText(u"12345"_s);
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
  EXPECT_EQ(edit->selectedText(), u""_s);
  QTest::mouseRelease(edit, Qt::LeftButton, {}, QPoint(5, 10));
  EXPECT_EQ(edit->selectedText(), u"12345"_s);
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
    EXPECT_EQ(edit->selectedText(), u""_s) << button;
  }
}

TEST_F(Entry, LaterClicksOnlyPlaceTheCaret) {
  Click();
  Click();
  EXPECT_EQ(edit->selectedText(), u""_s);
}

// The focus may go before the button is released, to a box that pops up or
// by a shortcut: that release selects nothing, and the next click that gives
// the focus selects all again.
TEST_F(Entry, LeavingTheEntryStartsAfresh) {
  QTest::mousePress(edit, Qt::LeftButton, {}, QPoint(5, 10));
  other->setFocus(Qt::ShortcutFocusReason);
  QTest::mouseRelease(edit, Qt::LeftButton, {}, QPoint(5, 10));
  EXPECT_EQ(edit->selectedText(), u""_s);
  Click();
  EXPECT_EQ(edit->selectedText(), u"12345"_s);
}

// All of it, also where the program left a part selected, which Qt's own
// entry would keep.
TEST_F(Entry, KeyboardFocusSelectsAll) {
  for (const Qt::FocusReason reason :
       {Qt::TabFocusReason, Qt::BacktabFocusReason, Qt::ShortcutFocusReason}) {
    for (const bool part_selected : {false, true}) {
      other->setFocus();
      if (part_selected) edit->setSelection(1, 2);
      edit->setFocus(reason);
      EXPECT_EQ(edit->selectedText(), u"12345"_s)
          << reason << (part_selected ? ", a part selected before" : "");
    }
  }
}

// The entry a window gives the focus as it opens has had no focusing click:
// the first click in it, as every later one, only places the caret.
TEST_F(Entry, TheOneFocusedAsItsWindowOpensTakesAClickToPlaceTheCaret) {
  QWidget opened;
  auto* first = new TEdit(&opened);
  first->setGeometry(10, 10, 100, 23);
  first->setText(u"12345"_s);
  opened.show();
  opened.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&opened));
  ASSERT_TRUE(first->hasFocus()) << "the window gave its entry no focus";
  QTest::mouseClick(first, Qt::LeftButton, {}, QPoint(5, 10));
  EXPECT_EQ(first->selectedText(), u""_s);
}

// Far beyond any whole number, so the limit changes no calculation; a longer
// paste is cut at it, as Qt does, and the entry holds what fitted.
TEST_F(Entry, HoldsAnyTextUpToQtsDefaultLengthAndCutsALongerPaste) {
  constexpr int kLimit = 32'767;
  edit->setText(u"kváder <b>"_s);
  EXPECT_EQ(edit->Text(), "kváder <b>");
  const QString pasted = QString(kLimit, u'7') + QString(10'000'000, u'8');
  QGuiApplication::clipboard()->setText(pasted);
  edit->clear();
  edit->paste();
  EXPECT_EQ(edit->text(), pasted.first(kLimit));
  edit->setText(pasted);
  EXPECT_EQ(edit->text(), pasted.first(kLimit));
  QGuiApplication::clipboard()->clear();
}

// Ways text reaches an entry, from the user, the program or an accessibility
// client, each ending with `text` in it unless a NUL was left out.
struct Arrival {
  table::Tag tag;
  void (*bring)(TEdit& edit, const QString& text);
};

void Drop(TEdit& edit, const QString& text) {
  QMimeData data;
  data.setText(text);
  QDragEnterEvent enter(QPoint(5, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(&edit, &enter);
  QDropEvent drop(QPointF(5, 10), Qt::CopyAction, &data, Qt::LeftButton, {});
  QApplication::sendEvent(&edit, &drop);
}

void PasteWithTheKeyboard(TEdit& edit, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
  QGuiApplication::clipboard()->clear();
}

void CommitByAnInputMethod(TEdit& edit, const QString& text) {
  QInputMethodEvent commit;
  commit.setCommitString(text);
  QApplication::sendEvent(&edit, &commit);
}

// As the context menu's Paste does, once the entry has the focus.
void FocusThenInsert(TEdit& edit, const QString& text) {
  edit.window()->show();
  edit.window()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(edit.window()));
  edit.setFocus();
  edit.insert(text);
}

// As a middle click pastes the selection, where the window is not active.
void PressThenInsert(TEdit& edit, const QString& text) {
  QTest::mousePress(&edit, Qt::MiddleButton, {}, QPoint(5, 10));
  edit.insert(text);
}

// As a screen reader or another assistive tool sets an entry's value.
void SetByAnAccessibilityClient(TEdit& edit, const QString& text) {
  QAccessibleInterface* entry = QAccessible::queryAccessibleInterface(&edit);
  ASSERT_NE(entry, nullptr);
  entry->setText(QAccessible::Value, text);
}

void SetByTheProgram(TEdit& edit, const QString& text) { edit.setText(text); }

class NulInAnEntry : public testing::TestWithParam<Arrival> {};

TEST_P(NulInAnEntry, IsLeftOutWhoeverBringsIt) {
  QWidget window;
  TEdit* edit = new TEdit(&window);
  GetParam().bring(*edit, QString::fromUtf8("7\0abc", 5));
  EXPECT_EQ(edit->text(), u"7abc"_s);
}

const Arrival kArrivals[] = {
    {"dropped", Drop},
    {"pasted_with_the_keyboard", PasteWithTheKeyboard},
    {"committed_by_an_input_method", CommitByAnInputMethod},
    {"inserted_once_focused", FocusThenInsert},
    {"inserted_after_a_press", PressThenInsert},
    {"set_by_an_accessibility_client", SetByAnAccessibilityClient},
    {"set_by_the_program", SetByTheProgram},
};

INSTANTIATE_TEST_SUITE_P(Arrivals, NulInAnEntry, testing::ValuesIn(kArrivals), table::TagName());

// Also where the caret was, with text on both sides.
TEST_F(Entry, LeavesOutAPastedNulWithTheCaretAfterWhatWasPasted) {
  edit->setFocus();
  edit->setCursorPosition(2);
  PasteWithTheKeyboard(*edit, QString::fromUtf8("7\0ab", 4));
  EXPECT_EQ(edit->text(), u"127ab345"_s);
  EXPECT_EQ(edit->cursorPosition(), 5);
}

}  // namespace
