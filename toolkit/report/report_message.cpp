#include "toolkit/report/report_message.h"

#include <QStringDecoder>
#include <string>

#include "base/exception.h"

using namespace Qt::StringLiterals;

namespace {

QString DecodeMessage(const std::string& bytes) {
  // Stateless makes a sequence cut off at the end an error, so it takes the fallback too.
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8(bytes);
  return utf8.hasError() ? QString::fromLocal8Bit(bytes) : text;
}

}  // namespace

QString ErrorMessage(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const Exception& exception) {
    return DecodeMessage(exception.Message());
  } catch (const std::exception& exception) {
    return DecodeMessage(exception.what());
  } catch (...) {
    return u"Unknown error"_s;
  }
}

QString ErrorReportText(const QString& message) {
  QString text = message;
  // "Disk full" becomes "Disk full."; an empty message stays empty.
  if (!text.isEmpty() && !text.endsWith(u'.')) text += u'.';
  return text + kReportLineBreak + kReportLineBreak +
         QLatin1StringView("Press OK to ignore and risk data corruption.") + kReportLineBreak +
         QLatin1StringView("Press Cancel to kill the program.");
}
