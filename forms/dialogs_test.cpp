/*
 * Runs the dialogs against scripted answers: a test queues what the user will do, calls Execute,
 * then checks the dialog's value and the backend's record of what each run was opened with.
 * Answers must be queued before the Execute that uses them, and they are taken in queue order.
 */
#include "forms/dialogs.h"

#include <gtest/gtest.h>

#include "forms/headless_test_fixture.h"
#include "forms/timer.h"

namespace forms {
namespace {

class DialogForm : public Form {
 public:
  explicit DialogForm(Application& app) : Form(app) {
    // Equal limits leave one possible size, so any other choice shows whether the clamp was
    // applied.
    FontDialog3.SetMinFontSize(8);
    FontDialog3.SetMaxFontSize(8);
    FontDialog3.SetOptions(fdLimitSize);
    // Clearing the options removes the default fdEffects, which the test of preserved effects
    // depends on.
    FontDialog1.SetOptions(0);
  }
  ColorDialog ColorDialog1{this};
  FontDialog FontDialog1{this};
  FontDialog FontDialog3{this};
  Timer T2{this};
};

using DialogsTest = testing::RunningFormTest<DialogForm>;

TEST_F(DialogsTest, ColourDialogKeepsItsValueAcrossRuns) {
  backend.QueueColorOk(clRed);
  backend.QueueColorCancel();
  EXPECT_TRUE(form->ColorDialog1.Execute());
  EXPECT_EQ(form->ColorDialog1.Color(), clRed);
  EXPECT_FALSE(form->ColorDialog1.Execute());
  EXPECT_EQ(form->ColorDialog1.Color(), clRed);
  EXPECT_FALSE(form->ColorDialog1.Execute());  // no script: cancelled
  ASSERT_EQ(backend.Dialogs().size(), 3u);
  EXPECT_EQ(backend.Dialogs()[0].color, clBlack);
  EXPECT_EQ(backend.Dialogs()[1].color, clRed);  // opens with the last choice
  EXPECT_EQ(backend.Dialogs()[2].color, clRed);
}

TEST_F(DialogsTest, FontDialogWithoutEffectsKeepsColourUnderlineAndStrikeOut) {
  Font start;
  // A starting colour unlike the chosen red makes it visible which of the two survives.
  start.color = clBlue;
  form->FontDialog1.SetFont(start);
  Font chosen;
  chosen.name = "Arial";
  chosen.size = 12;
  // All four styles are chosen while the starting font has none: bold and italic come through,
  // underline and strike-out are put back to unset.
  chosen.style = {fsBold, fsItalic, fsUnderline, fsStrikeOut};
  chosen.color = clRed;
  backend.QueueFontOk(chosen);
  EXPECT_TRUE(form->FontDialog1.Execute());
  const Font& font = form->FontDialog1.Font();
  EXPECT_EQ(font.name, "Arial");
  EXPECT_EQ(font.size, 12);
  EXPECT_EQ(font.style, (FontStyles{fsBold, fsItalic}));
  EXPECT_EQ(font.color, clBlue);
  backend.QueueFontCancel();
  EXPECT_FALSE(form->FontDialog1.Execute());
  EXPECT_EQ(form->FontDialog1.Font().name, "Arial");
  // Index 1 is the second, cancelled run, so its request shows the font confirmed by the first.
  EXPECT_EQ(backend.Dialogs()[1].font.font.name, "Arial");  // the next run opens with it
}

TEST_F(DialogsTest, LimitedFontDialogHoldsTheSize) {
  Font chosen;
  chosen.size = 14;
  backend.QueueFontOk(chosen);
  EXPECT_TRUE(form->FontDialog3.Execute());
  EXPECT_EQ(form->FontDialog3.Font().size, 8);
  EXPECT_EQ(backend.Dialogs()[0].font.min_size, 8);
  EXPECT_EQ(backend.Dialogs()[0].font.max_size, 8);
}

TEST_F(DialogsTest, TimersFireWhileADialogIsOpen) {
  int ticks = 0;
  form->T2.OnTimer = [&] { ++ticks; };
  // The callback runs while the dialog is open and moves the backend's clock by 3000, which gives
  // the three ticks expected below, one per 1000.
  backend.QueueColorAnswer({true, clLime, [&] { backend.Advance(3000); }});
  EXPECT_TRUE(form->ColorDialog1.Execute());
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(form->ColorDialog1.Color(), clLime);
}

}  // namespace
}  // namespace forms
