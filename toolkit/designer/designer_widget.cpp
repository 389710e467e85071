/*
 * Describes one class to Qt Designer from the record moved in at construction, and makes its
 * widgets through that record's `create` function. The only state that changes later is the flag
 * initialize sets.
 */
#include "toolkit/designer/designer_widget.h"

#include <QIcon>
#include <utility>

DesignerWidget::DesignerWidget(Class widget_class, QObject* parent)
    : QObject(parent), class_(std::move(widget_class)) {}

QString DesignerWidget::name() const { return class_.name; }
QString DesignerWidget::group() const { return QStringLiteral("Toolkit"); }
QString DesignerWidget::toolTip() const { return class_.tool_tip; }
QString DesignerWidget::whatsThis() const { return class_.tool_tip; }
QString DesignerWidget::includeFile() const { return class_.include_file; }
QIcon DesignerWidget::icon() const { return {}; }
bool DesignerWidget::isContainer() const { return class_.container; }
// An empty `create` would throw std::bad_function_call here.
QWidget* DesignerWidget::createWidget(QWidget* parent) { return class_.create(parent); }
bool DesignerWidget::isInitialized() const { return initialized_; }
// Nothing needs the editor core; the flag only makes isInitialized report true from now on.
void DesignerWidget::initialize(QDesignerFormEditorInterface* /*core*/) { initialized_ = true; }
QString DesignerWidget::domXml() const { return class_.dom_xml; }
