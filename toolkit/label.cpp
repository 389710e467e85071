#include "toolkit/label.h"

#include <QEvent>
#include <QMouseEvent>
#include <cstdlib>

#include "toolkit/form.h"

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
  // Texts come from the user: shown as they are, never as markup.
  setTextFormat(Qt::PlainText);
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
  setWordWrap(false);
  adjustSize();
}

void TLabel::SetCaption(const QString& caption) {
  setText(caption);
  FitText();
}

void TLabel::SetCaption(const std::string& caption) { SetCaption(QString::fromStdString(caption)); }

int TLabel::FontHeight() const { return -font().pixelSize(); }

void TLabel::SetFontHeight(int height) {
  if (height == 0) return;  // the default size
  QFont resized = font();
  resized.setPixelSize(std::abs(height));
  setFont(resized);
}

QSize TLabel::sizeHint() const {
  // Exactly the text's extent: an empty label is a single pixel.
  if (text().isEmpty()) return {1, 1};
  return {fontMetrics().horizontalAdvance(text()), fontMetrics().height()};
}

void TLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitText();
}

void TLabel::FitText() {
  adjustSize();
  if (auto* form = qobject_cast<TForm*>(parentWidget())) form->ShowWhole(*this);
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    Click(this);
  }
}
