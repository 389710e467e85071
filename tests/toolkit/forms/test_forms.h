#pragma once

#include <QObject>
#include <vector>

#include "toolkit/controls/button.h"
#include "toolkit/controls/edit.h"
#include "toolkit/controls/label.h"
#include "toolkit/forms/form.h"

// A form whose button handler records who sent each click and fails when told to.
class TClickForm : public TForm {
  Q_OBJECT
  Q_PROPERTY(TButton* Button1 MEMBER Button1)
  Q_PROPERTY(TLabel* Label1 MEMBER Label1)

 public:
  TButton* Button1 = nullptr;
  TLabel* Label1 = nullptr;

  Q_INVOKABLE void Button1Click(QObject* Sender);
  Q_INVOKABLE void Label1Click(QObject* Sender);

  std::vector<QObject*> senders;
  bool fail = false;
};

// Declares a control its layout description lacks.
class TMissingControlForm : public TForm {
  Q_OBJECT
  Q_PROPERTY(TButton* Button2 MEMBER Button2)

 public:
  TButton* Button2 = nullptr;
};

// Declares as an entry what its layout description makes a button.
class TWrongKindForm : public TForm {
  Q_OBJECT
  Q_PROPERTY(TEdit* Button1 MEMBER Button1)

 public:
  TEdit* Button1 = nullptr;
};

// Declares as a number what its layout description makes a button.
class TNotAControlForm : public TForm {
  Q_OBJECT
  Q_PROPERTY(int Button1 MEMBER Button1)

 public:
  int Button1 = 0;
};

// Its layout description binds a click to a handler it does not have.
class TUnknownHandlerForm : public TForm {
  Q_OBJECT
};

// Its layout description binds a click to an entry, which has no click event.
class TUnclickableForm : public TForm {
  Q_OBJECT

 public:
  Q_INVOKABLE void Edit1Click(QObject* Sender);
};

// A form of no layout of its own, for reading descriptions into.
class TBareForm : public TForm {
  Q_OBJECT
};
