#include "toolkit/application.h"

#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <cstdlib>

#include "toolkit/command_line.h"
#include "toolkit/debug_log.h"
#include "toolkit/error_report.h"
#include "toolkit/x11_display.h"

TApplication Application;

namespace {

// An icon without its 256-pixel image: X11 carries a window's icons in one
// property, and with that image the property grows past what the server takes
// in one request, so the window would show no icon at all.
// A resource's name has no suffix, so the format is named here: left to guess,
// Qt would start its MIME database and ask every image plugin.
QIcon WindowIcon(const QString& resource) {
  constexpr int kLargest = 128;
  QImageReader reader(resource, "ico");
  QIcon icon;
  do {
    if (reader.size().width() <= kLargest) {
      const QImage image = reader.read();
      if (!image.isNull()) icon.addPixmap(QPixmap::fromImage(image));
    }
  } while (reader.jumpToNextImage());
  return icon;
}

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

void TApplication::SetIcon(const QString& resource) {
  QApplication::setWindowIcon(WindowIcon(resource));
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
