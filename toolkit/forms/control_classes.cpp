/*
 * Holds one table pairing each control's class name with its header and a function that makes it.
 */
#include "toolkit/forms/control_classes.h"

#include "toolkit/controls/button.h"
#include "toolkit/controls/edit.h"
#include "toolkit/controls/image.h"
#include "toolkit/controls/label.h"

namespace {

// A constructor's address cannot be taken; each instantiation gives the table a plain function
// pointer instead.
template <class Control>
QWidget* Create(QWidget* parent) {
  return new Control(parent);
}

}  // namespace

std::span<const ControlClass> ControlClasses() {
  // Static, because the returned span only points at the array.
  static const ControlClass kClasses[] = {
      {QStringLiteral("TButton"), QStringLiteral("toolkit/controls/button.h"), Create<TButton>},
      {QStringLiteral("TEdit"), QStringLiteral("toolkit/controls/edit.h"), Create<TEdit>},
      {QStringLiteral("TImage"), QStringLiteral("toolkit/controls/image.h"), Create<TImage>},
      {QStringLiteral("TLabel"), QStringLiteral("toolkit/controls/label.h"), Create<TLabel>},
  };
  return kClasses;
}
