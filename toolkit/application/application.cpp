#include "toolkit/application/application.h"

#include <QThread>

#include "toolkit/application/command_line.h"
#include "toolkit/application/destroyed_windows.h"
#include "toolkit/application/display.h"
#include "toolkit/application/standard_error.h"
#include "toolkit/controls/event.h"
#include "toolkit/report/error_report.h"

using namespace Qt::StringLiterals;

TApplication Application;

namespace {

// Qt ends the program itself with exit() when it loses its display.
struct TearDownAtExit {
  ~TearDownAtExit() { Application.TearDown(); }
};

}  // namespace

int TApplication::Main(int argc, char* argv[], const std::function<void()>& startup) {
  ReachTheStartingConsole();
  argc_ = argc;
  argv_ = argv;
  title_ = ProgramName(argc, argv);
  try {
    startup();
  } catch (...) {
    // A program that could not start must not look as if it had run: whatever
    // the answer, it ends with the error's exit code.
    if (!ending_) Report(std::current_exception());
    Terminate(kErrorExitCode);
  }
  TearDown();
  return ending_.value_or(exit_code_);
}

void TApplication::Initialize() {
  if (qt_) return;
  qt_ = OpenDisplay(argc_, argv_, title_, kNoDisplayExitCode);
  // Whoever calls exit() from here on, as Qt does on a lost display, the
  // windows must go while the Qt they belong to is still whole: exit()
  // destroys the calling thread's thread_local objects before any static
  // object, Qt's own among them.
  thread_local const TearDownAtExit tear_down_at_exit;
  SetEventErrorHandler([this](std::exception_ptr error) { HandleException(error); });
  CloseWindowsDestroyedFromOutside();

  const CommandLine line = ReadCommandLine(argc_, argv_);
  ReportIgnoredArguments(line, title_);
  debug_log_ = DebugLogPath(line, title_);
}

void TApplication::Run() {
  if (forms_.empty()) return;
  if (!ending_) forms_.front()->show();
  exit_code_ = Exec();
}

int TApplication::Exec() {
  const int exit_code = ending_ ? *ending_ : QApplication::exec();
  ending_.reset();
  return exit_code;
}

void TApplication::HandleException(std::exception_ptr error) {
  if (ending_) return;
  if (ErrorReport::Showing()) {
    Terminate(kErrorExitCode);
  } else if (!Report(error)) {
    Terminate(0);
  }
}

void TApplication::Terminate(int exit_code) {
  if (ending_) return;
  ending_ = exit_code;
  // Ends every event loop that runs, a report's own among them. With none
  // running, Exec starts none; Qt would otherwise end the next one at once.
  if (QThread::currentThread()->loopLevel() > 0) QCoreApplication::exit(exit_code);
}

void TApplication::TearDown() {
  forms_.clear();
  qt_.reset();
}

bool TApplication::Report(std::exception_ptr error) {
  Initialize();
  return ErrorReport(title_, debug_log_).Show(error, u"TApplication.HandleException"_s);
}
