#include "toolkit/error_report.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStringDecoder>
#include <string>

#include "base/exception.h"

namespace {

constexpr char kLineBreak[] = "\r\n";

QString DecodeMessage(const std::string& bytes) {
  QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  const QString text = utf8(bytes);
  return utf8.hasError() ? QString::fromLocal8Bit(bytes) : text;
}

// A pasted megabyte must still give a box that fits on the screen and opens at
// once, so each over-long line gives up its middle, where the message's own
// words are least likely to be.
QString FitToScreen(const QString& text, const QFontMetrics& metrics) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int width = screen ? screen->availableGeometry().width() / 2 : 640;
  constexpr qsizetype kKeep = 2000;  // far wider than any screen, and quick to measure
  QStringList lines = text.split('\n');
  for (QString& line : lines) {
    if (line.size() > 2 * kKeep) line = line.first(kKeep) + line.last(kKeep);
    line = metrics.elidedText(line, Qt::ElideMiddle, width);
  }
  return lines.join('\n');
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
  box.setText(FitToScreen(shown, box.fontMetrics()));
  return box.exec() == QMessageBox::Ok;
}
