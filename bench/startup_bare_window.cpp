// The floor: a bare Qt Widgets window of the main window's client size, with
// no text and no picture.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
  QApplication application(argc, argv);
  QWidget window;
  window.resize(432, 678);
  window.show();
  return QApplication::exec();
}
