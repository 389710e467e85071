#pragma once

#include <QLabel>
#include <string>

#include "toolkit/controls/event.h"

// A transparent single-line label that sizes itself to the ink of its text,
// keeping its left and top edges, and says so, so that whatever holds it can
// make room for it.
//
// In a layout description its Caption takes the place of Qt's text, and its
// FontHeight that of the font's point size: Qt Designer writes them after
// Qt's own properties, so where both are set they win.
class TLabel : public QLabel, public Clickable {
  Q_OBJECT
  Q_PROPERTY(QString Caption READ text WRITE SetCaption)
  // The font's character height in pixels as a negative number, as layouts
  // give it: the em height, without the font's internal leading. Qt sizes
  // fonts by the em alone, so a positive height is taken as the same size.
  Q_PROPERTY(int FontHeight READ FontHeight WRITE SetFontHeight)

 public:
  explicit TLabel(QWidget* parent = nullptr);

  void SetCaption(const QString& caption);
  void SetCaption(const std::string& caption);

  int FontHeight() const;
  void SetFontHeight(int height);

  QSize sizeHint() const override;

 Q_SIGNALS:
  // Emitted each time the label has sized itself to its text.
  void Fitted();

 protected:
  void changeEvent(QEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void FitText();
  // The pixels Qt's rich text gives the label's last line beyond what a plain
  // label gives a line of its font: the leading below it, and its rounding.
  int BelowLastLine() const;
};
