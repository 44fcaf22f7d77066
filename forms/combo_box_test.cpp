/*
 * Checks that setting a combo box by code runs no OnChange while picking and typing do, and that
 * an item is matched by its exact text.
 */
#include "forms/combo_box.h"

#include <gtest/gtest.h>

#include "forms/headless_test_fixture.h"

namespace forms {
namespace {

class ComboForm : public Form {
 public:
  explicit ComboForm(Application& app) : Form(app) {
    ComboBox1.Items().Add("To speak");
    ComboBox1.Items().Add("Cansel");
    ComboBox1.Items().Add("En/Rus");
    ComboBox1.SetText("To speak");
    ComboBox1.OnChange = [this] { ++changes; };
  }
  int changes = 0;
  ComboBox ComboBox1{this};
};

using ComboBoxTest = testing::RunningFormTest<ComboForm>;

// Picking item 1 and typing one character make two changes. The typed "x" turns "Cansel" into
// "Canselx", which equals no item, so the index falls to -1.
TEST_F(ComboBoxTest, CodeChangesAreSilentUserChangesAreNot) {
  EXPECT_EQ(form->ComboBox1.ItemIndex(), 0);
  form->ComboBox1.SetItemIndex(2);
  EXPECT_EQ(form->ComboBox1.Text(), "En/Rus");
  EXPECT_EQ(form->changes, 0);
  form->ComboBox1.Pick(1);
  EXPECT_EQ(form->ComboBox1.Text(), "Cansel");
  EXPECT_EQ(form->changes, 1);
  form->ComboBox1.SetFocus();
  app.TypeText("x");
  EXPECT_EQ(form->ComboBox1.Text(), "Canselx");
  EXPECT_EQ(form->ComboBox1.ItemIndex(), -1);
  EXPECT_EQ(form->changes, 2);
}

TEST_F(ComboBoxTest, TheTextMatchesAnItemOnlyExactly) {
  // Differs from the item "Cansel" in the case of one letter, which is enough for no match.
  form->ComboBox1.SetText("cansel");
  EXPECT_EQ(form->ComboBox1.ItemIndex(), -1);
}

}  // namespace
}  // namespace forms
