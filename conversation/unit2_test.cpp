// The exchange-file dialog: its design, its closing steps, "Хорошо" with the settings file, the reading
// mode buttons and the field changes that take the check mark off the restore command.
#include "conversation/unit2.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "conversation/zorvtalk_test_fixture.h"

namespace conversation::testing {
namespace {

using Lines = std::vector<std::string>;

// The helpers here work on the settings file the fixture lays out and on the dialog built at
// start; a test changes that file before it starts the program if the start is to see the change.
class EditorWindowTest : public ZorvtalkTest {
 protected:
  std::string ExchangePath() const { return (dir_ / "Txt.Dat").string(); }
  // Config.ini's lines as on disk (UTF-8).
  static Lines ConfigOnDisk() {
    // Read back from disk on each call and not from the settings held in memory, so a comparison
    // with it shows that a save really reached the file.
    forms::PlainLines lines;
    lines.LoadFromFile("Config.ini");
    return Utf8(lines);
  }
  // The bundled settings with row 31 holding this path.
  Lines ConfigWithAdres(const std::string& path) const {
    // Rows are counted from 1 and the vector from 0: row 3 is config[2] and row 31 is config[30].
    // The result is the whole file, so a test that compares with it also shows that no other row
    // moved or changed.
    Lines config = BundledConfig();
    config[2] = "Sound effect=No";  // as the fixture writes it
    config[30] = "Adres=" + path;
    return config;
  }
  // True means that the click was taken, not that the save worked; a test learns of a failed save
  // from the error boxes and from the dialog staying open.
  bool Ok() { return app->ClickControl(form2().Button1); }
  bool Cancel() { return app->ClickControl(form2().Button2); }
};

TEST_F(EditorWindowTest, Design) {
  // The program is started but not settled and the dialog is not opened, so the values below are
  // those of the constructor.
  ASSERT_EQ(StartProgram(), 0);
  TForm2& d = form2();
  EXPECT_EQ(U(d.Caption()), "Редактор");
  EXPECT_EQ(d.BorderStyle(), forms::bsDialog);
  EXPECT_FALSE(d.HasCloseBox());
  EXPECT_FALSE(d.Resizable());
  EXPECT_EQ(d.ClientWidth(), 305);
  EXPECT_EQ(d.ClientHeight(), 185);
  EXPECT_EQ(d.Position(), forms::poScreenCenter);
  EXPECT_EQ(d.Font().name, "MS Sans Serif");
  EXPECT_EQ(d.Font().size, 8);
  EXPECT_FALSE(d.Visible());

  EXPECT_EQ(U(d.GroupBox1.Caption()), "Путь файла для внешнего ввода-вывода:");
  EXPECT_EQ(d.Edit1.Parent(), &d.GroupBox1);
  // Written out instead of taken from kStartExchangePath, so that a change of the constant shows
  // up here.
  EXPECT_EQ(U(d.Edit1.Text()), "D:\\Txt.Dat");
  EXPECT_EQ(d.Edit1.Color(), forms::clHighlightText);
  EXPECT_EQ(U(d.GroupBox2.Caption()), "Считывание фразы из файла:");
  EXPECT_EQ(U(d.RB1.Caption()), "По нажатию клавиши [ENTER]");
  EXPECT_TRUE(d.RB1.Checked());
  EXPECT_EQ(U(d.RB2.Caption()), "По таймеру  каждые:");
  EXPECT_FALSE(d.RB2.Checked());
  EXPECT_EQ(d.SpinEdit1.Value(), 1);
  EXPECT_EQ(d.SpinEdit1.Text(), "1");
  EXPECT_EQ(d.SpinEdit1.MinValue(), 1);
  EXPECT_EQ(d.SpinEdit1.MaxValue(), 36000);
  EXPECT_EQ(d.SpinEdit1.Increment(), 1);
  // The field starts disabled because RB1, reading on Enter, is the button checked at start;
  // clicking RB2 enables it.
  EXPECT_FALSE(d.SpinEdit1.Enabled());
  EXPECT_EQ(d.SpinEdit1.Color(), d.Edit1.Color());
  EXPECT_EQ(U(d.Label1.Caption()), "сек.");
  EXPECT_EQ(U(d.Button1.Caption()), "Хорошо");
  EXPECT_EQ(U(d.Button2.Caption()), "Отмена");
  // Enter and Escape press neither button.
  EXPECT_EQ(d.DefaultButton(), nullptr);
  EXPECT_EQ(d.CancelButton(), nullptr);
  // Every control lies inside the client area.
  const forms::Control* const controls[] = {&d.GroupBox1, &d.GroupBox2, &d.Button1, &d.Button2};
  // Only these four children of the form are measured. Controls inside the group boxes have
  // positions relative to their box, so the limits 305 and 185 would mean nothing for them.
  for (const forms::Control* c : controls) {
    EXPECT_GE(c->Left(), 0);
    EXPECT_GE(c->Top(), 0);
    EXPECT_LE(c->BoundsRect().Right(), 305);
    EXPECT_LE(c->BoundsRect().Bottom(), 185);
  }
}

struct CloseCase {
  const char* name;
  int button;  // 1 "Хорошо", 2 "Отмена", 0 the window system
};

class EditorCloseTest : public EditorWindowTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(EditorCloseTest, ClosesThroughTheMainWindow) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm2& d = form2();
  // Opened by the direct call and not through the menu, so the test covers the main window's
  // opening and closing pattern on its own.
  form1().OpenAuxiliaryWindow(d);
  switch (GetParam().button) {
    case 1:
      EXPECT_TRUE(app->ClickControl(d.Button1));
      break;
    case 2:
      EXPECT_TRUE(app->ClickControl(d.Button2));
      break;
    default:
      EXPECT_TRUE(CloseByWindowSystem(d));
  }
  EXPECT_FALSE(d.Visible());
  // An open dialog keeps the main window disabled. A way of closing that left out the main
  // window's closing steps would hide the dialog and leave the program unusable, so all three ways
  // must pass the same checks.
  EXPECT_TRUE(form1().Enabled());
  EXPECT_TRUE(form1().T1.Enabled());
  EXPECT_TRUE(form1().Active());
  EXPECT_TRUE(ErrorBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, EditorCloseTest,
                         ::testing::Values(CloseCase{"Ok", 1}, CloseCase{"Cancel", 2},
                                           CloseCase{"WindowSystem", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- "Хорошо" --------------------------------------------------------------------------------------------

struct IntervalCase {
  // Put into the field as text, so that input outside the limits or without a number reaches
  // "Хорошо" as a user could leave it.
  const char* typed;
  int interval;  // in force after "Хорошо": milliseconds
};

class EditorIntervalTest : public EditorWindowTest, public ::testing::WithParamInterface<IntervalCase> {};

TEST_P(EditorIntervalTest, OkStoresThePathAndPutsTheTypedSecondsInForce) {
  ASSERT_EQ(StartAndSettle(), 0);
  ASSERT_TRUE(Choose(form1().N38));
  form2().Edit1.SetText(ExchangePath());
  // SetText is used because SetValue takes a number and could not express the empty text or a lone
  // minus sign.
  form2().SpinEdit1.SetText(GetParam().typed);
  EXPECT_TRUE(Ok());
  EXPECT_EQ(form2().PollInterval(), GetParam().interval);
  // The whole file is compared: the path replaces the value in row 31 and the other rows stay as
  // they were.
  EXPECT_EQ(ConfigOnDisk(), ConfigWithAdres(ExchangePath()));
  EXPECT_FALSE(form2().Visible());
  EXPECT_TRUE(ErrorBoxes().empty());
}

// A readable number is brought into the range and multiplied by 1000: "36001" becomes 36000 and
// gives 36000000, "-3" becomes 1 and gives 1000. "99999999999" does not fit an int, so it counts
// as unreadable and gives one second, not the maximum. The cases are named by index because a test
// name cannot hold a minus sign or be built from an empty text.
INSTANTIATE_TEST_SUITE_P(Typed, EditorIntervalTest,
                         // The field's number is seconds, 1 to 36000; an unreadable text is one.
                         ::testing::Values(IntervalCase{"5", 5000}, IntervalCase{"1", 1000},
                                           IntervalCase{"36", 36000}, IntervalCase{"100", 100000},
                                           IntervalCase{"36000", 36000000}, IntervalCase{"36001", 36000000},
                                           IntervalCase{"2000000", 36000000}, IntervalCase{"", 1000},
                                           IntervalCase{"0", 1000}, IntervalCase{"-3", 1000},
                                           IntervalCase{"-", 1000}, IntervalCase{"99999999999", 1000}),
                         [](const auto& info) { return "Typed" + std::to_string(info.index); });

// An empty path must leave the line "Adres=" in place. Were the line deleted, the file would
// shrink from 33 rows to 32 and the rows below would move up, while the dialog finds its path by
// row number.
TEST_F(EditorWindowTest, OkWithAnEmptyPathLeavesAdresOnRowThirtyOne) {
  ASSERT_EQ(StartAndSettle(), 0);
  ASSERT_TRUE(Choose(form1().N38));
  form2().Edit1.SetText("");
  EXPECT_TRUE(Ok());
  const Lines config = ConfigOnDisk();
  EXPECT_EQ(config, ConfigWithAdres(""));
  ASSERT_EQ(config.size(), 33u);
  EXPECT_EQ(config[30], "Adres=");
  // The next opening shows the empty path.
  form2().Edit1.SetText("elsewhere");
  // The field was set to another text just before, so the empty text can only come from the stored
  // row.
  ASSERT_TRUE(Choose(form1().N38));
  EXPECT_EQ(form2().Edit1.Text(), "");
}

// The path is written by key but read by row number. With no Adres key in the file, "Хорошо"
// appends one as row 34, and the next opening still shows what follows the equals sign in row 31.
TEST_F(EditorWindowTest, OkWithoutTheKeyAppendsItAndTheDialogStillReadsRowThirtyOne) {
  // Must come before the start, which is when the settings are loaded.
  SetConfigRow(31, "Free=elsewhere");
  ASSERT_EQ(StartAndSettle(), 0);
  ASSERT_TRUE(Choose(form1().N38));
  EXPECT_EQ(form2().Edit1.Text(), "elsewhere");
  form2().Edit1.SetText(ExchangePath());
  EXPECT_TRUE(Ok());
  const Lines config = ConfigOnDisk();
  // The 33 bundled rows plus the appended one, which is therefore config[33].
  ASSERT_EQ(config.size(), 34u);
  EXPECT_EQ(config[30], "Free=elsewhere");
  EXPECT_EQ(config[33], "Adres=" + ExchangePath());
  ASSERT_TRUE(Choose(form1().N38));
  EXPECT_EQ(form2().Edit1.Text(), "elsewhere");
}

// Settings that were never loaded hold none of the file's rows, so saving them would wipe out a
// file that has appeared since. The save is skipped, and the rest of "Хорошо" runs as usual.
TEST_F(EditorWindowTest, NeverLoadedSettingsAreNotSavedOverAnExistingFile) {
  WriteNoConfig();
  ASSERT_EQ(StartAndSettle(), 0);
  ASSERT_EQ(ErrorBoxes(), Lines{"Cannot open file Config.ini."});
  // Another program writes the settings file meanwhile.
  WritePlain("Config.ini", {"Written by another program"});
  // Taken as raw bytes, so that even a rewrite with the same lines but other line ends would be
  // noticed.
  const std::string on_disk = FileBytes("Config.ini");
  ASSERT_TRUE(Choose(form1().N38));
  EXPECT_EQ(form2().Edit1.Text(), "");
  form2().Edit1.SetText(ExchangePath());
  form2().SpinEdit1.SetText("5");
  EXPECT_TRUE(Ok());
  EXPECT_EQ(FileBytes("Config.ini"), on_disk);
  // The dialog goes on as after a save, and the typed path and interval are in force.
  EXPECT_EQ(form2().PollInterval(), 5000);
  EXPECT_FALSE(form2().Visible());
  EXPECT_TRUE(form1().Enabled());
  EXPECT_EQ(form2().Edit1.Text(), ExchangePath());
  // In memory the path is stored all the same, as the only line, since nothing was loaded before
  // it.
  EXPECT_EQ(Utf8(form1().ConfigFile.Strings()), Lines{"Adres=" + ExchangePath()});
  // Still the one box from the start: the skipped save is not reported.
  EXPECT_EQ(ErrorBoxes().size(), 1u);
}

// The counterpart of the test above: with no file in the way, the same settings are written out as
// a new file of one line, and from then on they count as loaded.
TEST_F(EditorWindowTest, NeverLoadedSettingsCreateTheMissingFile) {
  WriteNoConfig();
  ASSERT_EQ(StartAndSettle(), 0);
  ASSERT_TRUE(Choose(form1().N38));
  form2().Edit1.SetText(ExchangePath());
  EXPECT_TRUE(Ok());
  EXPECT_EQ(ConfigOnDisk(), Lines{"Adres=" + ExchangePath()});
  EXPECT_TRUE(form1().Settings().ConfigLoaded());
}

TEST_F(EditorWindowTest, FailedSaveKeepsTheDialogOpenAndTheIntervalInForce) {
  ASSERT_EQ(StartAndSettle(), 0);
  ASSERT_TRUE(Choose(form1().N38));
  // The settings file can no longer be replaced: a folder with content stands in its place.
  std::filesystem::remove("Config.ini");
  // A plain file could be replaced and an empty folder might be removed, so the folder gets a file
  // inside it to make the save fail.
  std::filesystem::create_directory("Config.ini");
  WritePlain("Config.ini/inside", {"x"});
  form2().Edit1.SetText(ExchangePath());
  form2().SpinEdit1.SetText("5");
  // The result is not checked, because the outcome is told by the error box and the state of the
  // dialog.
  Ok();
  EXPECT_EQ(ErrorBoxes(), Lines{"Cannot create file Config.ini."});
  // The path goes into the settings in memory before the save, so it is there although the file
  // was not written.
  EXPECT_EQ(form1().Settings().ReadRow(31), ExchangePath());
  EXPECT_EQ(form2().SpinEdit1.Text(), "5");
  // The interval is put in force only after the save. The failure ends the click before that step,
  // so the 1000 of the start remains although the field shows 5.
  EXPECT_EQ(form2().PollInterval(), 1000);
  EXPECT_TRUE(form2().Visible());
  EXPECT_FALSE(form1().Enabled());
  // "Отмена" writes no file, so it remains a way out while saving is impossible.
  EXPECT_TRUE(Cancel());
  EXPECT_FALSE(form2().Visible());
  EXPECT_TRUE(form1().Enabled());
}

// Three values are kept apart here: the path stored in the settings, the path in force before the
// opening, and whatever is typed while the dialog is open. "Отмена" must bring back the second.
TEST_F(EditorWindowTest, CancelWritesNothingAndGivesBackThePathAndIntervalInForce) {
  ASSERT_EQ(StartAndSettle(), 0);
  ASSERT_TRUE(Choose(form1().N38));
  form2().Edit1.SetText(ExchangePath());
  form2().SpinEdit1.SetText("5");
  ASSERT_TRUE(Ok());
  const std::string config = FileBytes("Config.ini");
  // Another path in force meanwhile than the one stored (as the restore command leaves it).
  form2().Edit1.SetText("/elsewhere/Txt.Dat");
  struct Case {
    const char* name;
    void (*edit)(TForm2&);
  };
  // The second pass starts from what the first "Отмена" gave back, so it also shows that repeated
  // openings do not lose the path in force.
  for (const Case& c : {Case{"Untouched", [](TForm2&) {}}, Case{"Edited", [](TForm2& d) {
                          d.Edit1.SetText("/typed/Txt.Dat");
                          d.SpinEdit1.SetText("7");
                        }}}) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(Choose(form1().N38));
    // Opening has replaced "/elsewhere/Txt.Dat" in the field by the stored path, so even the
    // untouched case has something to give back.
    ASSERT_EQ(form2().Edit1.Text(), ExchangePath());
    c.edit(form2());
    // Set after the edits, since each of them takes the mark off; from here on only "Отмена"
    // itself could clear it.
    form1().N13.SetChecked(true);
    EXPECT_TRUE(Cancel());
    EXPECT_EQ(FileBytes("Config.ini"), config);
    EXPECT_EQ(form2().Edit1.Text(), "/elsewhere/Txt.Dat");
    // The interval of the last "Хорошо", 5 seconds, and not the 7 typed in the second case.
    EXPECT_EQ(form2().PollInterval(), 5000);
    // Giving the path back is no change of the user's: the restore command keeps its mark.
    EXPECT_TRUE(form1().N13.Checked());
  }
  // The reading mode chosen stays in force.
  ASSERT_TRUE(Choose(form1().N38));
  // Unlike the path and the interval, the reading mode has no remembered value, so a click on it
  // takes effect at once and "Отмена" does not undo it.
  EXPECT_TRUE(app->ClickControl(form2().RB2));
  EXPECT_TRUE(Cancel());
  EXPECT_TRUE(form2().RB2.Checked());
}

// --- Reading mode and field changes ---------------------------------------------------------------------

TEST_F(EditorWindowTest, ReadingModeButtonsSwitchTheIntervalField) {
  ASSERT_EQ(StartAndSettle(), 0);
  ASSERT_TRUE(Choose(form1().N38));
  TForm2& d = form2();
  EXPECT_TRUE(app->ClickControl(d.RB2));
  EXPECT_TRUE(d.RB2.Checked());
  EXPECT_FALSE(d.RB1.Checked());
  EXPECT_TRUE(d.SpinEdit1.Enabled());
  // Going back to RB1 checks both directions: each button's click has to set the field's state
  // itself.
  EXPECT_TRUE(app->ClickControl(d.RB1));
  EXPECT_TRUE(d.RB1.Checked());
  EXPECT_FALSE(d.RB2.Checked());
  EXPECT_FALSE(d.SpinEdit1.Enabled());
}

struct ChangeCase {
  const char* name;
  void (*change)(TForm2&);
  // Whether N13 still has its check mark after the change.
  bool n13_after;
};

class EditorChangeTest : public EditorWindowTest, public ::testing::WithParamInterface<ChangeCase> {};

TEST_P(EditorChangeTest, AChangeOfAFieldTakesTheMarkOffTheRestoreCommand) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  // The mark has to be there first, or the cases that expect it gone would pass without any change
  // being noticed.
  ASSERT_TRUE(f.N13.Checked());
  // The dialog stays closed, so the field changes made by an opening cannot mix with the one under
  // test.
  GetParam().change(form2());
  EXPECT_EQ(f.N13.Checked(), GetParam().n13_after);
}

// Setting a field to what it already holds, here the start path or "1", is no change and keeps the
// mark. The reading mode keeps it too, because its handlers only switch the interval field.
INSTANTIATE_TEST_SUITE_P(
    Changes, EditorChangeTest,
    ::testing::Values(ChangeCase{"PathChanged", [](TForm2& d) { d.Edit1.SetText("/x"); }, false},
                      ChangeCase{"PathTyped",
                                 [](TForm2& d) {
                                   d.Edit1.SetSelection(0, 0);
                                   d.Edit1.TypeChar('x');
                                 },
                                 false},
                      ChangeCase{"IntervalChanged", [](TForm2& d) { d.SpinEdit1.SetValue(5); }, false},
                      ChangeCase{"SamePath", [](TForm2& d) { d.Edit1.SetText("D:\\Txt.Dat"); }, true},
                      ChangeCase{"SameInterval", [](TForm2& d) { d.SpinEdit1.SetText("1"); }, true},
                      ChangeCase{"ReadingMode", [](TForm2& d) { d.RB2.SetChecked(true); }, true}),
    [](const auto& info) { return std::string(info.param.name); });

struct OpeningCase {
  const char* name;
  // The complete settings line, key included.
  const char* row31;
  bool n13_after;
};

class EditorOpeningChangeTest : public EditorWindowTest, public ::testing::WithParamInterface<OpeningCase> {};

// At start the path field holds D:\Txt.Dat whatever row 31 says, and the interval field holds 1.
// Opening then fills in the stored path: the same path changes nothing, while "/tmp/other" counts
// as a change and takes the mark off.
TEST_P(EditorOpeningChangeTest, OpeningChangesTheFieldsOnlyWhenTheyDiffer) {
  SetConfigRow(31, GetParam().row31);
  ASSERT_EQ(StartAndSettle(), 0);
  ASSERT_TRUE(form1().N13.Checked());
  ASSERT_TRUE(Choose(form1().N38));
  EXPECT_EQ(form1().N13.Checked(), GetParam().n13_after);
}

INSTANTIATE_TEST_SUITE_P(Rows, EditorOpeningChangeTest,
                         ::testing::Values(OpeningCase{"StartPath", "Adres=D:\\Txt.Dat", true},
                                           OpeningCase{"OtherPath", "Adres=/tmp/other", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditorWindowTest, OkLeavesTheSecondsInTheField) {
  ASSERT_EQ(StartAndSettle(), 0);
  ASSERT_TRUE(Choose(form1().N38));
  form2().SpinEdit1.SetText("40");
  // Set again after typing, so that its survival shows that "Хорошо" does not write to the fields.
  form1().N13.SetChecked(true);
  EXPECT_TRUE(Ok());
  EXPECT_EQ(form2().SpinEdit1.Text(), "40");
  // 40 seconds times 1000; the field keeps the seconds while the interval in force is in
  // milliseconds.
  EXPECT_EQ(form2().PollInterval(), 40000);
  EXPECT_TRUE(form1().N13.Checked());
}

}  // namespace
}  // namespace conversation::testing
