/*
 * Turns the parser's recorded errors into exceptions that carry a line number. The parser only
 * stores an error and stops, which looks just like the end of an element, so each read checks for
 * one at once.
 */
#include "toolkit/forms/layout_reader.h"

#include <string>

#include "base/exception.h"

void LayoutReader::FailAt(qint64 line, const QString& why) {
  throw Exception("Layout description, line " + std::to_string(line) + ": " + why.toStdString());
}

bool LayoutReader::NextChild() {
  const bool found = xml_.readNextStartElement();
  if (xml_.hasError()) Fail(xml_.errorString());
  return found;
}

void LayoutReader::ExpectEnd() {
  while (!xml_.atEnd()) xml_.readNext();
  if (xml_.hasError()) Fail(xml_.errorString());
}

QString LayoutReader::Text() {
  const QString text = xml_.readElementText();
  if (xml_.hasError()) Fail(xml_.errorString());
  return text;
}

int LayoutReader::Number() {
  const QString element = xml_.name().toString();
  const QString text = Text();
  bool ok = false;
  // A failed conversion also yields 0, so only `ok` tells it from a real 0; " 12 " passes as 12.
  const int number = text.trimmed().toInt(&ok);
  if (!ok) Fail("<" + element + "> holds \"" + text + "\", not a whole number");
  return number;
}

QString LayoutReader::Attribute(QLatin1StringView name) const {
  return xml_.attributes().value(name).toString();
}
