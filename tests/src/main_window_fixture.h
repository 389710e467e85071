#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <memory>

#include "qt_printers.h"
#include "unit1.h"

using namespace Qt::StringLiterals;

// The result captions' prefixes, the program's own texts byte for byte.
inline const QString kVolumePrefix = u"Objem valca je"_s;
inline const QString kSurfacePrefix = u"Obsah kváadra je"_s;

// How every error report ends, as the box shows it.
inline const QString kReportEnd =
    u"\n\nPress OK to ignore and risk data corruption.\nPress Cancel to kill the program."_s;

// A fresh main window, shown and active, for each test.
class MainWindow : public testing::Test {
 protected:
  void SetUp() override {
    form = TForm::Create<TForm1>();
    form->show();
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  }

  void Type(TEdit* edit, const QString& text) {
    edit->setFocus(Qt::OtherFocusReason);
    edit->clear();
    QTest::keyClicks(edit, text);
  }

  void EnterEdges(const QString& a, const QString& b, const QString& c) {
    Type(form->Edit1, a);
    Type(form->Edit2, b);
    Type(form->Edit3, c);
  }

  // The layout's controls, in the layout's order, on the surface they
  // scroll on.
  QList<QWidget*> Controls() const {
    return form->Button1->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  }

  // Where `control` is in the window, as scrolled.
  QRect InWindow(const QWidget& control) const {
    return {control.mapTo(form.get(), QPoint()), control.size()};
  }

  std::unique_ptr<TForm1> form;
};
