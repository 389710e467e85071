#include "toolkit/application.h"

#include <QFileInfo>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QPixmap>
#include <cstdlib>

#include "toolkit/debug_log.h"
#include "toolkit/error_report.h"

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
  forms_.clear();
  qt_.reset();
  return exit_code;
}

void TApplication::Initialize() {
  if (qt_) return;
  qt_ = std::make_unique<QApplication>(argc_, argv_);
}

void TApplication::SetIcon(const QString& resource) {
  QApplication::setWindowIcon(WindowIcon(resource));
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
