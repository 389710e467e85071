// Linked into a start-up benchmark, ends the program once its first window has
// been painted, and prints the CLOCK_MONOTONIC time in nanoseconds then. It
// hooks in as the Qt application is created, so that the program's own main
// runs unchanged.
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace {

class FirstPaint : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Paint && !seen_ && IsWindow(watched)) {
      seen_ = true;
      // After the paint event has been handled, that is, once it is painted.
      QTimer::singleShot(0, [] {
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        std::printf("first-paint-ns %lld\n", now.tv_sec * 1'000'000'000LL + now.tv_nsec);
        std::fflush(stdout);
        QCoreApplication::quit();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  static bool IsWindow(QObject* object) {
    return object->isWidgetType() && static_cast<QWidget*>(object)->isWindow();
  }

  bool seen_ = false;
};

void QuitOnFirstPaint() {
  QCoreApplication::instance()->installEventFilter(new FirstPaint(QCoreApplication::instance()));
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(QuitOnFirstPaint)
