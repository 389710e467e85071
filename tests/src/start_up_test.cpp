#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QIcon>
#include <QScopedValueRollback>
#include <algorithm>
#include <vector>

#include "toolkit/application/application.h"
#include "unit1.h"

// Qt's resource macros declare functions, so they must stand outside a namespace.
static void RemoveLayout() { Q_CLEANUP_RESOURCE(unit1_layout); }
static void RestoreLayout() { Q_INIT_RESOURCE(unit1_layout); }

namespace {

// Takes the main window's layout description out of the program while alive.
class LayoutRemoved {
 public:
  LayoutRemoved() { RemoveLayout(); }
  ~LayoutRemoved() { RestoreLayout(); }
};

TEST(StartUp, WithoutTheLayoutTheMainWindowIsNotCreated) {
  const LayoutRemoved removed;
  const QScopedValueRollback rule(RequireDerivedFormResource, true);
  TForm1* form = reinterpret_cast<TForm1*>(1);
  EXPECT_THAT([&] { Application.CreateForm(form); },
              testing::ThrowsMessage<EResNotFound>(testing::StrEq(
                  "Form resource TForm1 not found. For resourceless forms CreateNew constructor "
                  "must be used. See the global variable RequireDerivedFormResource.")));
  EXPECT_EQ(form, nullptr);
}

TEST(StartUp, WithoutTheLayoutAndWithoutTheRuleTheWindowIsEmpty) {
  const LayoutRemoved removed;
  const QScopedValueRollback rule(RequireDerivedFormResource, false);
  const auto form = TForm::Create<TForm1>();
  EXPECT_TRUE(form->findChildren<QWidget*>().isEmpty());
  EXPECT_EQ(form->Button1, nullptr);
}

// The 256-pixel image stays out: on X11 it would cost the window its icon.
TEST(StartUp, TheApplicationIconHoldsEveryImageUpTo128Pixels) {
  const QIcon icon = QApplication::windowIcon();
  std::vector<int> widths;
  for (const QSize& size : icon.availableSizes()) {
    EXPECT_EQ(size.width(), size.height());
    widths.push_back(size.width());
  }
  std::sort(widths.begin(), widths.end());
  EXPECT_EQ(widths, (std::vector<int>{16, 32, 48, 64, 128}));
  EXPECT_TRUE(icon.pixmap(16).hasAlphaChannel());
}

}  // namespace
