#pragma once

#include <QString>
#include <exception>
#include <string>

// What the user is told of an error: the error report's one way in.
class ErrorReport {
 public:
  // `program` captions the box and names the program where the debug log at
  // `debug_log` (the bytes given; empty for none) cannot be written.
  ErrorReport(QString program, std::string debug_log);

  // Records `error` in the debug log, in a line that starts with `reporter`,
  // then shows it in a modal box with OK and Cancel; tells whether the user
  // chose OK.
  bool Show(std::exception_ptr error, const QString& reporter) const;

  // Whether a report is on the screen, waiting for its answer.
  static bool Showing();

 private:
  QString program_;
  std::string debug_log_;
};
