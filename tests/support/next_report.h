#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <functional>

// Answers the next modal message box with a key press as soon as it shows, and
// keeps what it showed; a box that `while_shown` took away is not answered. While one is waiting,
// the watchdog leaves boxes alone.
class NextReport {
 public:
  explicit NextReport(Qt::Key answer = Qt::Key_Return,
                      std::function<void()> while_shown = std::function<void()>());
  ~NextReport();
  NextReport(const NextReport&) = delete;
  NextReport& operator=(const NextReport&) = delete;

  bool shown = false;
  QString text;
  QString title;
  Qt::TextFormat format = Qt::AutoText;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton default_button = QMessageBox::NoButton;
  QSize size;

  static bool Waiting();

 private:
  void Poll();

  Qt::Key answer_;
  std::function<void()> while_shown_;
  QTimer timer_;
};

// Fails the running test when a message box shows that no test expected, and
// answers it with OK so that the run goes on instead of hanging.
void InstallUnexpectedBoxWatchdog();
