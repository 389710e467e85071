#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

#include "narrow_faces.h"
#include "toolkit/designer/designer_classes.h"

// Qt Designer's plugin for the main window's layout, unit1.ui: the toolkit's
// form and controls, the program's fonts, and the layout's resources (its
// picture) compiled in, so that Designer draws the window as the program does.
// The program itself never loads it.
class Project1DesignerPlugin : public QObject, public QDesignerCustomWidgetCollectionInterface {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID QDesignerCustomWidgetCollectionInterface_iid)
  Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

 public:
  explicit Project1DesignerPlugin(QObject* parent = nullptr)
      : QObject(parent), classes_(DesignerClasses(this)) {
    SubstituteNarrowFaces();
  }

  QList<QDesignerCustomWidgetInterface*> customWidgets() const override { return classes_; }

 private:
  QList<QDesignerCustomWidgetInterface*> classes_;
};

#include "designer_plugin.moc"
