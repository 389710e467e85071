#pragma once

#include <QList>

class QDesignerCustomWidgetInterface;
class QObject;

// The toolkit's form and controls as Qt Designer offers them, owned by
// `parent`: a program's Designer plugin returns them as its collection.
QList<QDesignerCustomWidgetInterface*> DesignerWidgets(QObject* parent);
