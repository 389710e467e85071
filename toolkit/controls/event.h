#pragma once

#include <exception>
#include <functional>

class QObject;

// A handler of a control's event; it receives the control that sent it.
using TNotifyEvent = std::function<void(QObject* Sender)>;

// Where an error that escapes an event handler goes. Set once, by whatever
// runs the controls; without it such an error ends the program. Returns the
// handler it replaces.
using EventErrorHandler = std::function<void(std::exception_ptr)>;
EventErrorHandler SetEventErrorHandler(EventErrorHandler handler);

// Mixed into controls that can be clicked. The click is delivered here, in the
// toolkit's own code, so that an error a handler raises is caught before it
// could unwind through Qt's frames, and goes to the event error handler.
class Clickable {
 public:
  virtual ~Clickable() = default;

  TNotifyEvent OnClick;

 protected:
  void Click(QObject* sender);
};
