/*
 * Builds a form whose status bar has three panels, 130, 322 and 50 wide, then checks that widths
 * and texts are kept by index, that the bar docks at the bottom and that indices outside the
 * panels throw.
 */
#include "forms/status_bar.h"

#include <gtest/gtest.h>

#include "forms/headless_test_fixture.h"
#include "textfiles/exception.h"

namespace forms {
namespace {

class BarForm : public Form {
 public:
  explicit BarForm(Application& app) : Form(app) {
    SB1.AddPanel(130);
    SB1.AddPanel(322);
    SB1.AddPanel(50).SetText("Mode");
  }
  StatusBar SB1{this};
};

using StatusBarTest = testing::RunningFormTest<BarForm>;

TEST_F(StatusBarTest, PanelsHoldTheirTextsAndWidths) {
  EXPECT_EQ(form->SB1.PanelCount(), 3);
  EXPECT_EQ(form->SB1.Panel(0).Width(), 130);
  EXPECT_EQ(form->SB1.Panel(0).Text(), "");
  EXPECT_EQ(form->SB1.Panel(2).Text(), "Mode");
  form->SB1.Panel(0).SetText("[NONE]");
  EXPECT_EQ(form->SB1.Panel(0).Text(), "[NONE]");
  EXPECT_EQ(form->SB1.Align(), alBottom);
}

TEST_F(StatusBarTest, APanelPastTheEndIsAListError) {
  // With three panels the last valid index is 2.
  EXPECT_THROW(form->SB1.Panel(3), EListError);
  EXPECT_THROW(form->SB1.Panel(-1), EListError);
}

}  // namespace
}  // namespace forms
