// The floor: a bare Qt Widgets window of the main window's client size, with
// no text and no picture, ending after its first paint.
#include <QApplication>
#include <QWidget>

#include "first_paint.h"

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(432, 678);
  QuitOnFirstPaint(&window);
  window.show();
  return QApplication::exec();
}
