/*
 * Turns one property element into a QVariant whose type follows from the tag of its value. The
 * dispatcher at the end picks a helper by that tag, and all of them draw on the same reader, so
 * each must consume its element exactly to its end for the next read to be right. Anything
 * unexpected stops the load with an exception instead of being skipped.
 */
#include "toolkit/forms/layout_values.h"

#include <QColor>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFont>
#include <QImageReader>
#include <QPixmap>
#include <QRect>

#include "toolkit/forms/layout_reader.h"

namespace {

bool ReadBool(LayoutReader& reader) {
  const QString text = reader.Text();
  // The match is exact: "True", or "true" with blanks around it, is refused, whereas numbers are
  // trimmed first.
  if (text != u"true" && text != u"false") {
    reader.Fail("\"" + text + "\" is neither true nor false");
  }
  return text == u"true";
}

QString ReadString(LayoutReader& reader, const QString& form_class) {
  // Both attributes are read before the text, because reading the text moves the reader past the
  // start tag that holds them. Without a notr attribute the string is translated.
  const bool translated = reader.Attribute(QLatin1StringView("notr")) != u"true";
  const QString comment = reader.Attribute(QLatin1StringView("comment"));
  const QString text = reader.Text();
  if (!translated) return text;
  return QCoreApplication::translate(qUtf8Printable(form_class), qUtf8Printable(text),
                                     qUtf8Printable(comment));
}

QRect ReadRect(LayoutReader& reader) {
  QRect rect;
  while (reader.NextChild()) {
    const QString part = reader.xml().name().toString();
    if (part == u"x") {
      // Moving keeps the size and setting the width keeps the left edge, so the parts may come in
      // any order: x 10 and width 100 give columns 10 to 109 either way. Parts left out stay 0.
      rect.moveLeft(reader.Number());
    } else if (part == u"y") {
      rect.moveTop(reader.Number());
    } else if (part == u"width") {
      rect.setWidth(reader.Number());
    } else if (part == u"height") {
      rect.setHeight(reader.Number());
    } else {
      reader.Fail("a <rect> has no <" + part + ">");
    }
  }
  return rect;
}

int Channel(LayoutReader& reader, int value) {
  if (value < 0 || value > 255) reader.Fail(QString::number(value) + " is no colour channel");
  return value;
}

QColor ReadColor(LayoutReader& reader) {
  const QString alpha = reader.Attribute(QLatin1StringView("alpha"));
  bool ok = true;
  QColor color(Qt::black);
  // Text that is no number converts to 0, which passes the range check, so "abc" is caught by `ok`
  // on the next line, while "300" already fails in Channel. Without the attribute the colour stays
  // opaque.
  if (!alpha.isEmpty()) color.setAlpha(Channel(reader, alpha.toInt(&ok)));
  if (!ok) reader.Fail("the alpha \"" + alpha + "\" is not a whole number");
  while (reader.NextChild()) {
    const QString part = reader.xml().name().toString();
    if (part == u"red") {
      color.setRed(Channel(reader, reader.Number()));
    } else if (part == u"green") {
      color.setGreen(Channel(reader, reader.Number()));
    } else if (part == u"blue") {
      color.setBlue(Channel(reader, reader.Number()));
    } else {
      reader.Fail("a <color> has no <" + part + ">");
    }
  }
  return color;
}

// Only what the description names is set, so that the rest still comes from
// the control's parent, as with Qt's own loader, which passes over an empty
// family and a size of no points too.
QFont ReadFont(LayoutReader& reader) {
  QFont font;
  while (reader.NextChild()) {
    const QString part = reader.xml().name().toString();
    if (part == u"family") {
      if (const QString family = reader.Text(); !family.isEmpty()) font.setFamily(family);
    } else if (part == u"pointsize") {
      if (const int points = reader.Number(); points > 0) font.setPointSize(points);
    } else if (part == u"bold") {
      font.setBold(ReadBool(reader));
    } else if (part == u"italic") {
      font.setItalic(ReadBool(reader));
    } else if (part == u"underline") {
      font.setUnderline(ReadBool(reader));
    } else if (part == u"strikeout") {
      font.setStrikeOut(ReadBool(reader));
    } else {
      reader.Fail("a <font> has no <" + part + ">");
    }
  }
  return font;
}

// Read in the format its name ends in, when it names one: asked to guess,
// Qt would load every image plugin to ask it first.
QPixmap ReadPixmap(LayoutReader& reader) {
  const QString path = reader.Text();
  // For "a.png" the format is "png" and detection is off; only a path without a suffix leaves the
  // format empty and turns detection on.
  QImageReader image(path, QFileInfo(path).suffix().toLatin1());
  image.setAutoDetectImageFormat(image.format().isEmpty());
  // A failed read gives a null image, which becomes a null pixmap, so the one test below catches
  // every failure.
  QPixmap pixmap = QPixmap::fromImage(image.read());
  if (pixmap.isNull())
    reader.Fail("the picture " + path + " cannot be read: " + image.errorString());
  return pixmap;
}

}  // namespace

QVariant ReadPropertyValue(LayoutReader& reader, const QString& form_class) {
  if (!reader.NextChild()) reader.Fail("a <property> without a value");
  const QString kind = reader.xml().name().toString();
  QVariant value;
  if (kind == u"number") {
    value = reader.Number();
  } else if (kind == u"string") {
    value = ReadString(reader, form_class);
  } else if (kind == u"cstring") {
    // Kept as UTF-8 bytes and never translated, unlike a <string>.
    value = reader.Text().toUtf8();
  } else if (kind == u"bool") {
    value = ReadBool(reader);
  } else if (kind == u"rect") {
    value = ReadRect(reader);
  } else if (kind == u"color") {
    value = ReadColor(reader);
  } else if (kind == u"font") {
    value = ReadFont(reader);
  } else if (kind == u"pixmap") {
    value = ReadPixmap(reader);
  } else {
    reader.Fail("a property of the unknown type <" + kind + ">");
  }
  // The value's own end has been read by now, so a further child can only be a second value;
  // finding none leaves the reader at the end of the <property>.
  if (reader.NextChild()) reader.Fail("a <property> with more than one value");
  return value;
}
