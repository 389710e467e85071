#pragma once

#include <QProxyStyle>

// Buttons with icons, as a Unix desktop shows them; the offscreen platform
// shows none.
class ButtonsWithIcons : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returned) const override {
    if (hint == SH_DialogButtonBox_ButtonsHaveIcons) return 1;
    return QProxyStyle::styleHint(hint, option, widget, returned);
  }
};
