#include "toolkit/application.h"

#include <QFileInfo>
#include <cstdlib>

#include "toolkit/command_line.h"
#include "toolkit/debug_log.h"
#include "toolkit/error_report.h"
#include "toolkit/x11_display.h"

TApplication Application;

namespace {

struct TearDownAtExit {
  ~TearDownAtExit() { Application.TearDown(); }
};

}  // namespace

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
  TearDown();
  return exit_code;
}

void TApplication::Initialize() {
  if (qt_) return;
  if (!DisplayCanBeOpened(argc_, argv_)) std::exit(kNoDisplayExitCode);
  qt_ = std::make_unique<QApplication>(argc_, argv_);
  // Whoever calls exit() from here on, Qt on a lost display or a report's
  // Cancel, the windows must go while the Qt they belong to is still whole:
  // exit() destroys the calling thread's thread_local objects before any
  // static object, Qt's own among them.
  thread_local const TearDownAtExit tear_down_at_exit;
  ReportUnknownArguments(argc_, argv_);
}

void TApplication::Run() {
  if (forms_.empty()) return;
  forms_.front()->show();
  CloseWhenDestroyedFromOutside(*forms_.front());
  QApplication::exec();
}

void TApplication::HandleException(std::exception_ptr error) {
  if (reporting_) std::exit(kErrorExitCode);
  if (!Report(error)) std::exit(0);
}

void TApplication::TearDown() {
  forms_.clear();
  qt_.reset();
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
