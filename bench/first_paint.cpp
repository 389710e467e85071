// Linked into a start-up benchmark, ends the program once its first window has
// been painted, and prints the CLOCK_MONOTONIC time in nanoseconds then, and
// the process's memory as the kernel sums it up (/proc/self/smaps_rollup). It
// hooks in as the Qt application is created, so that the program's own main
// runs unchanged.
#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

namespace {

// Read once the time is taken, into a buffer on the stack, so that reading
// costs no time measured and touches no memory that counts.
void PrintMemory() {
  char rollup[4096];
  const int file = open("/proc/self/smaps_rollup", O_RDONLY);
  if (file < 0) return;
  const ssize_t size = read(file, rollup, sizeof rollup);
  close(file);
  if (size > 0) std::fwrite(rollup, 1, static_cast<size_t>(size), stdout);
  std::fflush(stdout);
}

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
        PrintMemory();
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
