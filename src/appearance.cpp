#include "appearance.h"

#include <QApplication>

#include "narrow_faces.h"
#include "toolkit/application/window_icon.h"

using namespace Qt::StringLiterals;

void SetUpAppearance() {
  SubstituteNarrowFaces();
  QApplication::setWindowIcon(WindowIcon(u":/icons/MAINICON"_s));
}
