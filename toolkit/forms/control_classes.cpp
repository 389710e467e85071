/*
 * Ties each control's class name to its header and a function that makes it.
 */
#include "toolkit/forms/control_classes.h"

#include "toolkit/controls/button.h"
#include "toolkit/controls/edit.h"
#include "toolkit/controls/image.h"
#include "toolkit/controls/label.h"

using namespace Qt::StringLiterals;

namespace {

// A constructor has no address to store, so the table points at instances of this.
template <class Control>
QWidget* Create(QWidget* parent) {
  return new Control(parent);
}

}  // namespace

std::span<const ControlClass> ControlClasses() {
  // Static, because the returned span only points into the array.
  static const ControlClass kClasses[] = {
      {u"TButton"_s, u"toolkit/controls/button.h"_s, Create<TButton>},
      {u"TEdit"_s, u"toolkit/controls/edit.h"_s, Create<TEdit>},
      {u"TImage"_s, u"toolkit/controls/image.h"_s, Create<TImage>},
      {u"TLabel"_s, u"toolkit/controls/label.h"_s, Create<TLabel>},
  };
  return kClasses;
}
