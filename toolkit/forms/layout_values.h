#pragma once

#include <QString>
#include <QVariant>

class LayoutReader;

// The value of the <property> element `reader` is at, which it leaves: a
// <number>, <string>, <cstring>, <bool>, <rect>, <color>, <font> or <pixmap>,
// as Qt Designer writes them. A <string> not marked notr="true" is translated
// in the context `form_class`, as Qt's own loader does. Throws Exception for
// any other value, or one that cannot be read, naming its line.
QVariant ReadPropertyValue(LayoutReader& reader, const QString& form_class);
