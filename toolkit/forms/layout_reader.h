#pragma once

#include <QString>
#include <QXmlStreamReader>

// Reading a layout description, a Qt Designer file, with what each error
// needs to say where in the file it is.
class LayoutReader {
 public:
  explicit LayoutReader(QIODevice& description) : xml_(&description) {}

  QXmlStreamReader& xml() { return xml_; }

  // Throws Exception for what the description holds at the current element,
  // saying why and at which line; FailAt for what it held at `line`.
  [[noreturn]] void Fail(const QString& why) const { FailAt(Line(), why); }
  [[noreturn]] static void FailAt(qint64 line, const QString& why);

  qint64 Line() const { return xml_.lineNumber(); }

  // Moves to the next child element of the current one; false at its end.
  // Throws for a description that is not well-formed.
  bool NextChild();

  // The text of the current element, which it leaves.
  QString Text();
  // The current element's text as a whole number; throws when it is none.
  int Number();

  // Reads on to the end of the description, which must hold nothing more
  // than the element that has ended; throws when it does.
  void ExpectEnd();

  // The current element's attribute `name`, empty when it has none.
  QString Attribute(QLatin1StringView name) const;

 private:
  QXmlStreamReader xml_;
};
