#pragma once

#include "toolkit/controls/button.h"
#include "toolkit/controls/edit.h"
#include "toolkit/controls/image.h"
#include "toolkit/controls/label.h"
#include "toolkit/forms/form.h"

// The main window: three entries for the edges a, b and c, a button that
// calculates, and two labels for the volume and the surface area. Its controls
// and their properties are in its layout description, unit1.ui.
class TForm1 : public TForm {
  Q_OBJECT
  Q_PROPERTY(TButton* Button1 MEMBER Button1)
  Q_PROPERTY(TEdit* Edit1 MEMBER Edit1)
  Q_PROPERTY(TEdit* Edit2 MEMBER Edit2)
  Q_PROPERTY(TEdit* Edit3 MEMBER Edit3)
  Q_PROPERTY(TImage* Image1 MEMBER Image1)
  Q_PROPERTY(TLabel* Label1 MEMBER Label1)
  Q_PROPERTY(TLabel* Label2 MEMBER Label2)
  Q_PROPERTY(TLabel* Label3 MEMBER Label3)
  Q_PROPERTY(TLabel* Label4 MEMBER Label4)
  Q_PROPERTY(TLabel* Label5 MEMBER Label5)
  Q_PROPERTY(TLabel* Label6 MEMBER Label6)
  Q_PROPERTY(TLabel* Label7 MEMBER Label7)

 public:
  TButton* Button1 = nullptr;
  TEdit* Edit1 = nullptr;
  TEdit* Edit2 = nullptr;
  TEdit* Edit3 = nullptr;
  TImage* Image1 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TLabel* Label5 = nullptr;
  TLabel* Label6 = nullptr;
  TLabel* Label7 = nullptr;

  // Calculates the volume and surface area from the three entries.
  // Throws calc::EConvertError for the first entry that is not an integer.
  Q_INVOKABLE void Button1Click(QObject* Sender);
  // Bound to clicks on the volume label by the layout, and empty on purpose:
  // such a click changes nothing. The layout fails to load without it.
  Q_INVOKABLE void Label6Click(QObject* Sender);
};

// The main window, once the application has created it.
extern TForm1* Form1;
