#include "toolkit/controls/button.h"

TButton::TButton(QWidget* parent) : QPushButton(parent) {
  // Outside a dialog Qt only lets an auto-default button take Enter, and only
  // while it has the focus: exactly the behaviour wanted.
  setAutoDefault(true);
  connect(this, &QPushButton::clicked, this, [this] { Click(this); });
}
