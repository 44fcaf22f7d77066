/*
 * Checks the bevel's widget through a running application: a form with a button and an overlapping
 * bevel is shown, then the widget's stacking, mouse transparency and edge pixels are examined.
 * Each style is set on the model and must reach the widget through its peer before the picture is
 * grabbed.
 */
#include "forms/qt/bevel_peer.h"

#include <gtest/gtest.h>

#include <QImage>

#include "forms/button.h"
#include "forms/qt/qt_test_fixture.h"

namespace forms::qt {
namespace {

class BevelOnAForm : public Form {
 public:
  explicit BevelOnAForm(Application& app) : Form(app) {
    SetClientSize(200, 120);
    Bevel1.SetBounds(10, 10, 100, 60);
    Button1.SetBounds(20, 20, 75, 25);
  }
  Button Button1{this};
  Bevel Bevel1{this};
};

class BevelPeerTest : public testing::QtTest {};

TEST_F(BevelPeerTest, ABevelIsDrawnInShadowAndHighlightBehindTheControlsAndLetsClicksThrough) {
  auto& form = app.CreateForm<BevelOnAForm>();
  app.Run();
  Pump();
  QWidget* bevel = backend.WidgetOf(form.Bevel1);
  QWidget* button = backend.WidgetOf(form.Button1);
  ASSERT_NE(bevel, nullptr);
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(bevel->testAttribute(Qt::WA_TransparentForMouseEvents));
  // Behind the button, although made after it.
  const QObjectList& siblings = bevel->parentWidget()->children();
  // Qt keeps sibling widgets in stacking order in children(), lowest first, so a smaller index
  // means further behind.
  EXPECT_LT(siblings.indexOf(bevel), siblings.indexOf(button));
  const QColor shadow = bevel->palette().color(QPalette::Dark);
  const QColor light = bevel->palette().color(QPalette::Light);
  const struct {
    BevelStyle style;
    QColor top_left, bottom_right;
  } cases[] = {{bsLowered, shadow, light}, {bsRaised, light, shadow}};
  for (const auto& c : cases) {
    form.Bevel1.SetStyle(c.style);
    Pump();
    const QImage image = bevel->grab().toImage();
    // The bevel is 100 by 60, so its last column is 99 and its last row 59. The points lie away
    // from the corners, where lines of both colours meet.
    EXPECT_EQ(image.pixel(0, 30), c.top_left.rgb()) << c.style;
    EXPECT_EQ(image.pixel(50, 0), c.top_left.rgb()) << c.style;
    EXPECT_EQ(image.pixel(99, 30), c.bottom_right.rgb()) << c.style;
    EXPECT_EQ(image.pixel(50, 59), c.bottom_right.rgb()) << c.style;
  }
}

}  // namespace
}  // namespace forms::qt
