/*
 * Checks captions, shortcuts and menu choices, the latter two mostly through a running form whose
 * handlers count their calls. Key presses and mouse choices enter through the application object,
 * which decides whether an item may act, and the counters show whether its handler ran. Calling
 * Click directly passes by that decision.
 */
#include "forms/menu.h"

#include <gtest/gtest.h>

#include "forms/edit.h"
#include "forms/headless_test_fixture.h"
#include "textfiles/text.h"

namespace forms {
namespace {

using namespace forms::literals;

TEST(MenuCaptionTest, AccessLettersAndDoubledAmpersands) {
  struct Case {
    std::string caption;
    std::string shown;
    char accel;
  } cases[] = {
      {"&Система"_cp1251, "Система"_cp1251, "С"_cp1251[0]},
      {"В&ыход"_cp1251, "Выход"_cp1251, "ы"_cp1251[0]},
      {"&&", "&", 0},
      {"A&&B", "A&B", 0},
      {"A&&&B", "A&B", 'B'},
      {"-", "-", 0},
      {"Speed Word", "Speed Word", 0},
      {"Trailing&", "Trailing", 0},
      {"&Full Screen", "Full Screen", 'F'},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StripHotkey(c.caption), c.shown) << c.caption;
    EXPECT_EQ(AccelChar(c.caption), c.accel) << c.caption;
  }
}

class MenuForm : public Form {
 public:
  explicit MenuForm(Application& app) : Form(app) {
    SetMenu(&MainMenu1);
    N1.SetCaption("&Система"_cp1251);
    N2.SetCaption("&Новый диалог"_cp1251);
    N23.SetCaption("-");
    // Both separators carry a shortcut and a handler, so the tests can tell the keyboard, which
    // reaches them, from the mouse, which does not.
    N23.SetShortCut(VK_F5);
    N3.SetCaption("-");
    N3.SetShortCut(ShortCut::Ctrl('Z'));
    N23.OnClick = [this] { ++f5; };
    N3.OnClick = [this] { ++undo; };
    N2.OnClick = [this] { ++new_dialogue; };
  }
  int f5 = 0;
  int undo = 0;
  int new_dialogue = 0;
  MainMenu MainMenu1{this};
  MenuItem N1{&MainMenu1};
  MenuItem N2{&N1};
  MenuItem N23{&N1};
  MenuItem N3{&N1};
  Edit Input{this};
};

using MenuTest = testing::RunningFormTest<MenuForm>;

TEST_F(MenuTest, SeparatorItemsCarryOutTheirShortcuts) {
  app.PressKey(VK_F5);
  app.PressKey('Z', ssCtrl);
  EXPECT_EQ(form->f5, 1);
  EXPECT_EQ(form->undo, 1);
  app.PressKey('Z');  // without Ctrl: no shortcut
  EXPECT_EQ(form->undo, 1);
}

TEST_F(MenuTest, ShortcutsAreRefusedWhileTheItemAMenuAboveOrTheWindowIsDisabled) {
  struct Case {
    const char* what;
    bool item = true;
    bool menu = true;
    bool window = true;
    bool acts;
  } cases[] = {
      {"all enabled", true, true, true, true},
      {"item disabled", false, true, true, false},
      {"menu above disabled", true, false, true, false},
      {"window disabled", true, true, false, false},
  };
  for (const auto& c : cases) {
    form->N23.SetEnabled(c.item);
    form->N1.SetEnabled(c.menu);
    form->SetEnabled(c.window);
    // The counter keeps growing over the cases, so each case compares with its value just before
    // the key press.
    const int before = form->f5;
    app.PressKey(VK_F5);
    EXPECT_EQ(form->f5 - before, c.acts ? 1 : 0) << c.what;
  }
}

TEST_F(MenuTest, ShortcutGoesToTheActiveWindowOnly) {
  auto& other = app.CreateForm<testing::EmptyForm>();
  // The form that owns the shortcut is disabled and another is shown, so F5 goes to a window
  // without that menu.
  form->SetEnabled(false);
  other.Show();
  app.PressKey(VK_F5);
  EXPECT_EQ(form->f5, 0);
}

TEST_F(MenuTest, TheMouseCannotChooseASeparatorOrADisabledItem) {
  EXPECT_FALSE(app.SelectMenuItem(form->N23));
  EXPECT_FALSE(app.SelectMenuItem(form->N1));  // has a submenu
  EXPECT_TRUE(app.SelectMenuItem(form->N2));
  // N2 itself stays enabled; the choice is refused because of the menu above it. Its count
  // therefore remains 1, from the one accepted choice.
  form->N1.SetEnabled(false);
  EXPECT_FALSE(app.SelectMenuItem(form->N2));
  EXPECT_EQ(form->new_dialogue, 1);
  EXPECT_EQ(form->f5, 0);
}

TEST_F(MenuTest, CheckMarkIsAPlainProperty) {
  // With no handler, nothing but the selection itself could change the check mark. It is tried
  // from both states, to show that selecting neither sets nor clears it.
  form->N2.OnClick = nullptr;
  app.SelectMenuItem(form->N2);
  EXPECT_FALSE(form->N2.Checked());
  form->N2.SetChecked(true);
  app.SelectMenuItem(form->N2);
  EXPECT_TRUE(form->N2.Checked());
}

TEST_F(MenuTest, ClickRunsTheHandlerWhateverTheEnabledState) {
  form->N2.SetEnabled(false);
  form->N2.Click();
  EXPECT_EQ(form->new_dialogue, 1);
}

TEST(ShortCutTextTest, MenusShowShortcutsByName) {
  // The bare key code converts to a ShortCut with no modifiers through the non-explicit
  // constructor.
  EXPECT_EQ(ShortCutToText(VK_F5), "F5");
  EXPECT_EQ(ShortCutToText(ShortCut::Ctrl('Z')), "Ctrl+Z");
  // The modifiers are one combined state; their order in the text comes from ShortCutToText.
  EXPECT_EQ(ShortCutToText(ShortCut(VK_DELETE, ssShift | ssCtrl)), "Shift+Ctrl+Del");
  EXPECT_EQ(ShortCutToText(ShortCut()), "");
}

}  // namespace
}  // namespace forms
