/*
 * Drives a spin box bounded to 1..36000 inside a running form, with typed text and keys sent
 * through the application as a user would send them, and counts OnChange calls to tell real
 * changes from repeated values.
 */
#include "forms/spin_edit.h"

#include <gtest/gtest.h>

#include "forms/edit.h"
#include "forms/headless_test_fixture.h"

namespace forms {
namespace {

class SpinForm : public Form {
 public:
  explicit SpinForm(Application& app) : Form(app) {
    SpinEdit1.SetMinValue(1);
    SpinEdit1.SetMaxValue(36000);
    SpinEdit1.SetValue(1);
    // Attached last, so the constructor's own change from "0" to "1" is not counted.
    SpinEdit1.OnChange = [this] { ++changes; };
  }
  int changes = 0;
  SpinEdit SpinEdit1{this};
  Edit Edit1{this};
};

using SpinEditTest = testing::RunningFormTest<SpinForm>;

// Reading does not apply the bounds: "0" gives 0 and "99999" gives 99999. Only "" and "abc", which
// do not parse, fall back to 1.
TEST_F(SpinEditTest, ValueReadsTheTextUnreadableAsTheLowerBound) {
  struct Case {
    const char* text;
    int value;
  } cases[] = {{"5", 5}, {"", 1}, {"abc", 1}, {"0", 0}, {"-3", -3}, {"99999", 99999}};
  for (const auto& c : cases) {
    form->SpinEdit1.SetText(c.text);
    EXPECT_EQ(form->SpinEdit1.Value(), c.value) << c.text;
  }
}

TEST_F(SpinEditTest, LeavingTheBoxBringsTheNumberWithinTheBounds) {
  struct Case {
    const char* typed;
    const char* after;
  } cases[] = {{"5", "5"}, {"0", "1"}, {"99999", "36000"}, {"-2", "1"}};
  for (const auto& c : cases) {
    // Tab moved the focus away in the previous round, so the box must take it back before typing.
    form->SpinEdit1.SetFocus();
    form->SpinEdit1.SetText("");
    app.TypeText(c.typed);
    app.PressKey(VK_TAB);
    EXPECT_EQ(form->SpinEdit1.Text(), c.after) << c.typed;
  }
}

TEST_F(SpinEditTest, TypingTakesDigitsAndSignsOnly) {
  form->SpinEdit1.SetFocus();
  form->SpinEdit1.SetText("");
  app.TypeText("1a2.");
  EXPECT_EQ(form->SpinEdit1.Text(), "12");
  app.PressKey(VK_UP);
  EXPECT_EQ(form->SpinEdit1.Value(), 13);
}

TEST_F(SpinEditTest, SettingTheSameNumberIsNoChange) {
  const int before = form->changes;
  form->SpinEdit1.SetValue(1);
  EXPECT_EQ(form->changes, before);
  form->SpinEdit1.SetValue(50000);
  EXPECT_EQ(form->SpinEdit1.Text(), "36000");
  EXPECT_EQ(form->changes, before + 1);
}

}  // namespace
}  // namespace forms
