#pragma once

#include <QIcon>
#include <QString>

// The icon stored as the ICO resource `resource`, such as ":/icons/NAME",
// without its 256-pixel image: X11 carries a window's icons in one property,
// and with that image the property grows past what the server takes in one
// request, so the window would show no icon at all.
QIcon WindowIcon(const QString& resource);
