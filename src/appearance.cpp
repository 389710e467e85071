#include "appearance.h"

#include <QApplication>
#include <QFont>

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
  // Windows' platform draws text with GDI, which hints glyphs by their own
  // instructions at full strength: those of Liberation Sans Narrow Bold snap
  // its stems at the results' 19 pixels to nearly those of its regular face.
  // Hinted vertically only (DirectWrite), the labels keep the weight their
  // faces draw, as on Linux; the entries and the button keep Windows' own
  // rendering of its interface font. (Other platforms draw with FreeType.)
  if (QGuiApplication::platformName() == u"windows") {
    QFont vertically_hinted;
    vertically_hinted.setHintingPreference(QFont::PreferVerticalHinting);
    QApplication::setFont(vertically_hinted, "TLabel");
  }
#endif
  SubstituteNarrowFaces();
  QApplication::setWindowIcon(WindowIcon(u":/icons/MAINICON"_s));
}
