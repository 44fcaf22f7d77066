// The window colour belongs to the client area and the controls that take it, not to the menu bar, its
// menus or the scroll bars, which keep the system's colours.
#include <gtest/gtest.h>

#include <QAbstractScrollArea>
#include <QMenuBar>
#include <QScrollBar>

#include "forms/qt/form_window.h"
#include "forms/qt/qt_test_fixture.h"
#include "forms/qt/test_forms.h"

namespace forms::qt {
namespace {

// The comparisons rest on a property of Qt: a child widget takes its parent's palette unless it
// has one of its own, so a colour set on the window could otherwise reach its menus and scroll
// bars.
class WindowColorsTest : public testing::QtTest {};

TEST_F(WindowColorsTest, ABlackWindowLeavesTheMenuBarAndTheScrollBarsInTheSystemColours) {
  auto& form = app.CreateForm<testing::AllControlsForm>();
  app.Run();
  Pump();
  // Read before any colour is set, so that the later comparison is with colours this test has not
  // touched.
  const QPalette system = QApplication::palette();
  form.SetColor(clBlack);
  form.View.SetColor(clBlack);
  form.SetFontColor(clWhite);
  Pump();
  FormWindow* window = backend.WindowOf(form);
  ASSERT_NE(window, nullptr);
  // Shows that the black did arrive; without this, the loop below would also pass if SetColor had
  // no effect.
  EXPECT_EQ(window->Client()->palette().color(QPalette::Window), QColor(Qt::black));

  auto* view = qobject_cast<QAbstractScrollArea*>(backend.WidgetOf(form.View));
  ASSERT_NE(view, nullptr);
  auto* memo = qobject_cast<QAbstractScrollArea*>(backend.WidgetOf(form.Memo1));
  ASSERT_NE(memo, nullptr);
  const struct {
    const char* name;
    QWidget* widget;
  } system_coloured[] = {
      {"menu bar", window->MenuBar()},
      {"menu", backend.ActionOf(form.N1)->menu()},
      {"horizontal scroll bar", view->horizontalScrollBar()},
      {"vertical scroll bar", view->verticalScrollBar()},
      {"memo's scroll bar", memo->verticalScrollBar()},
  };
  for (const auto& [name, widget] : system_coloured) {
    ASSERT_NE(widget, nullptr) << name;
    for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base, QPalette::WindowText,
                                     QPalette::ButtonText, QPalette::Text}) {
      // The Active group is named on both sides, so the result does not depend on whether the
      // window has the focus.
      EXPECT_EQ(widget->palette().color(QPalette::Active, role), system.color(QPalette::Active, role))
          << name << ", role " << role;
    }
  }
}

}  // namespace
}  // namespace forms::qt
