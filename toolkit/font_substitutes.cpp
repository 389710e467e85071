#include "toolkit/font_substitutes.h"

#include <QFont>

void InstallFontSubstitutes() {
  // Both are narrow faces; these are their closest kin among Debian's fonts.
  QFont::insertSubstitution("Agency FB", "Roboto Condensed");
  QFont::insertSubstitution("Arial Narrow", "Liberation Sans Narrow");
}
