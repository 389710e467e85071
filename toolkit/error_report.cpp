#include "toolkit/error_report.h"

#include <QMessageBox>
#include <QStringDecoder>
#include <string>

#include "base/exception.h"
#include "toolkit/shown_report.h"

namespace {

constexpr char kLineBreak[] = "\r\n";

QString DecodeMessage(const std::string& bytes) {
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
    return QStringLiteral("Unknown error");
  }
}

QString ErrorReportText(const QString& message) {
  QString text = message;
  if (!text.isEmpty() && !text.endsWith('.')) text += '.';
  return text + kLineBreak + kLineBreak + "Press OK to ignore and risk data corruption." +
         kLineBreak + "Press Cancel to kill the program.";
}

bool ShowErrorReport(const QString& text, const QString& title) {
  QMessageBox box(QMessageBox::Critical, title, QString(), QMessageBox::Ok | QMessageBox::Cancel);
  box.setTextFormat(Qt::PlainText);
  box.setDefaultButton(QMessageBox::Ok);
  box.setEscapeButton(QMessageBox::Cancel);
  // Qt breaks lines at LF alone; a CR would show as a stray character.
  QString shown = text;
  shown.replace(kLineBreak, "\n");
  ShowWholeText(box, shown);
  return box.exec() == QMessageBox::Ok;
}
