#include "toolkit/designer/designer_widgets.h"

#include "toolkit/controls/button.h"
#include "toolkit/controls/edit.h"
#include "toolkit/controls/image.h"
#include "toolkit/controls/label.h"
#include "toolkit/designer/designer_widget.h"
#include "toolkit/forms/form.h"

namespace {

// A form made in Designer rather than from a layout of its own: Designer
// reads and writes the layout itself. It keeps TForm's class, which is what
// Designer writes into the file.
class DesignedForm : public TForm {
 public:
  explicit DesignedForm(QWidget* parent) { setParent(parent); }
};

// What Designer writes for a new control of class `class_name` named `name`,
// with its `geometry` and further `properties`, each as Designer's XML.
QString ControlXml(const QString& class_name, const QString& name, const QString& geometry,
                   const QString& properties = {}) {
  return QStringLiteral(R"(<ui language="c++"><widget class="%1" name="%2">%3%4</widget></ui>)")
      .arg(class_name, name, geometry, properties);
}

// A new control's size; Designer puts it where it is dropped.
QString Geometry(int width, int height) {
  return QStringLiteral(
             "<property name=\"geometry\"><rect><x>0</x><y>0</y><width>%1</width>"
             "<height>%2</height></rect></property>")
      .arg(width)
      .arg(height);
}

QString StringProperty(const QString& name, const QString& value) {
  return QStringLiteral("<property name=\"%1\"><string>%2</string></property>").arg(name, value);
}

template <class Control>
QWidget* Create(QWidget* parent) {
  return new Control(parent);
}

}  // namespace

QList<QDesignerCustomWidgetInterface*> DesignerWidgets(QObject* parent) {
  const QList<DesignerWidget::Class> classes = {
      {QStringLiteral("TForm"), QStringLiteral("toolkit/forms/form.h"),
       QStringLiteral("A window whose controls are read from its layout"), true,
       ControlXml(QStringLiteral("TForm"), QStringLiteral("Form1"), Geometry(432, 320),
                  StringProperty(QStringLiteral("windowTitle"), QStringLiteral("Form1"))),
       Create<DesignedForm>},
      {QStringLiteral("TLabel"), QStringLiteral("toolkit/controls/label.h"),
       QStringLiteral("A single-line label as wide as its text"), false,
       ControlXml(QStringLiteral("TLabel"), QStringLiteral("Label1"), Geometry(37, 16),
                  StringProperty(QStringLiteral("Caption"), QStringLiteral("Label1"))),
       Create<TLabel>},
      {QStringLiteral("TButton"), QStringLiteral("toolkit/controls/button.h"),
       QStringLiteral("A push button"), false,
       ControlXml(QStringLiteral("TButton"), QStringLiteral("Button1"), Geometry(75, 25),
                  StringProperty(QStringLiteral("text"), QStringLiteral("Button1"))),
       Create<TButton>},
      {QStringLiteral("TEdit"), QStringLiteral("toolkit/controls/edit.h"),
       QStringLiteral("A single-line entry"), false,
       ControlXml(QStringLiteral("TEdit"), QStringLiteral("Edit1"), Geometry(121, 23)),
       Create<TEdit>},
      {QStringLiteral("TImage"), QStringLiteral("toolkit/controls/image.h"),
       QStringLiteral("A picture at its natural size"), false,
       ControlXml(QStringLiteral("TImage"), QStringLiteral("Image1"), Geometry(105, 105)),
       Create<TImage>},
  };
  QList<QDesignerCustomWidgetInterface*> widgets;
  for (const DesignerWidget::Class& widget_class : classes) {
    widgets.append(new DesignerWidget(widget_class, parent));
  }
  return widgets;
}
