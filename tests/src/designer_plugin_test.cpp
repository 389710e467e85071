// The program's Qt Designer plugin, loaded as Designer loads it: it offers the
// toolkit's classes as themselves, what it drops on a form loads in the
// program, and it brings the program's fonts and picture with it.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFont>
#include <QPixmap>
#include <QPluginLoader>
#include <QRegularExpression>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <memory>

#include "qt_printers.h"
#include "table.h"
#include "toolkit/forms/control_classes.h"
#include "toolkit/forms/form.h"
#include "toolkit/forms/form_loader.h"

using namespace Qt::StringLiterals;

namespace {

using table::PrintTo;

// The plugin's classes by name, as Designer finds them once it has loaded it.
QDesignerCustomWidgetInterface* Offered(const QString& name) {
  static QPluginLoader plugin(QString::fromUtf8(PROJECT1_DESIGNER_PLUGIN_FILE));
  const auto* collection =
      qobject_cast<QDesignerCustomWidgetCollectionInterface*>(plugin.instance());
  if (!collection) throw Exception("not a Designer plugin: " + plugin.errorString().toStdString());
  for (QDesignerCustomWidgetInterface* offered : collection->customWidgets()) {
    if (offered->name() == name) return offered;
  }
  return nullptr;
}

// A form that reads whatever layout it is given.
class DroppedOnForm : public TForm {};

// Reads `description` into a new form; the error's message if it is refused.
std::string Load(DroppedOnForm& form, const QString& description) {
  QBuffer buffer;
  buffer.setData(description.toUtf8());
  buffer.open(QIODevice::ReadOnly);
  try {
    LoadLayout(form, buffer, u":/forms/DROPPEDONFORM"_s);
  } catch (const Exception& error) {
    return error.Message();
  }
  return "loaded";
}

// The widget a class's XML gives Designer, without the XML around it.
QString WidgetXml(const QDesignerCustomWidgetInterface& offered) {
  static const QRegularExpression kWidget(u"<widget .*</widget>|<widget [^>]*/>"_s);
  return kWidget.match(offered.domXml()).captured();
}

// The classes the plugin is to offer: the form and every control.
QStringList ToolkitClasses() {
  QStringList names = {u"TForm"_s};
  for (const ControlClass& control : ControlClasses()) names << control.name;
  return names;
}

// Designer writes a widget's class as its meta-object names it, and the
// program reads the file by those names.
TEST(DesignerPlugin, OffersTheFormAndEachControlAsThemselves) {
  for (const QString& name : ToolkitClasses()) {
    SCOPED_TRACE(name.toStdString());
    QDesignerCustomWidgetInterface* offered = Offered(name);
    ASSERT_NE(offered, nullptr) << "the plugin does not offer it";
    QWidget parent;
    const std::unique_ptr<QWidget> widget(offered->createWidget(&parent));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(QString::fromLatin1(widget->metaObject()->className()), name);
    EXPECT_EQ(widget->parentWidget(), &parent);
    EXPECT_EQ(offered->isContainer(), name == u"TForm");
    EXPECT_TRUE(QDir(QString::fromUtf8(PROJECT1_SOURCE_DIR)).exists(offered->includeFile()))
        << offered->includeFile().toStdString();
  }
}

// What Designer writes for a control dropped from its widget box, or for a
// new form of the class, loads in the program as that class.
TEST(DesignerPlugin, WhatItDropsLoadsInTheProgram) {
  for (const QString& name : ToolkitClasses()) {
    SCOPED_TRACE(name.toStdString());
    const QDesignerCustomWidgetInterface* offered = Offered(name);
    ASSERT_NE(offered, nullptr);
    const QString widget = WidgetXml(*offered);
    ASSERT_FALSE(widget.isEmpty()) << offered->domXml().toStdString();
    const bool form = name == u"TForm";
    const QString layout =
        form ? widget : u"<widget class=\"TForm\" name=\"Form1\">%1</widget>"_s.arg(widget);
    DroppedOnForm loaded;
    ASSERT_EQ(Load(loaded, u"<ui version=\"4.0\">%1</ui>"_s.arg(layout)), "loaded");
    if (form) continue;
    const QList<QWidget*> dropped = loaded.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(dropped.size(), 1);
    EXPECT_EQ(QString::fromLatin1(dropped.front()->metaObject()->className()), name);
  }
}

// A new control, dropped from Designer's widget box, or a new form, as it
// comes: named as a layout names its controls, each in the size and with the
// text it starts with.
struct Dropped {
  table::Tag tag;
  QString name;  // Designer numbers the next ones itself
  QSize size;    // empty where it takes the size it asks for
  const char* text_property;
  QString text;
};

class DesignerDrops : public testing::TestWithParam<Dropped> {};

TEST_P(DesignerDrops, ANewOneNamedAndSizedAsALayoutGivesIt) {
  const QString class_name = QString::fromLatin1(GetParam().tag.name());
  const QDesignerCustomWidgetInterface* offered = Offered(class_name);
  ASSERT_NE(offered, nullptr);
  const QString widget = WidgetXml(*offered);
  const bool form = class_name == u"TForm";
  const QString layout =
      form ? widget : u"<widget class=\"TForm\" name=\"Form\">%1</widget>"_s.arg(widget);
  DroppedOnForm loaded;
  ASSERT_EQ(Load(loaded, u"<ui version=\"4.0\">%1</ui>"_s.arg(layout)), "loaded");
  const QWidget* made = &loaded;
  if (!form) {
    const QList<QWidget*> dropped = loaded.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(dropped.size(), 1);
    made = dropped.front();
  }
  EXPECT_EQ(made->objectName(), GetParam().name);
  if (!GetParam().size.isEmpty()) {
    EXPECT_EQ(made->size(), GetParam().size);
  }
  if (GetParam().text_property) {
    EXPECT_EQ(made->property(GetParam().text_property).toString(), GetParam().text);
  }
}

const Dropped kDropped[] = {
    {"TForm", u"Form1"_s, {432, 320}, "windowTitle", u"Form1"_s},
    {"TButton", u"Button1"_s, {}, "text", u"Button1"_s},
    {"TEdit", u"Edit1"_s, {}, nullptr, {}},
    {"TImage", u"Image1"_s, {105, 105}, nullptr, {}},
    {"TLabel", u"Label1"_s, {}, "Caption", u"Label1"_s},
};

INSTANTIATE_TEST_SUITE_P(Classes, DesignerDrops, testing::ValuesIn(kDropped), table::TagName());

// The layout names faces that only the program's substitutions find, and a
// picture among the program's resources: the plugin brings both to Designer.
TEST(DesignerPluginLoaded, BringsTheProgramsFontsAndPicture) {
  ASSERT_NE(Offered(u"TForm"_s), nullptr);
  // Qt keeps the names of faces in lower case.
  EXPECT_EQ(QFont::substitute(u"Agency FB"_s), u"roboto condensed"_s);
  EXPECT_EQ(QFont::substitute(u"Arial Narrow"_s), u"liberation sans narrow"_s);
  EXPECT_FALSE(QPixmap(u":/forms/box.png"_s).isNull());
}

}  // namespace
