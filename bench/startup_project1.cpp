// project1's start-up, ending after the main window's first paint.
#include "appearance.h"
#include "first_paint.h"
#include "toolkit/application.h"
#include "unit1.h"

int main(int argc, char* argv[]) {
  return Application.Main(argc, argv, [] {
    RequireDerivedFormResource = true;
    Application.Initialize();
    SetUpAppearance();
    Application.CreateForm(Form1);
    QuitOnFirstPaint(Form1);
    Application.Run();
  });
}
