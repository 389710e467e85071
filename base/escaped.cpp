#include "base/escaped.h"

#include <algorithm>
#include <iterator>
#include <utility>

using namespace Qt::StringLiterals;

// Text from outside, shown in a line of the debug log or on standard error,
// may be anything the user typed or passed: a line feed in it would forge
// lines of its own, and a terminal's escape sequence would act on the terminal.
QString Escaped(const QString& text) {
  static const std::pair<QChar, QString> kShortEscapes[] = {
      {u'\\', u"\\\\"_s}, {u'\n', u"\\n"_s}, {u'\r', u"\\r"_s}, {u'\t', u"\\t"_s}};
  QString escaped;
  escaped.reserve(text.size());
  for (const QChar c : text) {
    const auto* const short_escape =
        std::find_if(std::begin(kShortEscapes), std::end(kShortEscapes),
                     [c](const auto& entry) { return entry.first == c; });
    if (short_escape != std::end(kShortEscapes)) {
      escaped += short_escape->second;
    } else if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
               c.category() == QChar::Separator_Paragraph) {
      escaped += u"\\u%1"_s.arg(c.unicode(), 4, 16, QChar(u'0'));
    } else {
      escaped += c;
    }
  }
  return escaped;
}
