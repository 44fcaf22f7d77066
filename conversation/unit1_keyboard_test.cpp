// Opening the on-screen keyboard from the main window's menu "Сервис": the completion rest handed over in
// Talk's caption, the auxiliary-window pattern, and the main window given back by either way of closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversation/word_completion.h"
#include "conversation/zorvtalk_test_fixture.h"

namespace conversation::testing {
namespace {

class KeyboardOpeningTest : public ZorvtalkTest {};

TEST_F(KeyboardOpeningTest, OpeningHandsTheCompletionRestOverAndDisablesTheMainWindow) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  TForm4& k = form4();
  ASSERT_EQ(U(f.N22.Caption()), "&Вызвать виртуальную клавиатуру");
  f.CompletionSuffix = W("вет");
  ASSERT_TRUE(f.T1.Enabled());
  ASSERT_TRUE(Choose(f.N22));
  EXPECT_EQ(U(f.Talk.Caption()), "вет");
  EXPECT_FALSE(f.T1.Enabled());
  EXPECT_FALSE(f.Enabled());
  EXPECT_TRUE(k.Visible());
  EXPECT_TRUE(k.Enabled());
  EXPECT_TRUE(k.Active());
  EXPECT_TRUE(k.T1.Enabled());
  // The other timers of the main window go on.
  EXPECT_TRUE(f.T2.Enabled());
  EXPECT_TRUE(f.T5.Enabled());
  EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_F(KeyboardOpeningTest, TheCompletionFoundLastIsWhatTheKeyboardGets) {
  WritePlain(kDictionaryFile, {"привет", "пример"});
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  ASSERT_TRUE(Choose(f.N24));
  Type("прим");
  Advance(1);
  ASSERT_EQ(Panel(0), "пример");
  ASSERT_TRUE(Choose(f.N22));
  EXPECT_EQ(U(f.Talk.Caption()), "ер");
  // An empty rest is handed over as well, replacing the one of an earlier opening.
  ASSERT_TRUE(Choose(form4().N2));
  f.CompletionSuffix.clear();
  ASSERT_TRUE(Choose(f.N22));
  EXPECT_EQ(f.Talk.Caption(), "");
}

TEST_F(KeyboardOpeningTest, WhileItIsOpenTheMainWindowTakesNoInput) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  f.Input.SetText(W("текст"));
  Advance(1);
  ASSERT_TRUE(f.Speak.Enabled());
  ASSERT_TRUE(Choose(f.N22));
  const auto view = ViewLines();
  EXPECT_FALSE(app->ClickControl(f.Speak));
  EXPECT_FALSE(app->ClickControl(f.Cancel));
  EXPECT_FALSE(Choose(f.N2));
  EXPECT_FALSE(Choose(f.N22)) << "no second opening";
  Type("x");
  PressKey('Z', forms::ssCtrl);
  EXPECT_EQ(InputText(), "текст");
  EXPECT_EQ(ViewLines(), view);
}

TEST_F(KeyboardOpeningTest, ClosingByItsMenuItemOrByTheWindowSystemGivesTheMainWindowBack) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  TForm4& k = form4();
  for (bool by_menu : {true, false, true}) {
    SCOPED_TRACE(by_menu ? "menu item" : "window system");
    ASSERT_TRUE(Choose(f.N22));
    ASSERT_TRUE(k.T1.Enabled());
    if (by_menu) {
      EXPECT_TRUE(Choose(k.N2));
    } else {
      EXPECT_TRUE(CloseByWindowSystem(k));
    }
    EXPECT_FALSE(k.Visible());
    EXPECT_FALSE(k.T1.Enabled());
    EXPECT_TRUE(f.Enabled());
    EXPECT_TRUE(f.T1.Enabled());
    // The main window takes input again: typing reaches its line, and the pump runs.
    f.Input.SetText("");
    Type("a");
    Advance(1);
    EXPECT_EQ(InputText(), "a");
    EXPECT_TRUE(f.Speak.Enabled());
  }
  EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_F(KeyboardOpeningTest, InTheExchangeModeClosingLeavesThePumpOff) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  TForm4& k = form4();
  ASSERT_TRUE(Choose(f.Cpu31));
  ASSERT_FALSE(f.T1.Enabled());
  for (bool by_menu : {true, false}) {
    SCOPED_TRACE(by_menu ? "menu item" : "window system");
    ASSERT_TRUE(Choose(f.N22));
    EXPECT_FALSE(f.T1.Enabled());
    EXPECT_TRUE(k.T1.Enabled());
    if (by_menu) {
      EXPECT_TRUE(Choose(k.N2));
    } else {
      EXPECT_TRUE(CloseByWindowSystem(k));
    }
    EXPECT_FALSE(f.T1.Enabled());
    EXPECT_TRUE(f.Enabled());
    EXPECT_FALSE(k.Visible());
  }
}

}  // namespace
}  // namespace conversation::testing
