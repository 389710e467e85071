#include "toolkit/forms/form.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QMetaProperty>
#include <QPalette>
#include <QScreen>
#include <QScrollBar>
#include <QtMath>
#include <algorithm>

#include "base/screen_placement.h"
#include "toolkit/controls/event.h"
#include "toolkit/controls/label.h"
#include "toolkit/forms/form_loader.h"
#include "toolkit/forms/text_color.h"

bool RequireDerivedFormResource = false;

namespace {

// What layouts keep between their controls and the form's edges.
constexpr int kEdgeMargin = 8;

// The program's own start-up failure message, kept word for word, though it
// names a constructor, CreateNew, that this toolkit does not have.
std::string MissingLayoutMessage(const QString& class_name) {
  return "Form resource " + class_name.toStdString() +
         " not found. For resourceless forms CreateNew constructor must be used. See the global "
         "variable RequireDerivedFormResource.";
}

}  // namespace

TForm::TForm() { setAutoFillBackground(true); }

void TForm::ReadLayout() {
  const QString class_name = QString::fromLatin1(metaObject()->className());
  const QString resource = u":/forms/" + class_name.toUpper();
  QFile description(resource);
  if (!description.open(QIODevice::ReadOnly)) {
    if (RequireDerivedFormResource) throw EResNotFound(MissingLayoutMessage(class_name));
    return;
  }
  LoadLayout(*this, description, resource);
  PutControlsOnScrollingSurface();
  StoreControls();
  BindEvents();
  MakeRoomForLabels();
}

// The surface holds the controls and the layout's margin beyond them, no
// more, so that a form a pixel short of its laid-out size, as rounding at a
// fractional scale leaves it, shows no scroll bar. It is transparent, so the
// form's colour shows all around it, and takes no focus of its own, so the
// tab order is the controls' alone.
void TForm::PutControlsOnScrollingSurface() {
  auto* surface = new QWidget;
  // As small as it can be, rather than a new widget's 640 x 480.
  surface->resize(0, 0);
  // In the layout's order, which is also the order they are drawn in.
  for (QWidget* control : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    control->setParent(surface);
  }
  HoldControls(*surface);
  scroll_area_ = new QScrollArea(this);
  scroll_area_->setFrameShape(QFrame::NoFrame);
  scroll_area_->setFocusPolicy(Qt::NoFocus);
  scroll_area_->viewport()->setAutoFillBackground(false);
  scroll_area_->setWidget(surface);
  scroll_area_->setGeometry(rect());
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget* /*old*/, QWidget* now) {
    if (now && Surface()->isAncestorOf(now)) {
      scroll_area_->ensureWidgetVisible(now, kEdgeMargin, kEdgeMargin);
    }
  });
}

// Every property that a derived class declares holds one of its controls.
void TForm::StoreControls() {
  const QMetaObject* form_class = metaObject();
  for (int i = staticMetaObject.propertyCount(); i < form_class->propertyCount(); ++i) {
    const QMetaProperty field = form_class->property(i);
    const QMetaObject* control_class = field.metaType().metaObject();
    QObject* control = findChild<QObject*>(QString::fromLatin1(field.name()));
    const std::string where = std::string(form_class->className()) + "." + field.name();
    if (!control_class) throw Exception(where + " is not a control");
    if (!control) throw Exception(where + " is not in the layout description");
    if (!control->metaObject()->inherits(control_class)) {
      throw Exception(where + " is a " + control->metaObject()->className() + ", not a " +
                      control_class->className());
    }
    // moc puts the QObject base first, so the pointer is the same for every base class.
    field.write(this, QVariant(field.metaType(), &control));
  }
}

void TForm::BindEvents() {
  for (QObject* control : findChildren<QObject*>()) {
    const QString handler = control->property(kOnClickProperty).toString();
    if (handler.isEmpty()) continue;
    const std::string where = control->objectName().toStdString() + ".OnClick";
    auto* clickable = dynamic_cast<Clickable*>(control);
    if (!clickable) throw Exception(where + ": the control has no click event");
    const QByteArray signature =
        QMetaObject::normalizedSignature(qPrintable(handler + u"(QObject*)"));
    const int method = metaObject()->indexOfMethod(signature.constData());
    if (method < 0) {
      throw Exception(where + ": " + metaObject()->className() + " has no handler " +
                      handler.toStdString());
    }
    // Called through the form's own meta-call, so an error from the handler
    // passes through no frame of Qt's before the control's delivery catches it.
    clickable->OnClick = [this, method](QObject* sender) {
      void* arguments[] = {nullptr, &sender};
      qt_metacall(QMetaObject::InvokeMetaMethod, method, arguments);
    };
  }
}

// A label grows with its text; the form widens with it, from the start. A
// text that changes while the form shows, such as a result, is scrolled into
// view, where a person using the keyboard alone can read it too.
void TForm::MakeRoomForLabels() {
  for (TLabel* label : Surface()->findChildren<TLabel*>(Qt::FindDirectChildrenOnly)) {
    connect(label, &TLabel::Fitted, this, [this, label] {
      ShowWhole(*label);
      if (isVisible()) scroll_area_->ensureWidgetVisible(label, kEdgeMargin, kEdgeMargin);
    });
    ShowWhole(*label);
  }
}

QColor TForm::Color() const { return palette().color(QPalette::Window); }

void TForm::SetColor(const QColor& color) {
  QPalette colored = palette();
  colored.setColor(QPalette::Window, color);
  colored.setColor(QPalette::WindowText, TextColorOn(color));
  setPalette(colored);
}

int TForm::Left() const { return isWindow() ? x() : window_place_.x(); }
int TForm::Top() const { return isWindow() ? y() : window_place_.y(); }

void TForm::SetLeft(int left) {
  window_place_.setX(left);
  if (isWindow()) move(left, y());
}

void TForm::SetTop(int top) {
  window_place_.setY(top);
  if (isWindow()) move(x(), top);
}

void TForm::ShowWhole(const QWidget& control) {
  QWidget* surface = Surface();
  if (surface && surface->isAncestorOf(&control)) HoldControls(*surface);
  const int width_wanted =
      control.x() + control.width() + kEdgeMargin + WidthBesideSurface(height());
  if (width_wanted <= width()) return;
  resize(width_wanted, height());
  if (isVisible()) KeepOnScreen();
}

// Grows `surface`, never shrinking it, to hold its controls and the margin
// beyond them.
void TForm::HoldControls(QWidget& surface) const {
  const QPoint far_corner = surface.childrenRect().bottomRight() + QPoint(1, 1);
  surface.resize(surface.size().expandedTo(QSize(far_corner.x(), far_corner.y()) +
                                           QSize(kEdgeMargin, kEdgeMargin)));
}

QWidget* TForm::Surface() const { return scroll_area_ ? scroll_area_->widget() : nullptr; }

// The vertical scroll bar's, where a form `height` high is shorter than its
// surface and shows one beside it.
int TForm::WidthBesideSurface(int height) const {
  if (!scroll_area_ || height >= Surface()->height()) return 0;
  return scroll_area_->verticalScrollBar()->sizeHint().width();
}

void TForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  if (scroll_area_) scroll_area_->setGeometry(rect());
}

// Placed before its window first exists, while its position is still the
// one its layout gave. Shown, it asks for the keyboard focus: with no window
// manager to give it, as in a kiosk or on a bare X server, a person using the
// keyboard alone would otherwise never reach it. A window manager may still
// refuse, by its own rules against stealing the focus. A form inside another
// widget, as in Qt Designer's editor, is placed by that widget.
void TForm::setVisible(bool visible) {
  if (visible && isWindow() && !testAttribute(Qt::WA_WState_Created)) KeepOnScreen();
  QWidget::setVisible(visible);
  if (visible && isWindow()) activateWindow();
}

// A window manager frames the window only once it is shown, and the frame's
// title bar and borders push the window's far edges out by their size. The
// first time the frame is known, the window is placed again with it; only
// then, so that a window the user moves later stays where it is put.
void TForm::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  if (placed_in_frame_ || !isVisible() || frameGeometry() == geometry()) return;
  placed_in_frame_ = true;
  KeepOnScreen();
}

// Before it is shown, the form goes to the screen its laid-out place is on (a
// place on no screen at all stands for its own screen); shown, it stays on
// the screen Qt has it on, which its report opens on too. Made shorter than
// its surface, it shows a vertical scroll bar beside it, and widens by the
// bar where the screen has the room, so that no horizontal one is needed.
void TForm::KeepOnScreen() {
  const QScreen* screen = isVisible() ? nullptr : QGuiApplication::screenAt(pos());
  if (!screen) screen = this->screen();
  const qreal scale = screen->devicePixelRatio();
  const QSize frame_margins = frameGeometry().size() - size();
  QRect area = screen->availableGeometry();
  // Qt knows a window manager's frame only in its own pixels, rounded: at a
  // fractional scale it may reach a device pixel further than it says.
  if (!frame_margins.isNull() && scale != qFloor(scale)) area.adjust(0, 0, -1, -1);
  QSize wanted = size().boundedTo(area.size() - frame_margins);
  const int surface_width = Surface() ? Surface()->width() : 0;
  wanted.setWidth(std::max(wanted.width(), surface_width + WidthBesideSurface(wanted.height())));
  const QRect frame =
      PlacedOnScreen(QRect(frameGeometry().topLeft(), wanted + frame_margins), area, scale);
  resize(frame.size() - frame_margins);
  move(frame.topLeft());
}
