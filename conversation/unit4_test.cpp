// The on-screen keyboard: its window, its timer and its closing steps.
#include "conversation/unit4.h"

#include <gtest/gtest.h>

#include "conversation/zorvtalk_test_fixture.h"

namespace conversation::testing {
namespace {

class KeyboardWindowTest : public ZorvtalkTest {};

TEST_F(KeyboardWindowTest, Design) {
  ASSERT_EQ(StartProgram(), 0);
  TForm4& k = form4();
  EXPECT_EQ(U(k.Caption()), "Виртуальная клавиатура");
  EXPECT_EQ(k.BorderStyle(), forms::bsSingle);
  EXPECT_FALSE(k.HasCloseBox());
  EXPECT_FALSE(k.Resizable());
  EXPECT_EQ(k.ClientWidth(), 353);
  EXPECT_EQ(k.ClientHeight(), 145);
  EXPECT_EQ(k.Color(), forms::clSilver);
  EXPECT_EQ(k.Font().PixelHeight(), 11);
  EXPECT_EQ(k.Position(), forms::poScreenCenter);
  EXPECT_EQ(k.Menu(), &k.MainMenu1);
  EXPECT_FALSE(k.Visible());
  EXPECT_EQ(k.CapsFlag, 0);

  EXPECT_EQ(k.TabControl1.BoundsRect(), (forms::Rect{0, 0, 354, 145}));
  EXPECT_EQ(U(k.GroupBox1.Caption()), "Знаки:");
  EXPECT_EQ(k.GroupBox1.BoundsRect(), (forms::Rect{3, 3, 305, 57}));
  EXPECT_EQ(k.GroupBox1.Font().color, forms::clWhite);
  EXPECT_EQ(U(k.GroupBox2.Caption()), "Буквы:");
  EXPECT_EQ(k.GroupBox2.BoundsRect(), (forms::Rect{3, 60, 305, 57}));
  EXPECT_EQ(k.GroupBox2.Font().color, forms::clWhite);
  struct Key {
    const forms::SpeedButton& key;
    const char* caption;
    forms::Rect bounds;
  };
  for (const Key& c : {Key{k.SB62, "Bcksp", {310, 9, 41, 50}}, Key{k.SB66, "[Enter]", {310, 65, 41, 51}},
                       Key{k.SB23, "Пробел", {26, 119, 134, 22}},
                       Key{k.SB63, "Caps Lock [не нажат]", {161, 119, 123, 22}}}) {
    EXPECT_EQ(U(c.key.Caption()), c.caption);
    EXPECT_EQ(c.key.BoundsRect(), c.bounds);
    EXPECT_TRUE(c.key.Flat());
  }

  EXPECT_EQ(U(k.N1.Caption()), "&Система");
  EXPECT_EQ(U(k.N2.Caption()), "С&крыть виртуальную клавиатуру");
  EXPECT_EQ(k.N3.Caption(), "-");
  EXPECT_EQ(k.N3.ShortCut(), forms::ShortCut(forms::VK_F5));
  EXPECT_EQ(k.T1.Interval(), 1);
  EXPECT_TRUE(k.T1.Enabled());
}

TEST_F(KeyboardWindowTest, ItsMenuItemStopsItsTimerAndRestoresTheMainWindow) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm4& k = form4();
  form1().OpenAuxiliaryWindow(k);
  EXPECT_TRUE(k.Active());
  EXPECT_TRUE(Choose(k.N2));
  EXPECT_FALSE(k.Visible());
  EXPECT_FALSE(k.T1.Enabled());
  EXPECT_TRUE(form1().Enabled());
  EXPECT_TRUE(form1().T1.Enabled());
  EXPECT_EQ(k.CapsFlag, 0);
}

TEST_F(KeyboardWindowTest, TheWindowSystemsCloseRunsTheSameSteps) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm4& k = form4();
  form1().OpenAuxiliaryWindow(k);
  EXPECT_TRUE(CloseByWindowSystem(k));
  EXPECT_FALSE(k.Visible());
  EXPECT_FALSE(k.T1.Enabled());
  EXPECT_TRUE(form1().Enabled());
}

}  // namespace
}  // namespace conversation::testing
