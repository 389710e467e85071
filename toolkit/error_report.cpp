#include "toolkit/error_report.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStringDecoder>
#include <QStyle>
#include <map>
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

// The report's button icons, made once for the application's life and dropped
// with it. Made afresh with every box, each new icon would draw its images
// anew and cache them under keys of their own, so Qt's pixmap cache and the
// heap behind it would grow with every report.
class ButtonIcons : public QObject {
 public:
  static const QIcon& Of(QStyle::StandardPixmap which) {
    static QPointer<ButtonIcons> icons;
    if (!icons) icons = new ButtonIcons;
    auto found = icons->made_.find(which);
    if (found == icons->made_.end()) {
      found = icons->made_.emplace(which, QApplication::style()->standardIcon(which)).first;
    }
    return found->second;
  }

 private:
  ButtonIcons() : QObject(qApp) {}

  std::map<QStyle::StandardPixmap, QIcon> made_;
};

// Gives the box's buttons, where the style shows icons on them, the icons
// made once.
void UseButtonIconsMadeOnce(QMessageBox& box) {
  const std::pair<QMessageBox::StandardButton, QStyle::StandardPixmap> kIcons[] = {
      {QMessageBox::Ok, QStyle::SP_DialogOkButton},
      {QMessageBox::Cancel, QStyle::SP_DialogCancelButton}};
  for (const auto& [which, icon] : kIcons) {
    QAbstractButton* button = box.button(which);
    if (button && !button->icon().isNull()) button->setIcon(ButtonIcons::Of(icon));
  }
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
  UseButtonIconsMadeOnce(box);
  // Qt breaks lines at LF alone; a CR would show as a stray character.
  QString shown = text;
  shown.replace(kLineBreak, "\n");
  ShowWholeText(box, shown);
  return box.exec() == QMessageBox::Ok;
}
