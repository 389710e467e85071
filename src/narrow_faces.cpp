#include "narrow_faces.h"

#include <QFont>

using namespace Qt::StringLiterals;

void SubstituteNarrowFaces() {
  // Both are narrow faces; these are their closest kin among Debian's fonts.
  QFont::insertSubstitution(u"Agency FB"_s, u"Roboto Condensed"_s);
  QFont::insertSubstitution(u"Arial Narrow"_s, u"Liberation Sans Narrow"_s);
}
