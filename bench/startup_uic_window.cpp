// The floor for reading the layout at run time: the same unit1.ui compiled into
// code by uic, with the stock Qt widgets the toolkit's controls extend, on Qt
// Widgets alone. It draws the same picture in the same fonts as project1.
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <cstdlib>

#include "appearance.h"
#include "ui_unit1.h"

namespace {

// Stock widgets keep the layout's own properties only as dynamic properties:
// this applies them as the toolkit's controls do.
void ApplyControlProperties(QWidget& form) {
  QPalette colored = form.palette();
  colored.setColor(QPalette::Window, form.property("Color").value<QColor>());
  form.setPalette(colored);
  for (QLabel* label : form.findChildren<QLabel*>()) {
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if (const int height = label->property("FontHeight").toInt()) {
      QFont sized = label->font();
      sized.setPixelSize(std::abs(height));
      label->setFont(sized);
    }
    if (const QVariant caption = label->property("Caption"); caption.isValid()) {
      label->setTextFormat(Qt::PlainText);
      label->setText(caption.toString());
      label->adjustSize();
    }
  }
  for (QPushButton* button : form.findChildren<QPushButton*>()) button->setAutoDefault(true);
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  SetUpAppearance();
  QWidget form;
  Ui::Form1 layout;
  layout.setupUi(&form);
  ApplyControlProperties(form);
  form.show();
  return QApplication::exec();
}
