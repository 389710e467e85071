#include "toolkit/edit.h"

#include <QFocusEvent>
#include <QMouseEvent>

// Qt's own limit on the length stays: every whole number the calculation takes
// is far shorter, and without it a pasted megabyte would be laid out again at
// every blink of the caret.
TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {}

std::string TEdit::Text() const { return text().toStdString(); }

void TEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  switch (event->reason()) {
    case Qt::MouseFocusReason:
      // Selecting now would be undone by the press that placed the caret.
      select_all_on_release_ = true;
      break;
    case Qt::TabFocusReason:
    case Qt::BacktabFocusReason:
    case Qt::ShortcutFocusReason:
      selectAll();
      break;
    default:
      break;
  }
}

void TEdit::focusOutEvent(QFocusEvent* event) {
  select_all_on_release_ = false;
  QLineEdit::focusOutEvent(event);
}

void TEdit::mouseReleaseEvent(QMouseEvent* event) {
  QLineEdit::mouseReleaseEvent(event);
  if (select_all_on_release_) {
    // Only the release that ends the focusing click counts, and only a left one.
    select_all_on_release_ = false;
    if (event->button() == Qt::LeftButton) selectAll();
  }
}
