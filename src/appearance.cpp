#include "appearance.h"

#include <QFont>

#include "toolkit/application.h"

void SetUpAppearance() {
  // Both are narrow faces; these are their closest kin among Debian's fonts.
  QFont::insertSubstitution("Agency FB", "Roboto Condensed");
  QFont::insertSubstitution("Arial Narrow", "Liberation Sans Narrow");
  Application.SetIcon(":/icons/MAINICON");
}
