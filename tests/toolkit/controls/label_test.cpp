#include "toolkit/controls/label.h"

#include <gtest/gtest.h>

#include <QTest>

#include "qt_printers.h"

namespace {

TEST(Label, FitsItsTextAgainWhenItsFontChanges) {
  TLabel label;
  label.SetCaption(QString("Objem a obsah kvádra"));
  const QSize before = label.size();
  QFont larger = label.font();
  larger.setPixelSize(40);
  label.setFont(larger);
  EXPECT_EQ(label.size(), label.sizeHint());
  EXPECT_GT(label.width(), before.width());
  EXPECT_GT(label.height(), before.height());
}

// Only the left button clicks a label, as it clicks a button.
TEST(Label, IsClickedByTheLeftButtonAlone) {
  TLabel label;
  label.SetCaption(QString("Objem"));
  std::vector<Qt::MouseButton> clicks;
  Qt::MouseButton pressed = Qt::NoButton;
  label.OnClick = [&](QObject*) { clicks.push_back(pressed); };
  for (const Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton}) {
    pressed = button;
    QTest::mouseClick(&label, button, {}, QPoint(1, 1));
  }
  EXPECT_EQ(clicks, std::vector<Qt::MouseButton>{Qt::LeftButton});
}

}  // namespace
