#include "toolkit/application/window_icon.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>

QIcon WindowIcon(const QString& resource) {
  constexpr int kLargest = 128;
  // A resource's name has no suffix, so the format is named here, and only
  // it is tried: left to guess, Qt would start its MIME database and load
  // every image plugin to ask it first.
  QImageReader reader(resource, "ico");
  reader.setAutoDetectImageFormat(false);
  QIcon icon;
  do {
    if (reader.size().width() <= kLargest) {
      const QImage image = reader.read();
      if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
  } while (reader.jumpToNextImage());
  return icon;
}
