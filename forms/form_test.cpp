/*
 * Exercises a form on the headless backend: outer size and frame, placement, window state,
 * keyboard focus, the default button and closing. The fixture makes a new form for each test, but
 * it stays hidden until app.Run() or Show(), so tests that need focus or placement do one of these
 * first. Keys go in through app.PressKey, and results are read back from the form's own state.
 * Expected numbers rest on the backend's desktop and smallest window size, which two tests
 * replace.
 */
#include "forms/form.h"

#include <gtest/gtest.h>

#include "forms/button.h"
#include "forms/edit.h"
#include "forms/headless_test_fixture.h"
#include "forms/memo.h"
#include "forms/menu.h"
#include "forms/panel.h"
#include "textfiles/exception.h"

namespace forms {
namespace {

// A window like the main window: fixed frame, a menu, and a default button placed off screen.
class MainLikeForm : public Form {
 public:
  explicit MainLikeForm(Application& app) : Form(app) {
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetMenu(&MainMenu1);
    SetClientSize(587, 361);
    SetPosition(poScreenCenter);
    TabControl1.SetBounds(0, 0, 588, 313);
    // The right edge is at -200 + 186 = -14, so the button lies wholly left of its parent, yet
    // still counts as visible and enabled.
    Talk.SetBounds(-200, 107, 186, 17);
    Talk.SetDefault(true);
    Talk.OnClick = [this] { ++talks; };
    Input.SetBounds(3, 5, 422, 21);
    Memo1.SetBounds(3, 40, 100, 100);
  }
  int talks = 0;
  // Parents are declared before the children that take their address, so each parent is
  // constructed before its child and destroyed after it.
  MainMenu MainMenu1{this};
  MenuItem N1{&MainMenu1};
  TabControl TabControl1{this};
  Button Talk{&TabControl1};
  Edit Input{this};
  Memo Memo1{this};
};

class FormTest : public testing::HeadlessTest {
 protected:
  void SetUp() override { form = &app.CreateForm<MainLikeForm>(); }
  MainLikeForm* form = nullptr;
};

TEST_F(FormTest, ClientSizeAndOuterSizeDifferByTheFrame) {
  EXPECT_EQ(form->ClientWidth(), 587);
  EXPECT_EQ(form->ClientHeight(), 361);
  // For a single border with a menu the headless metrics give 3 left, 3 right, 3 + 19 + 19 = 41
  // top and 3 bottom, so the outer size is 593 x 405.
  const FrameExtents f = form->Frame();
  EXPECT_EQ(form->Width(), 587 + f.left + f.right);
  EXPECT_EQ(form->Height(), 361 + f.top + f.bottom);
  EXPECT_FALSE(form->Resizable());
  EXPECT_TRUE(form->HasCloseBox());
}

TEST_F(FormTest, CentredOnTheDesktopWhenFirstShownAndLaterShownWhereItWas) {
  EXPECT_FALSE(form->Visible());
  app.Run();
  EXPECT_TRUE(form->Visible());
  // Integer division rounds down: (1280 - 593) / 2 is 343.
  EXPECT_EQ(form->Left(), (1280 - form->Width()) / 2);
  EXPECT_EQ(form->Top(), (1024 - form->Height()) / 2);
  form->SetBounds(100, 95, form->Width(), form->Height());
  form->Hide();
  // Only the first showing centres the form; this one must keep the position set while it was
  // visible.
  form->Show();
  EXPECT_EQ(form->Left(), 100);
  EXPECT_EQ(form->Top(), 95);
  form->CenterOnDesktop();
  EXPECT_EQ(form->Left(), (1280 - form->Width()) / 2);
}

TEST_F(FormTest, CentringFollowsTheDesktop) {
  // Must come before Show(), which works out the position: (800 - 593) / 2 gives a left edge of
  // 103.
  backend.SetDesktopRect(Rect{0, 0, 800, 600});
  form->Show();
  EXPECT_EQ(form->Left(), (800 - form->Width()) / 2);
  EXPECT_EQ(form->Top(), (600 - form->Height()) / 2);
}

TEST_F(FormTest, OuterSizeNeverFallsBelowTheSmallestWindowSize) {
  // Width and height are limited separately, so 10 x 500 becomes 112 x 500. The first row is the
  // form's normal outer size and passes unchanged; the second is one pixel short both ways.
  struct Case {
    int width;
    int height;
    int want_width;
    int want_height;
  } cases[] = {
      {593, 405, 593, 405},
      {111, 26, 112, 27},
      {10, 500, 112, 500},
      {-40, -8, 112, 27},
  };
  for (const auto& c : cases) {
    form->SetBounds(10, 10, c.width, c.height);
    EXPECT_EQ(form->Width(), c.want_width) << c.width;
    EXPECT_EQ(form->Height(), c.want_height) << c.height;
  }
  // A later change of the minimum applies to the next resize, so 150 is raised to 200.
  backend.SetMinimumWindowSize(Size{200, 100});
  form->SetWidth(150);
  EXPECT_EQ(form->Width(), 200);
}

TEST_F(FormTest, MaximiseTakesTheMaximisedBoundsAndNormalGivesTheOldOnesBack) {
  app.Run();
  const Rect before = form->BoundsRect();
  form->SetWindowState(wsMaximized);
  EXPECT_EQ(form->BoundsRect(), (Rect{0, 0, 1280, 1024}));
  form->SetWindowState(wsNormal);
  EXPECT_EQ(form->BoundsRect(), before);
}

TEST_F(FormTest, EnterClicksTheDefaultButtonOnlyWhileItIsVisibleAndEnabled) {
  app.Run();
  // The focus must be outside the memo, which keeps Enter for itself.
  form->Input.SetFocus();
  struct Case {
    const char* what;
    bool visible;
    bool enabled;
    bool parent_enabled;
    bool form_enabled;
    ShiftState shift;
    int clicks;
  } cases[] = {
      {"visible and enabled, off screen", true, true, true, true, {}, 1},
      {"hidden", false, true, true, true, {}, 0},
      {"disabled", true, false, true, true, {}, 0},
      {"its panel disabled", true, true, false, true, {}, 0},
      {"its window disabled", true, true, true, false, {}, 0},
      {"with Shift", true, true, true, true, ssShift, 0},
  };
  // Each row sets all four flags, so nothing carries over from the row before.
  for (const auto& c : cases) {
    form->Talk.SetVisible(c.visible);
    form->Talk.SetEnabled(c.enabled);
    form->TabControl1.SetEnabled(c.parent_enabled);
    form->SetEnabled(c.form_enabled);
    // The click count grows over the whole table, so each row compares the difference.
    const int before = form->talks;
    app.PressKey(VK_RETURN, c.shift);
    EXPECT_EQ(form->talks - before, c.clicks) << c.what;
  }
}

TEST_F(FormTest, EnterInAMemoStaysInTheMemo) {
  app.Run();
  form->Memo1.SetFocus();
  app.PressKey(VK_RETURN);
  EXPECT_EQ(form->talks, 0);
  // The same key from the edit field does click, which shows that the memo, and not a dead button,
  // held the first Enter back.
  form->Input.SetFocus();
  app.PressKey(VK_RETURN);
  EXPECT_EQ(form->talks, 1);
}

TEST_F(FormTest, FocusNeedsAVisibleEnabledControl) {
  EXPECT_THROW(form->Input.SetFocus(), Exception);  // the form is not shown yet
  app.Run();
  form->Input.SetFocus();
  EXPECT_TRUE(form->Input.Focused());
  form->Input.SetEnabled(false);
  EXPECT_THROW(form->Input.SetFocus(), Exception);
  form->Memo1.SetFocus();
  EXPECT_TRUE(form->Memo1.Focused());
}

TEST_F(FormTest, TabMovesTheFocusInTabOrder) {
  app.Run();
  form->Input.SetFocus();
  app.PressKey(VK_TAB);
  EXPECT_EQ(form->ActiveControl(), &form->Memo1);
  app.PressKey(VK_TAB, ssShift);
  EXPECT_EQ(form->ActiveControl(), &form->Input);
}

TEST_F(FormTest, AShownWindowFocusesItsFirstTabStop) {
  app.Run();
  EXPECT_EQ(form->ActiveControl(), &form->Talk);  // in the first panel, though off screen
  auto& dialog = app.CreateForm<testing::EmptyForm>();
  // The field is added before Show(), since the first focus is chosen when the window appears.
  Edit field(&dialog);
  dialog.Show();
  EXPECT_TRUE(field.Focused());
}

TEST_F(FormTest, CloseActionNoneKeepsTheWindow) {
  auto& dialog = app.CreateForm<testing::EmptyForm>();
  // The handler gets the action by reference, and Close() acts on what it leaves there.
  dialog.OnClose = [](CloseAction& action) { action = caNone; };
  dialog.Show();
  dialog.Close();
  EXPECT_TRUE(dialog.Visible());
}

}  // namespace
}  // namespace forms
