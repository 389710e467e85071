#pragma once

#include <QString>
#include <span>

class QWidget;

// A control a layout can place: the toolkit's class of that name, made as a
// child of `parent`, and the header that declares it.
struct ControlClass {
  QString name;
  QString header;
  QWidget* (*create)(QWidget* parent);
};

// Every control of the toolkit, once: the layout loader makes them, and Qt
// Designer offers them.
std::span<const ControlClass> ControlClasses();
