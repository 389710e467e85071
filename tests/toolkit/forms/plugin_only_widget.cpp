// A Qt Designer plugin with a widget class that only it knows, for the form
// loader's test: were the program to load Designer plugins, a layout naming
// this class would load instead of being refused.
#include <QDesignerCustomWidgetInterface>
#include <QLabel>
#include <QtPlugin>

using namespace Qt::StringLiterals;

class PluginOnlyWidgetPlugin : public QObject, public QDesignerCustomWidgetInterface {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
  Q_INTERFACES(QDesignerCustomWidgetInterface)

 public:
  QString name() const override { return u"PluginOnlyWidget"_s; }
  QString group() const override { return u"Test"_s; }
  QString toolTip() const override { return {}; }
  QString whatsThis() const override { return {}; }
  QString includeFile() const override { return u"plugin_only_widget.h"_s; }
  QIcon icon() const override { return {}; }
  bool isContainer() const override { return false; }
  QWidget* createWidget(QWidget* parent) override { return new QLabel(parent); }
};

#include "plugin_only_widget.moc"
