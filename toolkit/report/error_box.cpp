#include "toolkit/report/error_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QStyle>
#include <map>
#include <utility>

#include "toolkit/report/box_text.h"
#include "toolkit/report/report_message.h"

namespace {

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

// The box shown last, while its call lasts.
QPointer<QMessageBox>& LastBox() {
  static QPointer<QMessageBox> box;
  return box;
}

}  // namespace

bool ShowReportBox(const QString& text, const QString& title) {
  const QPointer<QWidget> active = QApplication::activeWindow();
  // On the heap, since its window may destroy it before its call returns.
  const QPointer<QMessageBox> box = new QMessageBox(QMessageBox::Critical, title, QString(),
                                                    QMessageBox::Ok | QMessageBox::Cancel, active);
  box->setTextFormat(Qt::PlainText);
  box->setDefaultButton(QMessageBox::Ok);
  box->setEscapeButton(QMessageBox::Cancel);
  UseButtonIconsMadeOnce(*box);
  // Qt breaks lines at LF alone; a CR would show as a stray character.
  QString shown = text;
  shown.replace(kReportLineBreak, QLatin1StringView("\n"));
  FitToScreen(*box, shown);
  const QPointer<QMessageBox> earlier = std::exchange(LastBox(), box);
  const bool ok = box->exec() == QMessageBox::Ok;
  LastBox() = earlier;
  delete box;
  // With no window manager, the keyboard focus goes nowhere once the box has
  // closed: it goes back to the window that had it.
  if (active) active->activateWindow();
  return ok;
}

bool ReportBoxShown() { return LastBox() && LastBox()->isVisible(); }
