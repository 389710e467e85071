#include "toolkit/controls/event.h"

#include <utility>

namespace {

EventErrorHandler& Handler() {
  static EventErrorHandler handler;
  return handler;
}

}  // namespace

EventErrorHandler SetEventErrorHandler(EventErrorHandler handler) {
  return std::exchange(Handler(), std::move(handler));
}

void Clickable::Click(QObject* sender) {
  if (!OnClick) return;
  try {
    OnClick(sender);
  } catch (...) {
    // A copy, which lives on should the handler replace itself.
    const EventErrorHandler handler = Handler();
    // Still inside the handler of the error, so that with no one to hand it
    // to, terminating names the error rather than ending without a word.
    if (!handler) std::terminate();
    handler(std::current_exception());
  }
}
