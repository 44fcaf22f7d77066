/*
 * Exercises the one-line edit through both of its inputs: keys sent by the application to the
 * focused control, and text set directly by code. The form limits the edit to five characters and
 * records its text at each OnChange, so the tests can compare the final text as well as the number
 * of changes. Focus is set before each test, because typed characters would otherwise not reach
 * the edit.
 */
#include "forms/edit.h"

#include <gtest/gtest.h>

#include <string>

#include "forms/headless_test_fixture.h"
#include "textfiles/text.h"

namespace forms {
namespace {

using namespace forms::literals;

class EditForm : public Form {
 public:
  explicit EditForm(Application& app) : Form(app) {
    Input.SetMaxLength(5);
    Input.OnChange = [this] { changes.push_back(Input.Text()); };
  }
  std::vector<std::string> changes;
  Edit Input{this};
};

class EditTest : public testing::RunningFormTest<EditForm> {
 protected:
  void SetUp() override {
    RunningFormTest::SetUp();
    form->Input.SetFocus();
  }
};

TEST_F(EditTest, EveryTypedCharacterIsOneChange) {
  app.TypeText("при"_cp1251);
  EXPECT_EQ(form->changes, (std::vector<std::string>{"п"_cp1251, "пр"_cp1251, "при"_cp1251}));
}

TEST_F(EditTest, SettingTheSameTextIsNoChange) {
  form->Input.SetText("abc");
  // A repeated value, empty or not, runs no OnChange, so four calls record two entries.
  form->Input.SetText("abc");
  form->Input.SetText("");
  form->Input.SetText("");
  EXPECT_EQ(form->changes, (std::vector<std::string>{"abc", ""}));
}

TEST_F(EditTest, MaxLengthLimitsTypingButNotCode) {
  app.TypeText("abcdefg");
  EXPECT_EQ(form->Input.Text(), "abcde");
  form->Input.SetText(form->Input.Text() + "xyz");
  EXPECT_EQ(form->Input.Text(), "abcdexyz");
  // Code has taken the text to 8 characters, past the limit of 5. Typing is then refused, but the
  // excess is not cut off.
  app.TypeText("q");
  EXPECT_EQ(form->Input.Text(), "abcdexyz");
  form->Input.SelectAll();
  app.TypeText("q");  // replacing the selection stays within the limit
  EXPECT_EQ(form->Input.Text(), "q");
}

TEST_F(EditTest, BackspaceRemovesTheCharacterBeforeTheCaret) {
  app.TypeText("abc");
  app.PressKey(VK_BACK);
  EXPECT_EQ(form->Input.Text(), "ab");
  app.PressKey(VK_HOME);
  app.PressKey(VK_BACK);  // nothing before the caret
  EXPECT_EQ(form->Input.Text(), "ab");
  app.PressKey(VK_DELETE);
  EXPECT_EQ(form->Input.Text(), "b");
  // Three typed characters, one backspace and one delete make five changes; the backspace at the
  // start of the text adds none.
  EXPECT_EQ(form->changes.size(), 5u);
}

TEST_F(EditTest, ReadOnlyTakesNoTyping) {
  form->Input.SetReadOnly(true);
  app.TypeText("a");
  app.PressKey(VK_BACK);
  EXPECT_EQ(form->Input.Text(), "");
  form->Input.SetText("set by code");
  EXPECT_EQ(form->Input.Text(), "set by code");
}

TEST_F(EditTest, TypingGoesToTheCaretAndCodeTextPutsTheCaretAtTheEnd) {
  // Lifts the form's limit of 5, under which nothing could be typed into this six-character text.
  form->Input.SetMaxLength(0);
  form->Input.SetText("привет"_cp1251);
  EXPECT_EQ(form->Input.SelStart(), 6);
  form->Input.SetSelStart(0);
  app.TypeText("!");
  EXPECT_EQ(form->Input.Text(), "!привет"_cp1251);
}

TEST_F(EditTest, ControlCharactersAreNotTyped) {
  // False means that the character was not used, so the caller can tell it from one that was
  // typed.
  EXPECT_FALSE(app.DispatchChar('\r'));
  EXPECT_FALSE(app.DispatchChar('\b'));
  EXPECT_EQ(form->Input.Text(), "");
}

TEST_F(EditTest, OnKeyPressCanSwallowACharacter) {
  form->Input.OnKeyPress = [](char& key) {
    // Setting the key to 0 drops that character alone; the "b" after it is still typed.
    if (key == '^') key = 0;
  };
  app.TypeText("a^b");
  EXPECT_EQ(form->Input.Text(), "ab");
}

}  // namespace
}  // namespace forms
