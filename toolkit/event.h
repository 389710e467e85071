#pragma once

#include <functional>

class QObject;

// A handler of a control's event; it receives the control that sent it.
using TNotifyEvent = std::function<void(QObject* Sender)>;

// Mixed into controls that can be clicked. The click is delivered here, in the
// toolkit's own code, so that an error a handler raises is caught before it
// could unwind through Qt's frames, and goes to the application's error report.
class Clickable {
 public:
  virtual ~Clickable() = default;

  TNotifyEvent OnClick;

 protected:
  void Click(QObject* sender);
};
