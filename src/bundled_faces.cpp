/*
 * Registers a folder's .ttf files with Qt's font database, leaving subfolders out.
 */
#include "bundled_faces.h"

#include <QDir>
#include <QFontDatabase>

using namespace Qt::StringLiterals;

void LoadBundledFaces(const QString& folder) {
  const QDir faces(folder);
  for (const QString& file : faces.entryList({u"*.ttf"_s}, QDir::Files)) {
    // entryList gives bare file names, so filePath puts the folder back in front.
    QFontDatabase::addApplicationFont(faces.filePath(file));
  }
}
