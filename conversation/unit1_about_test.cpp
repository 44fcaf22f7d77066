// Opening the about box from the main menu: the auxiliary-window pattern, always collapsed, in both
// dialogue modes, and its closing by "Закрыть" and by the window system.
#include <gtest/gtest.h>

#include "conversation/unit1.h"
#include "conversation/unit3.h"
#include "conversation/zorvtalk_test_fixture.h"

namespace conversation::testing {
namespace {

enum class Closing { kButton, kWindowSystem };

struct OpenCase {
  const char* name;
  bool cpu_cpu;
  Closing closing;
};

class AboutOpeningTest : public ZorvtalkTest, public ::testing::WithParamInterface<OpenCase> {
 protected:
  void SetUp() override {
    ZorvtalkTest::SetUp();
    ASSERT_EQ(StartAndSettle(), 0);
    // The mode's check marks and pump state as the mode switches leave them.
    const bool cpu_cpu = GetParam().cpu_cpu;
    form1().CpuUser1.SetChecked(!cpu_cpu);
    form1().Cpu31.SetChecked(cpu_cpu);
    form1().T1.SetEnabled(!cpu_cpu);
  }
  void Close() {
    if (GetParam().closing == Closing::kButton) {
      ASSERT_TRUE(app->ClickControl(form3().Button2));
    } else {
      ASSERT_TRUE(CloseByWindowSystem(form3()));
    }
  }
};

TEST_P(AboutOpeningTest, OpensCollapsedWithThePumpOffAndTheMainWindowDisabled) {
  TForm1& f = form1();
  ASSERT_TRUE(Choose(f.N12));
  EXPECT_FALSE(f.T1.Enabled());
  EXPECT_FALSE(f.Enabled());
  EXPECT_TRUE(form3().Visible());
  EXPECT_TRUE(form3().Enabled());
  EXPECT_TRUE(form3().Active());
  EXPECT_EQ(form3().Height(), 179);
  // The other timers go on; the pump stays off while the box is open.
  EXPECT_TRUE(f.T2.Enabled());
  Advance(100);
  EXPECT_FALSE(f.T1.Enabled());
  // The menu of the disabled main window takes no choice.
  EXPECT_FALSE(Choose(f.N12));
  EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_P(AboutOpeningTest, ClosingRestoresTheMainWindowAndThePumpOnlyInCpuUser) {
  TForm1& f = form1();
  ASSERT_TRUE(Choose(f.N12));
  Close();
  EXPECT_FALSE(form3().Visible());
  EXPECT_TRUE(f.Enabled());
  EXPECT_TRUE(f.Active());
  EXPECT_EQ(f.T1.Enabled(), !GetParam().cpu_cpu);
  EXPECT_FALSE(app->Terminated());
  Advance(100);
  EXPECT_EQ(f.T1.Enabled(), !GetParam().cpu_cpu);
  // The main window takes its menu again.
  EXPECT_TRUE(Choose(f.N12));
}

TEST_P(AboutOpeningTest, ReopensCollapsedAfterClosingExpanded) {
  ASSERT_TRUE(Choose(form1().N12));
  ASSERT_TRUE(app->ClickControl(form3().Button1));
  ASSERT_EQ(form3().Height(), 327);
  Close();
  ASSERT_TRUE(Choose(form1().N12));
  EXPECT_EQ(form3().Height(), 179);
  // And folds open again from there.
  ASSERT_TRUE(app->ClickControl(form3().Button1));
  EXPECT_EQ(form3().Height(), 327);
}

INSTANTIATE_TEST_SUITE_P(Modes, AboutOpeningTest,
                         ::testing::Values(OpenCase{"CpuUserByButton", false, Closing::kButton},
                                           OpenCase{"CpuUserByWindowSystem", false, Closing::kWindowSystem},
                                           OpenCase{"CpuCpuByButton", true, Closing::kButton},
                                           OpenCase{"CpuCpuByWindowSystem", true, Closing::kWindowSystem}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace conversation::testing
