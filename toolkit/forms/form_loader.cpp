#include "toolkit/forms/form_loader.h"

#include <QLabel>
#include <utility>
#include <vector>

#include "toolkit/controls/button.h"
#include "toolkit/controls/edit.h"
#include "toolkit/controls/image.h"
#include "toolkit/controls/label.h"
#include "toolkit/forms/form.h"
#include "toolkit/forms/layout_reader.h"
#include "toolkit/forms/layout_values.h"

namespace {

class FormLoader {
 public:
  FormLoader(TForm& form, QIODevice& description) : form_(form), reader_(description) {}

  void Load() {
    if (!reader_.NextChild() || reader_.xml().name() != u"ui") {
      reader_.Fail("the description does not begin with <ui>");
    }
    bool has_form = false;
    while (reader_.NextChild()) {
      const QString element = reader_.xml().name().toString();
      if (element == u"class") {
        form_class_ = reader_.Text();
      } else if (element == u"widget" && !has_form) {
        has_form = true;
        ReadWidget(nullptr);
      } else if (element == u"tabstops") {
        ReadTabStops();
      } else if (kForDesignerAlone.contains(element)) {
        reader_.xml().skipCurrentElement();
      } else if (element == u"connections") {
        if (reader_.NextChild())
          reader_.Fail("the form's clicks are bound by OnClick, not by <connection>s");
      } else {
        reader_.Fail("<" + element + "> is not something a form can hold");
      }
    }
    reader_.ExpectEnd();
    if (!has_form) reader_.Fail("the description holds no form");
    SetTabOrder();
    SetBuddies();
  }

 private:
  struct Property {
    QString name;
    qint64 line;
    QVariant value;
  };

  // A name the description gives, and where.
  struct Reference {
    QString name;
    qint64 line;
  };

  // What Qt Designer and uic keep in a description for themselves: the
  // controls' headers, the resource files a picture was chosen from, notes.
  static inline const QStringList kForDesignerAlone = {"author",      "comment",  "customwidgets",
                                                       "exportmacro", "includes", "layoutdefault",
                                                       "resources",   "slots"};

  QWidget* Create(const QString& control_class, QWidget* parent) {
    if (!parent) {
      if (control_class != u"TForm")
        reader_.Fail("the form is a " + control_class + ", not a TForm");
      return &form_;
    }
    if (control_class == u"TButton") return new TButton(parent);
    if (control_class == u"TEdit") return new TEdit(parent);
    if (control_class == u"TLabel") return new TLabel(parent);
    if (control_class == u"TImage") return new TImage(parent);
    reader_.Fail("there is no control of the class " + control_class);
  }

  // A widget's properties are all set before its first child is made.
  // Only the form holds controls, each under a name of its own.
  void ReadWidget(QWidget* parent) {
    const QString name = reader_.Attribute(QLatin1StringView("name"));
    if (parent && parent != &form_) reader_.Fail(parent->objectName() + " cannot hold controls");
    if (parent && (name.isEmpty() || form_.findChild<QWidget*>(name))) {
      reader_.Fail("a control needs a name of its own, not \"" + name + "\"");
    }
    QWidget* widget = Create(reader_.Attribute(QLatin1StringView("class")), parent);
    widget->setObjectName(name);
    std::vector<Property> properties;
    bool set = false;
    while (reader_.NextChild()) {
      const QString element = reader_.xml().name().toString();
      if (element == u"property") {
        if (set) reader_.Fail("the properties of " + name + " come before its controls");
        properties.push_back({reader_.Attribute(QLatin1StringView("name")), reader_.Line(), {}});
        properties.back().value = ReadPropertyValue(reader_, form_class_);
      } else if (element == u"widget") {
        if (!std::exchange(set, true)) SetProperties(*widget, properties, parent == nullptr);
        ReadWidget(widget);
      } else {
        reader_.Fail("<" + element + "> is not something " + name + " can hold");
      }
    }
    if (!set) SetProperties(*widget, properties, parent == nullptr);
  }

  void SetProperties(QWidget& widget, const std::vector<Property>& properties, bool is_form) {
    for (const Property& property : properties) {
      if (is_form && property.name == u"geometry") {
        // The window's place is its Left and Top; a geometry gives its size.
        widget.resize(property.value.toRect().size());
      } else if (property.name == u"buddy" && qobject_cast<QLabel*>(&widget)) {
        buddies_.emplace_back(static_cast<QLabel*>(&widget),
                              Reference{property.value.toString(), property.line});
      } else if (!SetProperty(widget, property)) {
        LayoutReader::FailAt(property.line, widget.objectName() + " has no property " +
                                                property.name + " that takes a " +
                                                property.value.typeName());
      }
    }
  }

  // A property the control has must take the value. The one it may lack is
  // the handler of its click, OnClick, which the form binds by its name.
  static bool SetProperty(QWidget& widget, const Property& property) {
    const QByteArray name = property.name.toUtf8();
    const bool has = widget.metaObject()->indexOfProperty(name.constData()) >= 0;
    if (!has && property.name != QLatin1StringView(kOnClickProperty)) return false;
    return widget.setProperty(name.constData(), property.value) || !has;
  }

  void ReadTabStops() {
    while (reader_.NextChild()) {
      if (reader_.xml().name() != u"tabstop") reader_.Fail("<tabstops> holds only <tabstop>s");
      const qint64 line = reader_.Line();
      tab_stops_.push_back({reader_.Text(), line});
    }
  }

  QWidget* Named(const Reference& reference) const {
    auto* widget = form_.findChild<QWidget*>(reference.name);
    if (!widget) LayoutReader::FailAt(reference.line, "there is no " + reference.name);
    return widget;
  }

  void SetTabOrder() {
    QWidget* previous = nullptr;
    for (const Reference& tab_stop : tab_stops_) {
      QWidget* next = Named(tab_stop);
      if (previous) QWidget::setTabOrder(previous, next);
      previous = next;
    }
  }

  void SetBuddies() {
    for (const auto& [label, buddy] : buddies_) label->setBuddy(Named(buddy));
  }

  TForm& form_;
  LayoutReader reader_;
  QString form_class_;
  std::vector<Reference> tab_stops_;
  std::vector<std::pair<QLabel*, Reference>> buddies_;
};

}  // namespace

void LoadLayout(TForm& form, QIODevice& description) { FormLoader(form, description).Load(); }
