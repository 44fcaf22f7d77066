/*
 * Checks when the click handlers of check boxes and radio buttons run, using a form that counts
 * the clicks. Two radio buttons share a group box and a third lies on the form itself, so that
 * grouping by parent shows.
 */
#include "forms/check_box.h"

#include <gtest/gtest.h>

#include "forms/headless_test_fixture.h"
#include "forms/panel.h"

namespace forms {
namespace {

class BoxForm : public Form {
 public:
  explicit BoxForm(Application& app) : Form(app) {
    // The state is set before the handler is assigned, so the set-up adds nothing to the clicks;
    // the same holds for RB1 below.
    CheckBox1.SetChecked(true);
    CheckBox1.OnClick = [this] { box_clicks.push_back(CheckBox1.Checked()); };
    RB1.SetChecked(true);
    RB1.OnClick = [this] { ++rb1_clicks; };
    RB2.OnClick = [this] { ++rb2_clicks; };
  }
  std::vector<bool> box_clicks;
  int rb1_clicks = 0;
  int rb2_clicks = 0;
  CheckBox CheckBox1{this};
  GroupBox GroupBox2{this};
  RadioButton RB1{&GroupBox2};
  RadioButton RB2{&GroupBox2};
  // Has the form as parent, so it belongs to another group than RB1 and RB2.
  RadioButton Elsewhere{this};
};

using CheckBoxTest = testing::RunningFormTest<BoxForm>;

TEST_F(CheckBoxTest, AChangeByCodeOrUserRunsTheClickHandlerTheSameStateNothing) {
  form->CheckBox1.SetChecked(true);  // the state it has
  EXPECT_TRUE(form->box_clicks.empty());
  form->CheckBox1.SetChecked(false);
  app.ClickControl(form->CheckBox1);
  // The change to false came from code, the one back to true from the user's click; both ran the
  // handler.
  EXPECT_EQ(form->box_clicks, (std::vector<bool>{false, true}));
  EXPECT_TRUE(form->CheckBox1.Checked());
}

TEST_F(CheckBoxTest, ADisabledBoxTakesNoClick) {
  form->CheckBox1.SetEnabled(false);
  EXPECT_FALSE(app.ClickControl(form->CheckBox1));
  EXPECT_TRUE(form->CheckBox1.Checked());
  EXPECT_TRUE(form->box_clicks.empty());
}

TEST_F(CheckBoxTest, RadioButtonsOfOneParentFormAGroup) {
  form->Elsewhere.SetChecked(true);
  app.ClickControl(form->RB2);
  EXPECT_TRUE(form->RB2.Checked());
  EXPECT_FALSE(form->RB1.Checked());
  EXPECT_TRUE(form->Elsewhere.Checked());
  EXPECT_EQ(form->rb2_clicks, 1);
  EXPECT_EQ(form->rb1_clicks, 0);  // unchecked as a sibling: no click
  app.ClickControl(form->RB2);     // already checked
  EXPECT_EQ(form->rb2_clicks, 1);
  app.ClickControl(form->RB1);
  EXPECT_EQ(form->rb1_clicks, 1);
  EXPECT_FALSE(form->RB2.Checked());
}

}  // namespace
}  // namespace forms
