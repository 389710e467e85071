#include "unit1.h"

#include "calc/calculate.h"

TForm1* Form1 = nullptr;

void TForm1::Button1Click(QObject* /*Sender*/) { calc::Calculate(*this); }

void TForm1::Label6Click(QObject* /*Sender*/) {}

std::string TForm1::EdgeText(Edge edge) const {
  switch (edge) {
    case Edge::kA:
      return Edit1->Text();
    case Edge::kB:
      return Edit2->Text();
    case Edge::kC:
      return Edit3->Text();
  }
  return {};
}

void TForm1::ShowVolume(const std::string& caption) { Label6->SetCaption(caption); }

void TForm1::ShowSurfaceArea(const std::string& caption) { Label7->SetCaption(caption); }
