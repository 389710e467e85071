/*
 * Click handlers for the test forms; Button1Click records the sender before it may throw.
 */
#include "test_forms.h"

#include "base/exception.h"

void TClickForm::Button1Click(QObject* Sender) {
  senders.push_back(Sender);
  if (fail) throw Exception("Button1Click failed");
}

void TClickForm::Label1Click(QObject* Sender) { senders.push_back(Sender); }

void TUnclickableForm::Edit1Click(QObject*) {}
