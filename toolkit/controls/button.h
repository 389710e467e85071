#pragma once

#include <QPushButton>

#include "toolkit/controls/event.h"

// A push button. While it has the focus, Enter presses it as Space does, so it
// acts as the window's default button only then.
// Qt's `default` property, which Qt Designer offers, does nothing here: only a
// dialog has a default button.
class TButton : public QPushButton, public Clickable {
  Q_OBJECT

 public:
  explicit TButton(QWidget* parent = nullptr);
};
