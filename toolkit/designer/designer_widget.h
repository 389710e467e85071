#pragma once

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <functional>

// One of the toolkit's classes as Qt Designer offers it: an entry of its
// widget box, whose controls Designer's editor and preview create as the
// class itself, so that what Designer draws is what a program draws.
class DesignerWidget : public QObject, public QDesignerCustomWidgetInterface {
  Q_OBJECT
  Q_INTERFACES(QDesignerCustomWidgetInterface)

 public:
  struct Class {
    QString name;
    QString include_file;
    QString tool_tip;
    // Whether other controls can be placed on it; a container can also be the
    // root of a layout.
    bool container = false;
    // The control as Designer first writes it, when it is dropped on a form.
    QString dom_xml;
    std::function<QWidget*(QWidget* parent)> create;
  };

  DesignerWidget(Class widget_class, QObject* parent);

  QString name() const override;
  QString group() const override;
  QString toolTip() const override;
  QString whatsThis() const override;
  QString includeFile() const override;
  QIcon icon() const override;
  bool isContainer() const override;
  QWidget* createWidget(QWidget* parent) override;
  bool isInitialized() const override;
  void initialize(QDesignerFormEditorInterface* core) override;
  QString domXml() const override;

 private:
  Class class_;
  bool initialized_ = false;
};
