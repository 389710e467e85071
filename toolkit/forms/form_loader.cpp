#include "toolkit/forms/form_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIODevice>
#include <QUiLoader>
#include <memory>

#include "base/exception.h"
#include "toolkit/controls/button.h"
#include "toolkit/controls/edit.h"
#include "toolkit/controls/image.h"
#include "toolkit/controls/label.h"
#include "toolkit/forms/form.h"

namespace {

// Qt's loader, making the form the description's root and the toolkit's
// controls where the description names their classes.
class Loader : public QUiLoader {
 public:
  explicit Loader(TForm& form) : form_(form) {}

 private:
  QWidget* createWidget(const QString& class_name, QWidget* parent, const QString& name) override {
    QWidget* widget = nullptr;
    if (!parent) {
      widget = &form_;
    } else if (class_name == u"TButton") {
      widget = new TButton(parent);
    } else if (class_name == u"TEdit") {
      widget = new TEdit(parent);
    } else if (class_name == u"TLabel") {
      widget = new TLabel(parent);
    } else if (class_name == u"TImage") {
      widget = new TImage(parent);
    } else {
      return QUiLoader::createWidget(class_name, parent, name);
    }
    widget->setObjectName(name);
    return widget;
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
  if (!loader->load(&description)) {
    throw Exception("Layout description " + resource.toStdString() + ": " +
                    loader->errorString().toStdString());
  }
  RefuseUnknownProperties(form);
  for (const QWidget* control : form.findChildren<QWidget*>()) RefuseUnknownProperties(*control);
}
