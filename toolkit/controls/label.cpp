#include "toolkit/controls/label.h"

#include <QEvent>
#include <QMouseEvent>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>
#include <algorithm>
#include <cstdlib>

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
  // Exactly the text's extent: an empty label is a single pixel. Where the
  // antialiased edge of the last glyph reaches past the text's advance, as a
  // 4 may, the label reaches as far, so that no pixel of the text is cut off.
  // A frame or a margin a layout gives the label lies around the text.
  if (text().isEmpty()) return {1, 1};
  // Rich text, where a layout asks for it, is laid out by Qt, which measures
  // what it shows rather than the markup, but reserves the leading below its
  // last line too, a blank strip a plain label leaves out: the label ends
  // its last line where a plain one would.
  const bool plain = textFormat() == Qt::PlainText ||
                     (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
  if (!plain) return QLabel::sizeHint() - QSize(0, BelowLastLine());
  const QFontMetrics metrics = fontMetrics();
  const int ink_right = metrics.tightBoundingRect(text()).right() + 1;
  const QSize text_size(std::max(metrics.horizontalAdvance(text()), ink_right), metrics.height());
  const QSize around = size() - contentsRect().size() + QSize(2 * margin(), 2 * margin());
  return text_size + around;
}

int TLabel::BelowLastLine() const {
  QTextDocument document;
  document.setDefaultFont(font());
  if (textFormat() == Qt::MarkdownText) {
    document.setMarkdown(text());
  } else {
    document.setHtml(text());
  }
  // Asked for its size, the document lays itself out as the label does: on
  // one line however many words it has, since no width is set to wrap them.
  document.size();
  const QTextLayout* layout = document.lastBlock().layout();
  if (!layout || layout->lineCount() == 0) return 0;
  // Qt gives the line its ascent, descent and leading together, rounded up;
  // a plain label its ascent and descent, each rounded, as QFontMetrics does.
  const QTextLine last = layout->lineAt(layout->lineCount() - 1);
  const qreal reserved = last.ascent() + last.descent() + std::max(last.leading(), qreal(0));
  return qCeil(reserved) - (qRound(last.ascent()) + qRound(last.descent()));
}

void TLabel::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) FitText();
}

void TLabel::FitText() {
  adjustSize();
  Q_EMIT Fitted();
}

void TLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
    Click(this);
  }
}
