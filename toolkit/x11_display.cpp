/*
 * Predicts which platform Qt will pick and, for X11, opens and drops a trial connection before Qt
 * makes its own. Later, a native event filter owned by the window turns the destruction of its X11
 * window into a queued close. Built without the xcb header, the check passes and no filter is
 * installed.
 */
#include "toolkit/x11_display.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#if __has_include(<xcb/xcb.h>)
#include <xcb/xcb.h>
#define PROJECT1_X11 1
#endif

#ifdef PROJECT1_X11
namespace {

// The value of Qt's option `name`, which Qt takes with one dash or two.
const char* QtOption(int argc, char* argv[], std::string_view name) {
  // Stops one short of the end, so an option given last, without a value, is ignored.
  for (int i = 1; i + 1 < argc; ++i) {
    std::string_view argument = argv[i];
    if (argument.starts_with("--")) argument.remove_prefix(1);
    if (argument == name) return argv[i + 1];
  }
  return nullptr;
}

// The platform Qt will start, as it chooses it on a Unix desktop.
std::string_view PlatformName(int argc, char* argv[]) {
  if (const char* option = QtOption(argc, argv, "-platform")) return option;
  // An empty variable counts as unset.
  if (const char* variable = std::getenv("QT_QPA_PLATFORM"); variable && *variable) {
    return variable;
  }
  const char* session = std::getenv("XDG_SESSION_TYPE");
  return session && std::string_view(session) == "wayland" ? "wayland" : "xcb";
}

bool XDisplayOpens(const char* display) {
  xcb_connection_t* connection = xcb_connect(display, nullptr);
  // xcb_connect never returns null: failure shows only here, and even a failed connection must be
  // disconnected.
  const bool opens = xcb_connection_has_error(connection) == 0;
  xcb_disconnect(connection);
  return opens;
}

class DestroyNotifyFilter : public QObject, public QAbstractNativeEventFilter {
 public:
  // As a child of the window, the filter is deleted with it. The id is kept because winId() could
  // make a new window once this one is gone.
  explicit DestroyNotifyFilter(QWidget& window)
      : QObject(&window), window_(window), id_(static_cast<xcb_window_t>(window.winId())) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit marks events sent by another client: 0x91 & 0x7f is 17, XCB_DESTROY_NOTIFY.
    if ((event->response_type & 0x7f) == XCB_DESTROY_NOTIFY &&
        static_cast<const xcb_destroy_notify_event_t*>(message)->window == id_) {
      // Closed from the event loop, once Qt is done with this event.
      QMetaObject::invokeMethod(&window_, &QWidget::close, Qt::QueuedConnection);
    }
    // Qt still handles the event itself.
    return false;
  }

 private:
  QWidget& window_;
  xcb_window_t id_;
};

}  // namespace
#endif

bool DisplayCanBeOpened(int argc, char* argv[]) {
#ifdef PROJECT1_X11
  // A prefix test, since options may follow the name, as in "xcb:name=value".
  if (!PlatformName(argc, argv).starts_with("xcb")) return true;
  const char* display = QtOption(argc, argv, "-display");
  if (!display) display = std::getenv("DISPLAY");
  if (XDisplayOpens(display)) return true;
  const QString program = QFileInfo(QString::fromLocal8Bit(argc > 0 ? argv[0] : "")).fileName();
  if (display) {
    std::fprintf(stderr, "%s: cannot open the X display \"%s\"\n", qPrintable(program), display);
  } else {
    std::fprintf(stderr, "%s: cannot open an X display: DISPLAY is not set\n", qPrintable(program));
  }
  return false;
#else
  (void)argc;
  (void)argv;
  return true;
#endif
}

void CloseWhenDestroyedFromOutside(QWidget& window) {
#ifdef PROJECT1_X11
  if (QGuiApplication::platformName() == "xcb") new DestroyNotifyFilter(window);
#else
  (void)window;
#endif
}
