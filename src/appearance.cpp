#include "appearance.h"

#include <QApplication>

#include "narrow_faces.h"
#include "toolkit/application/window_icon.h"
#ifdef Q_OS_WIN
#include "bundled_faces.h"
#endif

using namespace Qt::StringLiterals;

void SetUpAppearance() {
#ifdef Q_OS_WIN
  // Where Windows has the layout's own fonts, they are used; the faces that
  // stand in for them come with the program, in fonts/ beside it.
  LoadBundledFaces(QCoreApplication::applicationDirPath() + u"/fonts"_s);
#endif
  SubstituteNarrowFaces();
  QApplication::setWindowIcon(WindowIcon(u":/icons/MAINICON"_s));
}
