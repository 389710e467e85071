#pragma once

#include <QColor>
#include <QScrollArea>
#include <QWidget>
#include <memory>

#include "base/exception.h"

// When true, a form class must have a layout description; creating one without
// it fails with EResNotFound instead of giving an empty window.
extern bool RequireDerivedFormResource;

// Raised when a resource the program needs is not in the executable.
class EResNotFound : public Exception {
 public:
  using Exception::Exception;
};

// A window whose controls are data: its layout description, a Qt Designer file
// stored as the resource ":/forms/<CLASS NAME IN CAPITALS>", creates them, sets
// their properties and names the handlers their events are bound to.
//
// A derived class declares each control as a property of the control's class
// under the control's name, and each handler as an invokable method taking the
// sending control; TForm fills the first and binds the second by those names.
//
// A form is shown wholly on its screen's available area, moved the least
// distance from its laid-out place where that is needed, and made smaller
// where it is larger than that area. Its controls lie on a surface that holds
// them and scrolls inside it, so that each can still be reached, and the
// control with the keyboard focus is scrolled into view; each keeps its place
// on the surface. A form with a colour of its own draws the text on it in
// black or white, whichever stands out more, whatever the desktop's colour
// scheme.
class TForm : public QWidget {
  Q_OBJECT
  Q_PROPERTY(QColor Color READ Color WRITE SetColor)
  // Left and Top place the window's frame, its outer corner, as layouts mean
  // them; a layout's geometry places the client area. Without a window manager
  // there is no frame and the two agree. A form shown inside another widget, as
  // Qt Designer's editor shows it, keeps them for its window.
  Q_PROPERTY(int Left READ Left WRITE SetLeft)
  Q_PROPERTY(int Top READ Top WRITE SetTop)

 public:
  // Creates a form of class `Form` and reads its layout description.
  // Throws EResNotFound, or Exception for a description that does not fit the class.
  template <class Form>
  static std::unique_ptr<Form> Create() {
    auto form = std::make_unique<Form>();
    form->ReadLayout();
    return form;
  }

  QColor Color() const;
  void SetColor(const QColor& color);
  int Left() const;
  void SetLeft(int left);
  int Top() const;
  void SetTop(int top);

  // Widens the form, never narrowing it, so that `control` ends the margin of
  // its layout inside the right edge, and keeps the form on its screen; a
  // control on the scrolling surface widens the surface too.
  void ShowWhole(const QWidget& control);

  void setVisible(bool visible) override;

 protected:
  TForm();

  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void ReadLayout();
  void PutControlsOnScrollingSurface();
  void StoreControls();
  void BindEvents();
  void MakeRoomForLabels();
  QWidget* Surface() const;
  void HoldControls(QWidget& surface) const;
  int WidthBesideSurface(int height) const;
  void KeepOnScreen();

  // Where the laid-out controls scroll; none for a form of no layout.
  QScrollArea* scroll_area_ = nullptr;
  bool placed_in_frame_ = false;
  // Where Left and Top place the window, while the form is not one.
  QPoint window_place_;
};
