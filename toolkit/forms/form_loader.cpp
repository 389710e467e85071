#include "toolkit/forms/form_loader.h"

#include <QCoreApplication>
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

class Loader : public QUiLoader {
 public:
  explicit Loader(TForm& form) : form_(form) {}

 private:
  QWidget* createWidget(const QString& class_name, QWidget* parent, const QString& name) override {
    QWidget* widget = nullptr;
    if (!parent) {
      widget = &form_;
    } else if (class_name == "TButton") {
      widget = new TButton(parent);
    } else if (class_name == "TEdit") {
      widget = new TEdit(parent);
    } else if (class_name == "TLabel") {
      widget = new TLabel(parent);
    } else if (class_name == "TImage") {
      widget = new TImage(parent);
    } else {
      return QUiLoader::createWidget(class_name, parent, name);
    }
    widget->setObjectName(name);
    return widget;
  }

  TForm& form_;
};

// QUiLoader loads every Designer plugin it can find when it is made. The
// toolkit's controls need none, so the plugin folders are hidden meanwhile.
std::unique_ptr<Loader> MakeLoader(TForm& form) {
  const QStringList plugin_paths = QCoreApplication::libraryPaths();
  QCoreApplication::setLibraryPaths({});
  auto loader = std::make_unique<Loader>(form);
  QCoreApplication::setLibraryPaths(plugin_paths);
  return loader;
}

}  // namespace

void LoadLayout(TForm& form, QIODevice& description) {
  const std::unique_ptr<Loader> loader = MakeLoader(form);
  if (!loader->load(&description)) {
    throw Exception("Layout description: " + loader->errorString().toStdString());
  }
}
