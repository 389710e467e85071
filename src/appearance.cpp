#include "appearance.h"

#include <QApplication>
#include <QFont>

#include "toolkit/application/window_icon.h"

void SetUpAppearance() {
  // Both are narrow faces; these are their closest kin among Debian's fonts.
  QFont::insertSubstitution("Agency FB", "Roboto Condensed");
  QFont::insertSubstitution("Arial Narrow", "Liberation Sans Narrow");
  QApplication::setWindowIcon(WindowIcon(":/icons/MAINICON"));
}
