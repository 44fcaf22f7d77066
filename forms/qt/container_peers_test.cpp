#include "forms/qt/container_peers.h"

#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>

#include "forms/qt/conversions.h"
#include "forms/qt/form_window.h"
#include "forms/qt/qt_test_fixture.h"
#include "forms/qt/test_forms.h"

namespace forms::qt {
namespace {

class ContainerPeerTest : public testing::QtTest {
 protected:
  void SetUp() override {
    form = &app.CreateForm<testing::AllControlsForm>();
    app.Run();
    Pump();
  }
  // The colour drawn at x, y of the form's client area.
  QColor ClientPixel(int x, int y) {
    const QImage image = backend.WindowOf(*form)->Client()->grab().toImage();
    return image.pixelColor(x, y);
  }

  testing::AllControlsForm* form = nullptr;
};

// Within a few levels: the style shades the inside of a group box's frame faintly.
::testing::AssertionResult Near(const QColor& drawn, const QColor& expected) {
  const bool near = std::abs(drawn.red() - expected.red()) <= 4 &&
                    std::abs(drawn.green() - expected.green()) <= 4 &&
                    std::abs(drawn.blue() - expected.blue()) <= 4;
  if (near) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << drawn.name().toStdString() << " instead of " << expected.name().toStdString();
}

// Containers and labels without a colour of their own show the window's background, so that a window
// covered by framed panels still shows its designed (or the user's chosen) colour.
TEST_F(ContainerPeerTest, PanelsGroupBoxesAndLabelsShowTheWindowsColour) {
  struct Spot {
    const char* what;
    int x, y;
  };
  const Spot spots[] = {{"tab control", 310, 130},
                        {"group box, above its frame", 400, 182},
                        {"label", 190, 270},
                        {"panel", 380, 280}};
  for (Color color : {clSilver, clRed}) {
    form->SetColor(color);
    Pump();
    const QColor expected = ToQColor(color);
    for (const Spot& s : spots) EXPECT_TRUE(Near(ClientPixel(s.x, s.y), expected)) << s.what;
  }
  // A colour of its own is drawn, and taken back the panel follows the window again.
  form->Panel1.SetColor(clBlue);
  Pump();
  EXPECT_TRUE(Near(ClientPixel(380, 280), QColor(0, 0, 255)));
  form->Panel1.SetColor(clBtnFace);
  Pump();
  EXPECT_TRUE(Near(ClientPixel(380, 280), QColor(255, 0, 0)));
}

}  // namespace
}  // namespace forms::qt
