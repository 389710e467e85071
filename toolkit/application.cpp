#include "toolkit/application.h"

#include <QFileInfo>
#include <cstdlib>

#include "toolkit/debug_log.h"
#include "toolkit/error_report.h"

TApplication Application;

int TApplication::Main(int argc, char* argv[], const std::function<void()>& startup) {
  argc_ = argc;
  argv_ = argv;
  int exit_code = 0;
  try {
    startup();
  } catch (...) {
    // A program that could not start must not look as if it had run: whatever
    // the answer, it ends with the error's exit code.
    Report(std::current_exception());
    exit_code = kErrorExitCode;
  }
  forms_.clear();
  qt_.reset();
  return exit_code;
}

void TApplication::Initialize() {
  if (qt_) return;
  qt_ = std::make_unique<QApplication>(argc_, argv_);
}

void TApplication::Run() {
  if (forms_.empty()) return;
  forms_.front()->show();
  QApplication::exec();
}

void TApplication::HandleException(std::exception_ptr error) {
  if (reporting_) std::_Exit(kErrorExitCode);
  if (!Report(error)) std::_Exit(0);
}

bool TApplication::Report(std::exception_ptr error) {
  Initialize();
  reporting_ = true;
  const QString message = ErrorMessage(error);
  WriteDebugLog(DebugLogPath(argc_, argv_, Title()), "TApplication.HandleException " + message);
  const bool ok = ShowErrorReport(ErrorReportText(message), Title());
  reporting_ = false;
  return ok;
}

QString TApplication::Title() const {
  return QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
}
