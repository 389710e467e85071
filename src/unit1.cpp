#include "unit1.h"

#include "calc/calculate.h"

TForm1* Form1 = nullptr;

// Bound to Button1's click by name in unit1.ui; no C++ code calls it.
void TForm1::Button1Click(QObject* /*Sender*/) {
  const calc::Captions captions = calc::Calculate(Edit1->Text(), Edit2->Text(), Edit3->Text());
  Label6->SetCaption(captions.volume);
  Label7->SetCaption(captions.surface_area);
}

void TForm1::Label6Click(QObject* /*Sender*/) {}
