#pragma once

#include <QApplication>
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/forms/form.h"

// The program's application object: it owns the Qt application and every form,
// runs the event loop, and holds the one error report for errors that escape
// an event handler or start-up. Every ending the program chooses once it has
// a display passes through Main.
class TApplication {
 public:
  // The exit code of a program that ended because of an error.
  static constexpr int kErrorExitCode = 217;
  // The exit code of a program that found no display to show its window on,
  // or lost it; Qt ends with the same when the X11 connection breaks.
  static constexpr int kNoDisplayExitCode = 1;

  // Runs the program whose start-up steps are `startup`, and returns its exit
  // code: 0, the code an ending was chosen with, or kErrorExitCode when an
  // error escaped start-up and was reported.
  int Main(int argc, char* argv[], const std::function<void()>& startup);

  // Prepares the user interface: the Qt application on its display, and the
  // command line. Ends the program with kNoDisplayExitCode when there is no
  // display to show it on.
  void Initialize();

  // Creates a form of class `Form` from its layout description and stores it in
  // `reference`; the first form created is the main window. On failure the
  // reference is left empty and the error propagates.
  template <class Form>
  void CreateForm(Form*& reference) {
    reference = nullptr;
    std::unique_ptr<Form> form = TForm::Create<Form>();
    reference = form.get();
    forms_.push_back(std::move(form));
  }

  // Shows the main window and runs the event loop until it is closed or an
  // ending is chosen.
  void Run();

  // Runs the event loop until it is quit or an ending is chosen, and gives
  // its exit code; an ending chosen before it runs ends it before it starts.
  // The ending then holds no more, so that a test may run the loop again.
  int Exec();

  // The default error report. After OK the program goes on; any other answer
  // ends it with exit code 0, and an error while a report is shown ends it
  // with kErrorExitCode.
  void HandleException(std::exception_ptr error);

  // Ends the program with `exit_code` as soon as control is back in the event
  // loop, or, before it runs, instead of running it. Until the loop has ended
  // no further error is reported; the first ending chosen holds.
  void Terminate(int exit_code);

  // Destroys the forms, and with them their controls, then the Qt application;
  // at the end of Main, and at exit() when Qt ends the program itself.
  void TearDown();

 private:
  // Shows the report for `error` and tells whether the user chose OK.
  bool Report(std::exception_ptr error);

  int argc_ = 0;
  char** argv_ = nullptr;
  // The executable's file name without folder and extension: the program's
  // name wherever it speaks, and the report's caption.
  QString title_;
  std::string debug_log_;
  std::unique_ptr<QApplication> qt_;
  std::vector<std::unique_ptr<TForm>> forms_;
  // The exit code of the ending chosen, until the event loop it ends returns.
  std::optional<int> ending_;
  // The exit code the event loop returned.
  int exit_code_ = 0;
};

extern TApplication Application;
