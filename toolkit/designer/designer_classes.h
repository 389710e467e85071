#pragma once

#include <QList>

class QDesignerCustomWidgetInterface;
class QObject;

// The toolkit's form and every one of its controls as Qt Designer offers them,
// owned by `parent`: a program's Designer plugin returns them as its
// collection.
QList<QDesignerCustomWidgetInterface*> DesignerClasses(QObject* parent);
