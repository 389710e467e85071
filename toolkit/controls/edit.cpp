#include "toolkit/controls/edit.h"

#include <QFocusEvent>
#include <QMouseEvent>
#include <QValidator>

namespace {

// An entry's text never holds a NUL, as a native entry's cannot: a pasted one
// would show as a blank while whatever reads the text stopped at it, so a
// visibly wrong "7 abc" would count as 7. Dropped, the rest stays in view.
class WithoutNul : public QValidator {
 public:
  using QValidator::QValidator;

  State validate(QString& input, int& position) const override {
    position -= static_cast<int>(input.left(position).count(QChar(u'\0')));
    input.remove(QChar(u'\0'));
    return Acceptable;
  }
};

}  // namespace

// Qt's own limit on the length stays: every whole number the calculation takes
// is far shorter, and without it a pasted megabyte would be laid out again at
// every blink of the caret.
TEdit::TEdit(QWidget* parent) : QLineEdit(parent) { setValidator(new WithoutNul(this)); }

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
