#include "toolkit/forms/form_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QUiLoader>
#include <memory>
#include <thread>

#include "base/exception.h"
#include "toolkit/forms/control_classes.h"
#include "toolkit/forms/form.h"

namespace {

// Qt's loader, making the form the description's root and the toolkit's
// controls where the description names their classes.
class Loader : public QUiLoader {
 public:
  explicit Loader(TForm& form) : form_(form) {}

 private:
  // Qt's loader names each widget after making it.
  QWidget* createWidget(const QString& class_name, QWidget* parent, const QString& name) override {
    if (!parent) return &form_;
    for (const ControlClass& control : ControlClasses()) {
      if (class_name == control.name) return control.create(parent);
    }
    return QUiLoader::createWidget(class_name, parent, name);
  }

  TForm& form_;
};

// QUiLoader loads every Qt Designer plugin it can find when it is made. The
// toolkit's controls need none, so the plugin folders are hidden meanwhile.
std::unique_ptr<Loader> MakeLoader(TForm& form) {
  const QStringList plugin_paths = QCoreApplication::libraryPaths();
  QCoreApplication::setLibraryPaths({});
  auto loader = std::make_unique<Loader>(form);
  QCoreApplication::setLibraryPaths(plugin_paths);
  return loader;
}

// What Qt's loader warns of while it reads a description: a part it cannot
// read, such as a misspelt property whose value is an enum or a set, a widget
// or layout class it does not know. It leaves that part out and goes on, so
// every warning it gives, on the thread that loads, is held here, whatever it
// says, instead of going to standard error, where no one would see it. Other
// threads speak for themselves.
class LoaderComplaints {
 public:
  LoaderComplaints() {
    held_.clear();
    loading_thread_ = std::this_thread::get_id();
    previous_ = qInstallMessageHandler(Hold);
  }
  ~LoaderComplaints() { qInstallMessageHandler(previous_); }
  LoaderComplaints(const LoaderComplaints&) = delete;
  LoaderComplaints& operator=(const LoaderComplaints&) = delete;

  // The first complaint, empty when there was none.
  QString First() const { return held_.isEmpty() ? QString() : held_.front(); }

 private:
  static void Hold(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (std::this_thread::get_id() == loading_thread_ &&
        (type == QtWarningMsg || type == QtCriticalMsg)) {
      held_ += Unquoted(message);
    } else {
      previous_(type, context, message);
    }
  }

  // A warning that streams a text alone shows it in the quotes of Qt's debug
  // stream, which are not part of what it says.
  static QString Unquoted(const QString& message) {
    const bool quoted = message.size() >= 2 && message.startsWith(u'"') && message.endsWith(u'"');
    return quoted ? message.sliced(1, message.size() - 2) : message;
  }

  static inline QtMessageHandler previous_ = nullptr;
  static inline std::thread::id loading_thread_;
  static inline QStringList held_;
};

// Qt's loader sets a property a widget does not have as a dynamic property of
// that name, so a misspelt one would be kept where nothing reads it. Names
// beginning "_q_" are Qt's own (the loader keeps the z-order in one).
void RefuseUnknownProperties(const QWidget& widget) {
  for (const QByteArray& property : widget.dynamicPropertyNames()) {
    if (property == kOnClickProperty || property.startsWith("_q_")) continue;
    throw Exception("Layout description: " + widget.objectName().toStdString() +
                    " has no property " + property.toStdString());
  }
}

}  // namespace

void LoadLayout(TForm& form, QIODevice& description, const QString& resource) {
  const std::unique_ptr<Loader> loader = MakeLoader(form);
  loader->setWorkingDirectory(QFileInfo(resource).dir());
  const LoaderComplaints complaints;
  const bool loaded = loader->load(&description);
  const QString complaint = loaded ? complaints.First() : loader->errorString();
  if (!complaint.isEmpty()) {
    throw Exception("Layout description " + resource.toStdString() + ": " +
                    complaint.toStdString());
  }
  RefuseUnknownProperties(form);
  for (const QWidget* control : form.findChildren<QWidget*>()) RefuseUnknownProperties(*control);
}
