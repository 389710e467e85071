/*
 * Registers the substitute fonts, then sets the icon that windows use by default.
 */
#include "appearance.h"

#include <QApplication>

#include "narrow_faces.h"
#include "toolkit/application/window_icon.h"

void SetUpAppearance() {
  SubstituteNarrowFaces();
  QApplication::setWindowIcon(WindowIcon(QStringLiteral(":/icons/MAINICON")));
}
