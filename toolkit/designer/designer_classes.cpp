#include "toolkit/designer/designer_classes.h"

#include <map>

#include "toolkit/designer/designer_class.h"
#include "toolkit/forms/control_classes.h"
#include "toolkit/forms/form.h"

using namespace Qt::StringLiterals;

namespace {

// A form made in Designer rather than from a layout of its own: Designer
// reads and writes the layout itself. It keeps TForm's class, which is what
// Designer writes into the file.
class DesignedForm : public TForm {
 public:
  explicit DesignedForm(QWidget* parent) { setParent(parent); }
};

QWidget* CreateForm(QWidget* parent) { return new DesignedForm(parent); }

// What Designer says of a class, and the properties a new one starts with.
// Without a size a new one takes the size it asks for.
struct Offered {
  QString tool_tip;
  QString properties;
};

QString Size(int width, int height) {
  return u"<property name=\"geometry\"><rect><x>0</x><y>0</y><width>%1</width>"
         u"<height>%2</height></rect></property>"_s.arg(width)
             .arg(height);
}

QString StringProperty(const QString& name, const QString& value) {
  return u"<property name=\"%1\"><string>%2</string></property>"_s.arg(name, value);
}

// A new control's name is its class's without the T, numbered, as a layout
// names its controls; Designer numbers the next ones itself.
QString DomXml(const QString& class_name, const QString& properties) {
  return u"<ui language=\"c++\"><widget class=\"%1\" name=\"%2\">%3</widget></ui>"_s.arg(
      class_name, class_name.sliced(1) + u'1', properties);
}

const std::map<QString, Offered>& OfferedControls() {
  static const std::map<QString, Offered> kOffered = {
      {u"TButton"_s, {u"A push button"_s, StringProperty(u"text"_s, u"Button1"_s)}},
      {u"TEdit"_s, {u"A single-line entry"_s, {}}},
      // Empty, a picture would ask for no room at all.
      {u"TImage"_s, {u"A picture at its natural size"_s, Size(105, 105)}},
      {u"TLabel"_s,
       {u"A single-line label as wide as its text"_s, StringProperty(u"Caption"_s, u"Label1"_s)}},
  };
  return kOffered;
}

}  // namespace

QList<QDesignerCustomWidgetInterface*> DesignerClasses(QObject* parent) {
  QList<QDesignerCustomWidgetInterface*> classes = {new DesignerClass(
      {u"TForm"_s, u"toolkit/forms/form.h"_s, u"A window whose controls its layout gives"_s, true,
       DomXml(u"TForm"_s, Size(432, 320) + StringProperty(u"windowTitle"_s, u"Form1"_s)),
       CreateForm},
      parent)};
  for (const ControlClass& control : ControlClasses()) {
    const auto offered = OfferedControls().find(control.name);
    const Offered defaults = offered != OfferedControls().end() ? offered->second : Offered{};
    classes.append(new DesignerClass({control.name, control.header, defaults.tool_tip, false,
                                      DomXml(control.name, defaults.properties), control.create},
                                     parent));
  }
  return classes;
}
