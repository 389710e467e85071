/*
 * Watches the native X11 events and queues a close for the top-level widget whose window was
 * destroyed. The filter installs itself when constructed and has the application as its parent, so
 * the application must exist first and later deletes it. On other platforms nothing is installed.
 */
#include "toolkit/application/destroyed_windows.h"

#ifdef PROJECT1_X11
#include <xcb/xcb.h>

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QWidget>

namespace {

class DestroyNotifyFilter : public QObject, public QAbstractNativeEventFilter {
 public:
  DestroyNotifyFilter() : QObject(QCoreApplication::instance()) {
    QCoreApplication::instance()->installNativeEventFilter(this);
  }

  bool nativeEventFilter(const QByteArray& type, void* message, qintptr* /*result*/) override {
    if (type != "xcb_generic_event_t") return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks an event sent by another client, so it is masked off.
    if ((event->response_type & 0x7f) != XCB_DESTROY_NOTIFY) return false;
    const WId destroyed = static_cast<const xcb_destroy_notify_event_t*>(message)->window;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      // Unlike winId(), internalWinId() creates no native window for a widget that has none.
      if (window->internalWinId() == destroyed) {
        // Closed from the event loop, once Qt is done with this event.
        QMetaObject::invokeMethod(window, &QWidget::close, Qt::QueuedConnection);
      }
    }
    return false;
  }
};

}  // namespace
#endif

void CloseWindowsDestroyedFromOutside() {
#ifdef PROJECT1_X11
  if (QGuiApplication::platformName() == u"xcb") new DestroyNotifyFilter;
#endif
}
