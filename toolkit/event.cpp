/*
 * Calls OnClick if set, passing anything it throws to Application's HandleException.
 */
#include "toolkit/event.h"

#include <exception>

#include "toolkit/application.h"

void Clickable::Click(QObject* sender) {
  if (!OnClick) return;
  try {
    OnClick(sender);
  } catch (...) {
    Application.HandleException(std::current_exception());
  }
}
