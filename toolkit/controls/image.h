#pragma once

#include <QLabel>

// A picture shown at its natural size from the top-left corner; whatever does
// not fit the control is cut off.
class TImage : public QLabel {
  Q_OBJECT

 public:
  explicit TImage(QWidget* parent = nullptr);
};
