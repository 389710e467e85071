#pragma once

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// One of the toolkit's classes as Qt Designer knows it: an entry of its widget
// box, whose widgets Designer's editor and preview make as the class itself,
// so that what Designer draws is what a program draws.
class DesignerClass : public QObject, public QDesignerCustomWidgetInterface {
  Q_OBJECT
  Q_INTERFACES(QDesignerCustomWidgetInterface)

 public:
  struct Description {
    QString name;
    QString header;
    QString tool_tip;
    // Whether other controls can be placed on it; a container can also be the
    // root of a layout.
    bool container = false;
    // What Designer writes for a new one, dropped on a form.
    QString dom_xml;
    QWidget* (*create)(QWidget* parent) = nullptr;
  };

  DesignerClass(Description description, QObject* parent);

  QString name() const override;
  QString group() const override;
  QString toolTip() const override;
  QString whatsThis() const override;
  QString includeFile() const override;
  QIcon icon() const override;
  bool isContainer() const override;
  QWidget* createWidget(QWidget* parent) override;
  QString domXml() const override;

 private:
  Description description_;
};
