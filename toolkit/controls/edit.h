#pragma once

#include <QLineEdit>
#include <string>

// A single-line entry that takes any text but a NUL, whoever gives it the text:
// the user, the program or an accessibility client. Its whole text is selected
// when it gains the focus by keyboard, or by a click once the mouse button is
// released.
class TEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TEdit(QWidget* parent = nullptr);

  // The text as typed, in UTF-8.
  std::string Text() const;

 protected:
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  bool select_all_on_release_ = false;
};
