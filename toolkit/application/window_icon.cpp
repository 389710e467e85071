#include "toolkit/application/window_icon.h"

#include <QImage>
#include <QImageReader>
#include <QPixmap>

QIcon WindowIcon(const QString& resource) {
  constexpr int kLargest = 128;
  // A resource's name has no suffix, so the format is named here: left to
  // guess, Qt would start its MIME database and ask every image plugin.
  QImageReader reader(resource, "ico");
  QIcon icon;
  do {
    if (reader.size().width() <= kLargest) {
      const QImage image = reader.read();
      if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
  } while (reader.jumpToNextImage());
  return icon;
}
