#include "narrow_faces.h"

#include <QFont>

void SubstituteNarrowFaces() {
  // Both are narrow faces; these are their closest kin among Debian's fonts.
  QFont::insertSubstitution("Agency FB", "Roboto Condensed");
  QFont::insertSubstitution("Arial Narrow", "Liberation Sans Narrow");
}
