// The floor for reading the layout: the same unit1.ui compiled into code by
// uic instead of read at run time, ending after the window's first paint.
#include "appearance.h"
#include "first_paint.h"
#include "toolkit/application.h"
#include "ui_unit1.h"

namespace {

class CompiledForm : public TForm {
 public:
  CompiledForm() { ui_.setupUi(this); }

 private:
  Ui::TForm1 ui_;
};

}  // namespace

int main(int argc, char* argv[]) {
  return Application.Main(argc, argv, [] {
    Application.Initialize();
    SetUpAppearance();
    CompiledForm form;
    QuitOnFirstPaint(&form);
    form.show();
    QApplication::exec();
  });
}
