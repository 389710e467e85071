#include "toolkit/application/display.h"

#include <QGuiApplication>
#include <QStringList>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "base/escaped.h"

using namespace Qt::StringLiterals;

namespace {

// What Qt says while it starts, held back: Qt tries each platform of its
// choice in turn, and only once none could start is it clear whether its
// warnings were about displays that are not there.
class StartUpMessages {
 public:
  StartUpMessages(const QString& program, int exit_code) {
    program_ = program;
    exit_code_ = exit_code;
    starting_thread_ = std::this_thread::get_id();
    // Where Qt is to abort at a warning, it must be said before it aborts.
    if (qEnvironmentVariableIsSet("QT_FATAL_WARNINGS") ||
        qEnvironmentVariableIsSet("QT_FATAL_CRITICALS")) {
      return;
    }
    previous_ = qInstallMessageHandler(Hold);
  }

  // Qt has started: what it said is passed on as it would have said it.
  ~StartUpMessages() { PassOn(); }

  StartUpMessages(const StartUpMessages&) = delete;
  StartUpMessages& operator=(const StartUpMessages&) = delete;

  // Says `failure` in the program's one line, instead of all Qt said, and
  // ends the program.
  [[noreturn]] static void EndSaying(const QString& failure) {
    std::fputs(qPrintable(Escaped(program_ + u": " + failure) + u'\n'), stderr);
    std::fflush(stderr);
    // Nothing has been shown yet that would need taking down.
    std::_Exit(exit_code_);
  }

 private:
  struct Held {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString message;
  };

  // Threads Qt starts meanwhile speak for themselves, as they would have.
  static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (std::this_thread::get_id() != starting_thread_) return previous_(type, context, message);
    NoteDisplayFailure(message);
    if (type == QtFatalMsg && !failures_.isEmpty()) EndSaying(failures_.join(u"; "_s));
    held_.push_back(
        {type, context.file, context.function, context.category, context.line, message});
    // Any other fatal error is Qt's to report, and Qt aborts once it is said.
    if (type == QtFatalMsg) PassOn();
  }

  static void PassOn() {
    if (!previous_) return;
    qInstallMessageHandler(previous_);
    for (const Held& held : held_) {
      const QMessageLogContext context(OrNull(held.file), held.line, OrNull(held.function),
                                       OrNull(held.category));
      previous_(held.type, context, held.message);
    }
    held_.clear();
    failures_.clear();
  }

  // What Qt left out of a message's context stays left out: Qt's own handler
  // prints a category that is there, even an empty one, before the message.
  static const char* OrNull(const QByteArray& kept) {
    return kept.isNull() ? nullptr : kept.constData();
  }

  // Qt's platform plugins say in their own words which display they could
  // not open.
  static void NoteDisplayFailure(const QString& message) {
    static const QString kX11 = u"could not connect to display "_s;
    if (message.startsWith(kX11)) {
      const QString display = message.sliced(kX11.size());
      failures_ += display.isEmpty() ? u"cannot open an X display: DISPLAY is not set"_s
                                     : u"cannot open the X display \"" + display + u'"';
    } else if (message.startsWith(u"Failed to create wl_display"_s)) {
      // The compositor's socket, as Wayland names it when nothing else does.
      QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
      if (display.isEmpty()) display = u"wayland-0"_s;
      failures_ += u"cannot open the Wayland display \"" + display + u'"';
    }
  }

  static inline QString program_;
  static inline int exit_code_ = 1;
  static inline QtMessageHandler previous_ = nullptr;
  static inline std::thread::id starting_thread_;
  static inline std::vector<Held> held_;
  static inline QStringList failures_;
};

}  // namespace

std::unique_ptr<QApplication> OpenDisplay(int& argc, char* argv[], const QString& program,
                                          int exit_code) {
  const StartUpMessages held(program, exit_code);
  auto qt = std::make_unique<QApplication>(argc, argv);
  // A platform may start with no screen, where Qt would abort at the first
  // window: the same as no display at all.
  if (!QGuiApplication::primaryScreen()) {
    StartUpMessages::EndSaying(u"cannot show a window: the display has no screen"_s);
  }
  return qt;
}
