/*
 * Answers Qt Designer's questions about one widget class from the Description moved in at
 * construction, which no method changes afterwards.
 */
#include "toolkit/designer/designer_class.h"

#include <QIcon>
#include <utility>

using namespace Qt::StringLiterals;

DesignerClass::DesignerClass(Description description, QObject* parent)
    : QObject(parent), description_(std::move(description)) {}

QString DesignerClass::name() const { return description_.name; }
QString DesignerClass::group() const { return u"Toolkit"_s; }
QString DesignerClass::toolTip() const { return description_.tool_tip; }
QString DesignerClass::whatsThis() const { return description_.tool_tip; }
QString DesignerClass::includeFile() const { return description_.header; }
QIcon DesignerClass::icon() const { return {}; }
bool DesignerClass::isContainer() const { return description_.container; }
// `create` is null by default and called without a check, so each Description has to supply one
// before Designer asks for a widget.
QWidget* DesignerClass::createWidget(QWidget* parent) { return description_.create(parent); }
QString DesignerClass::domXml() const { return description_.dom_xml; }
