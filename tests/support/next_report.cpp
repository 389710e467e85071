/*
 * Answers modal message boxes from timers, because the click that opens a box does not return
 * until the box is closed. A NextReport therefore has to exist before that click; its poll copies
 * what the box shows, runs the hook and presses the key. The shared count of waiting reports keeps
 * the watchdog from failing a box that a test expects.
 */
#include "next_report.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {
int waiting = 0;

QMessageBox* ShownBox() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }
}  // namespace

NextReport::NextReport(Qt::Key answer, std::function<void()> while_shown)
    : answer_(answer), while_shown_(std::move(while_shown)) {
  ++waiting;
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  timer_.start(5);
}

NextReport::~NextReport() {
  // Poll has already counted a shown one down.
  if (!shown) --waiting;
}

bool NextReport::Waiting() { return waiting > 0; }

void NextReport::Poll() {
  QMessageBox* box = ShownBox();
  if (!box || !box->isVisible()) return;
  // Stopped first, so that an event loop run by the hook cannot poll again.
  timer_.stop();
  shown = true;
  --waiting;
  text = box->text();
  title = box->windowTitle();
  format = box->textFormat();
  icon = box->icon();
  buttons = box->standardButtons();
  default_button = box->standardButton(box->defaultButton());
  size = box->size();
  const QPointer<QMessageBox> still_there = box;
  if (while_shown_) while_shown_();
  // What ran meanwhile may have taken the box away.
  if (still_there) QTest::keyClick(box, answer_);
}

void InstallUnexpectedBoxWatchdog() {
  auto* timer = new QTimer(qApp);
  QObject::connect(timer, &QTimer::timeout, [] {
    QMessageBox* box = ShownBox();
    if (!box || NextReport::Waiting()) return;
    ADD_FAILURE() << "Unexpected message box: " << box->text().toStdString();
    box->done(QMessageBox::Ok);
  });
  timer->start(100);
}
