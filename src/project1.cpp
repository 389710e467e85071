/*
 * Hands the start-up steps to Application.Main as a callback; Run comes last, once Form1 is
 * created.
 */
#include "appearance.h"
#include "toolkit/application/application.h"
#include "unit1.h"

int main(int argc, char* argv[]) {
  return Application.Main(argc, argv, [] {
    RequireDerivedFormResource = true;
    Application.Initialize();
    SetUpAppearance();
    Application.CreateForm(Form1);
    Application.Run();
  });
}
