// The on-screen keyboard: its window, its keys, its timer, its F5 and its closing steps, driven through
// the application object as the user drives it (mouse clicks on the keys, F5 in the keyboard window).
#include "conversation/unit4.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "conversation/word_completion.h"
#include "conversation/zorvtalk_test_fixture.h"

namespace conversation::testing {
namespace {

// Runs the program with simulated time, clicks, menu choices and key presses, and checks what the
// keyboard does to itself and to the main window. Two tables describe the sign and letter keys and
// serve both the layout test and the typing test. Time moves only when a test calls Advance, so a
// state set by a timer has to be awaited with it before it is checked. Runs of the line's change
// handling are counted by the typing sound the backend records. The last group of tests adds a
// small dictionary and follows F5 from the completion rest to the search it starts.
constexpr char kTypingSound[] = "Sound\\KeyBoard.wav";

// Gives the tests the started program with the keyboard opened the way a user opens it, through
// N22. Tests that need the hidden keyboard, or another way of opening it, start the program
// themselves.
class KeyboardWindowTest : public ZorvtalkTest {
 protected:
  // Starts, lets the first passes run and opens the keyboard from the main window's menu.
  void StartAndOpen() {
    ASSERT_EQ(StartAndSettle(), 0);
    ASSERT_TRUE(Choose(form1().N22));
    ASSERT_TRUE(form4().Visible());
  }
  // The user clicks a key of the keyboard; false when the click was refused.
  bool Click(forms::SpeedButton& key) { return app->ClickControl(key); }
  // How often the change handling of the input line has run (it plays the typing sound every time).
  int TypingSounds() const {
    // The record keeps growing from the start of the program and also holds other sounds, so tests
    // filter by file and compare counts before and after a step rather than totals.
    const auto& plays = backend.SoundPlays();
    return static_cast<int>(
        std::count_if(plays.begin(), plays.end(), [](const auto& p) { return p.file == kTypingSound; }));
  }
};

// One sign or letter key: its place, its caption and the byte it appends in either state of Caps Lock.
struct KeyCase {
  // A pointer to member lets the tables exist before any form does; a test applies it to the
  // running keyboard with k.*c.key.
  forms::SpeedButton TForm4::*key;
  const char* name;
  int row;
  // Counted from 1 within the row, so the layout test subtracts one before multiplying by the key
  // width.
  int place;
  const char* caption;  // UTF-8
  // The cp1251 byte. Russian letters lie above 0x7F, which does not fit a signed char, so the
  // value is kept unsigned and cast to char only for comparing.
  unsigned char lower;  // appended with CapsFlag 0
  unsigned char upper;  // appended with CapsFlag 1
};

// Sign keys: one character whatever Caps Lock says.
const KeyCase kSignKeys[] = {
    {&TForm4::SB4, "SB4", 1, 1, "#", 0x23, 0x23},    {&TForm4::SB5, "SB5", 1, 2, "$", 0x24, 0x24},
    {&TForm4::SB6, "SB6", 1, 3, "%", 0x25, 0x25},    {&TForm4::SB7, "SB7", 1, 4, "&&", 0x26, 0x26},
    {&TForm4::Sd8, "Sd8", 1, 5, "*", 0x2A, 0x2A},    {&TForm4::SB13, "SB13", 1, 6, "+", 0x2B, 0x2B},
    {&TForm4::SB14, "SB14", 1, 7, "=", 0x3D, 0x3D},  {&TForm4::SB15, "SB15", 1, 8, "\\", 0x5C, 0x5C},
    {&TForm4::SB16, "SB16", 1, 9, "|", 0x7C, 0x7C},  {&TForm4::SB17, "SB17", 1, 10, "/", 0x2F, 0x2F},
    {&TForm4::SB18, "SB18", 1, 11, "[", 0x5B, 0x5B}, {&TForm4::SB19, "SB19", 1, 12, "]", 0x5D, 0x5D},
    {&TForm4::SB20, "SB20", 1, 13, "{", 0x7B, 0x7B}, {&TForm4::SB21, "SB21", 1, 14, "}", 0x7D, 0x7D},
    {&TForm4::SB64, "SB64", 1, 15, "~", 0x7E, 0x7E}, {&TForm4::SB65, "SB65", 1, 16, "`", 0x60, 0x60},
    {&TForm4::SB28, "SB28", 2, 1, ",", 0x2C, 0x2C},  {&TForm4::SB27, "SB27", 2, 2, ".", 0x2E, 0x2E},
    {&TForm4::SB2, "SB2", 2, 3, "!", 0x21, 0x21},    {&TForm4::SB22, "SB22", 2, 4, "?", 0x3F, 0x3F},
    {&TForm4::SB9, "SB9", 2, 5, "(", 0x28, 0x28},    {&TForm4::SB10, "SB10", 2, 6, ")", 0x29, 0x29},
    {&TForm4::SB11, "SB11", 2, 7, "-", 0x2D, 0x2D},  {&TForm4::SB12, "SB12", 2, 8, ":", 0x3A, 0x3A},
    {&TForm4::SB24, "SB24", 2, 9, "\"", 0x22, 0x22}, {&TForm4::SB25, "SB25", 2, 10, "<", 0x3C, 0x3C},
    {&TForm4::SB26, "SB26", 2, 11, ">", 0x3E, 0x3E},
};

// Letter keys: the caption is the capital; Ё and ё lie outside the block of the other letters.
const KeyCase kLetterKeys[] = {
    {&TForm4::SB29, "SB29", 1, 1, "А", 0xE0, 0xC0},  {&TForm4::SB30, "SB30", 1, 2, "Б", 0xE1, 0xC1},
    {&TForm4::SB31, "SB31", 1, 3, "В", 0xE2, 0xC2},  {&TForm4::SB32, "SB32", 1, 4, "Г", 0xE3, 0xC3},
    {&TForm4::SB33, "SB33", 1, 5, "Д", 0xE4, 0xC4},  {&TForm4::SB34, "SB34", 1, 6, "Е", 0xE5, 0xC5},
    {&TForm4::SB35, "SB35", 1, 7, "Ё", 0xB8, 0xA8},  {&TForm4::SB36, "SB36", 1, 8, "Ж", 0xE6, 0xC6},
    {&TForm4::SB37, "SB37", 1, 9, "З", 0xE7, 0xC7},  {&TForm4::SB38, "SB38", 1, 10, "И", 0xE8, 0xC8},
    {&TForm4::SB39, "SB39", 1, 11, "Й", 0xE9, 0xC9}, {&TForm4::SB40, "SB40", 1, 12, "К", 0xEA, 0xCA},
    {&TForm4::SB41, "SB41", 1, 13, "Л", 0xEB, 0xCB}, {&TForm4::SB42, "SB42", 1, 14, "М", 0xEC, 0xCC},
    {&TForm4::SB43, "SB43", 1, 15, "Н", 0xED, 0xCD}, {&TForm4::SB44, "SB44", 1, 16, "О", 0xEE, 0xCE},
    {&TForm4::SB45, "SB45", 1, 17, "П", 0xEF, 0xCF}, {&TForm4::SB46, "SB46", 2, 1, "Р", 0xF0, 0xD0},
    {&TForm4::SB47, "SB47", 2, 2, "С", 0xF1, 0xD1},  {&TForm4::SB48, "SB48", 2, 3, "Т", 0xF2, 0xD2},
    {&TForm4::SB49, "SB49", 2, 4, "У", 0xF3, 0xD3},  {&TForm4::SB50, "SB50", 2, 5, "Ф", 0xF4, 0xD4},
    {&TForm4::SB51, "SB51", 2, 6, "Х", 0xF5, 0xD5},  {&TForm4::SB52, "SB52", 2, 7, "Ц", 0xF6, 0xD6},
    {&TForm4::SB53, "SB53", 2, 8, "Ч", 0xF7, 0xD7},  {&TForm4::SB54, "SB54", 2, 9, "Ш", 0xF8, 0xD8},
    {&TForm4::SB55, "SB55", 2, 10, "Щ", 0xF9, 0xD9}, {&TForm4::SB56, "SB56", 2, 11, "Ъ", 0xFA, 0xDA},
    {&TForm4::SB57, "SB57", 2, 12, "Ы", 0xFB, 0xDB}, {&TForm4::SB58, "SB58", 2, 13, "Ь", 0xFC, 0xDC},
    {&TForm4::SB59, "SB59", 2, 14, "Э", 0xFD, 0xDD}, {&TForm4::SB60, "SB60", 2, 15, "Ю", 0xFE, 0xDE},
    {&TForm4::SB61, "SB61", 2, 16, "Я", 0xFF, 0xDF},
};

// Uses StartProgram alone and never opens the window, so it sees the keyboard as built: hidden,
// Caps Lock off, its timer already enabled.
TEST_F(KeyboardWindowTest, Design) {
  ASSERT_EQ(StartProgram(), 0);
  TForm4& k = form4();
  // Captions are stored in cp1251; U makes them comparable with the UTF-8 literals here.
  EXPECT_EQ(U(k.Caption()), "Виртуальная клавиатура");
  EXPECT_EQ(k.BorderStyle(), forms::bsSingle);
  EXPECT_FALSE(k.HasCloseBox());
  EXPECT_FALSE(k.Resizable());
  EXPECT_EQ(k.ClientWidth(), 353);
  EXPECT_EQ(k.ClientHeight(), 145);
  EXPECT_EQ(k.Color(), forms::clSilver);
  // Eight points at 96 dots per inch are 8 * 96 / 72 = 10.67, rounded to 11 pixels.
  EXPECT_EQ(k.Font().PixelHeight(), 11);
  EXPECT_EQ(k.Position(), forms::poScreenCenter);
  EXPECT_EQ(k.Menu(), &k.MainMenu1);
  EXPECT_FALSE(k.Visible());
  EXPECT_EQ(k.CapsFlag, 0);

  EXPECT_EQ(k.TabControl1.BoundsRect(), (forms::Rect{0, 0, 354, 145}));
  EXPECT_EQ(U(k.GroupBox1.Caption()), "Знаки:");
  EXPECT_EQ(k.GroupBox1.BoundsRect(), (forms::Rect{3, 3, 305, 57}));
  EXPECT_EQ(k.GroupBox1.Font().color, forms::clWhite);
  EXPECT_EQ(U(k.GroupBox2.Caption()), "Буквы:");
  EXPECT_EQ(k.GroupBox2.BoundsRect(), (forms::Rect{3, 60, 305, 57}));
  EXPECT_EQ(k.GroupBox2.Font().color, forms::clWhite);
  // The four wide keys follow no grid, so they are not in the key tables and are checked here with
  // explicit bounds.
  struct Key {
    const forms::SpeedButton& key;
    const char* caption;
    forms::Rect bounds;
  };
  for (const Key& c : {Key{k.SB62, "Bcksp", {310, 9, 41, 50}}, Key{k.SB66, "[Enter]", {310, 65, 41, 51}},
                       Key{k.SB23, "Пробел", {26, 119, 134, 22}},
                       Key{k.SB63, "Caps Lock [не нажат]", {161, 119, 123, 22}}}) {
    EXPECT_EQ(U(c.key.Caption()), c.caption);
    EXPECT_EQ(c.key.BoundsRect(), c.bounds);
    EXPECT_TRUE(c.key.Flat());
  }

  EXPECT_EQ(U(k.N1.Caption()), "&Система");
  EXPECT_EQ(U(k.N2.Caption()), "С&крыть виртуальную клавиатуру");
  EXPECT_EQ(k.N3.Caption(), "-");
  EXPECT_EQ(k.N3.ShortCut(), forms::ShortCut(forms::VK_F5));
  EXPECT_EQ(k.T1.Interval(), 1);
  EXPECT_TRUE(k.T1.Enabled());
}

// Opening the keyboard disables the main window and stops its pump, so both being enabled
// afterwards shows that closing restored them.
TEST_F(KeyboardWindowTest, ItsMenuItemStopsItsTimerAndRestoresTheMainWindow) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm4& k = form4();
  form1().OpenAuxiliaryWindow(k);
  EXPECT_TRUE(k.Active());
  EXPECT_TRUE(Choose(k.N2));
  EXPECT_FALSE(k.Visible());
  EXPECT_FALSE(k.T1.Enabled());
  EXPECT_TRUE(form1().Enabled());
  EXPECT_TRUE(form1().T1.Enabled());
  EXPECT_EQ(k.CapsFlag, 0);
}

// The stopped timer and the enabled main window tell this path from a mere hiding of the form:
// they show that OnClose went through N2Click.
TEST_F(KeyboardWindowTest, TheWindowSystemsCloseRunsTheSameSteps) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm4& k = form4();
  form1().OpenAuxiliaryWindow(k);
  EXPECT_TRUE(CloseByWindowSystem(k));
  EXPECT_FALSE(k.Visible());
  EXPECT_FALSE(k.T1.Enabled());
  EXPECT_TRUE(form1().Enabled());
}

// Recomputes every key's place from its row and place in the tables, so a key added, dropped or
// moved in DesignKeys must be changed in the tables too.
TEST_F(KeyboardWindowTest, SignAndLetterKeysStandInTwoGroupsOfTwoRows) {
  ASSERT_EQ(StartProgram(), 0);
  TForm4& k = form4();
  for (const KeyCase& c : kSignKeys) {
    SCOPED_TRACE(c.name);
    // The member access c.key binds before the operator .*, so no parentheses are needed.
    const forms::SpeedButton& key = k.*c.key;
    EXPECT_EQ(U(key.Caption()), c.caption);
    EXPECT_EQ(key.Parent(), &k.GroupBox1);
    const int left = c.row == 1 ? 25 : 65;
    // SB21, the fourteenth key of row 1, is expected at 25 + 16 * 13 = 233.
    EXPECT_EQ(key.BoundsRect(), (forms::Rect{left + 16 * (c.place - 1), c.row == 1 ? 16 : 33, 16, 17}));
    EXPECT_EQ(key.Font().color, forms::clWindowText);
    EXPECT_EQ(key.Font().PixelHeight(), 11);
    EXPECT_TRUE(key.Flat());
    // A key that took the focus would pull it to itself with each click.
    EXPECT_FALSE(key.TakesFocus());
  }
  for (const KeyCase& c : kLetterKeys) {
    SCOPED_TRACE(c.name);
    const forms::SpeedButton& key = k.*c.key;
    EXPECT_EQ(U(key.Caption()), c.caption);
    EXPECT_EQ(key.Parent(), &k.GroupBox2);
    const int left = c.row == 1 ? 8 : 16;
    // SB61, the sixteenth key of row 2, is expected at 16 + 17 * 15 = 271.
    EXPECT_EQ(key.BoundsRect(), (forms::Rect{left + 17 * (c.place - 1), c.row == 1 ? 16 : 33, 17, 17}));
    EXPECT_EQ(key.Font().color, forms::clBlack);
    EXPECT_EQ(key.Font().PixelHeight(), 11);
    EXPECT_TRUE(key.Flat());
    EXPECT_FALSE(key.TakesFocus());
  }
  // The table compares the raw caption "&&"; this checks what the user sees of it.
  EXPECT_EQ(forms::StripHotkey(k.SB7.Caption()), "&") << "shows one ampersand";
  for (const forms::SpeedButton* key : {&k.SB62, &k.SB66, &k.SB23, &k.SB63}) {
    EXPECT_EQ(key->Parent(), &k.TabControl1);
    EXPECT_FALSE(key->TakesFocus());
  }
}

// Goes through all 27 sign keys and 33 letter keys in both states of Caps Lock, each on an empty
// line and on one holding "ab".
TEST_F(KeyboardWindowTest, EachKeyAppendsItsCharacterInTheCaseCapsLockSelects) {
  StartAndOpen();
  TForm4& k = form4();
  for (int caps : {0, 1}) {
    // On the second pass this also proves that the click on SB63 at the end of the first one
    // switched the state.
    ASSERT_EQ(k.CapsFlag, caps);
    // The two tables are arrays of different length and so of different type; a span gives them
    // one type to loop over.
    for (std::span<const KeyCase> table :
         {std::span<const KeyCase>(kSignKeys), std::span<const KeyCase>(kLetterKeys)}) {
      for (const KeyCase& c : table) {
        SCOPED_TRACE(std::string(c.name) + " with CapsFlag " + std::to_string(caps));
        form1().Input.SetText("");
        ASSERT_TRUE(Click(k.*c.key));
        // Compares the raw byte: for SB29 that is 0xE0 with CapsFlag 0 and 0xC0 with 1.
        EXPECT_EQ(form1().Input.Text(), std::string(1, static_cast<char>(caps == 0 ? c.lower : c.upper)));
        // On a line that holds text the character goes to its end.
        form1().Input.SetText("ab");
        ASSERT_TRUE(Click(k.*c.key));
        EXPECT_EQ(form1().Input.Text(),
                  "ab" + std::string(1, static_cast<char>(caps == 0 ? c.lower : c.upper)));
      }
    }
    // Moves on to the state the next pass expects; the last click returns the flag to 0.
    ASSERT_TRUE(Click(k.SB63));
  }
  EXPECT_TRUE(ErrorBoxes().empty());
}

// Four steps make two full rounds, so the way back from 1 to 0 is tested as well as the way up.
TEST_F(KeyboardWindowTest, CapsLockSwitchesTheLettersAndShowsItsStateInItsCaption) {
  StartAndOpen();
  TForm4& k = form4();
  struct Step {
    int caps;
    const char* caption;
    const char* typed;
  };
  const Step steps[] = {
      {0, "Caps Lock [не нажат]", "при"},
      {1, "Caps Lock [нажат]", "ПРИ"},
      {0, "Caps Lock [не нажат]", "при"},
      {1, "Caps Lock [нажат]", "ПРИ"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.typed);
    EXPECT_EQ(k.CapsFlag, step.caps);
    EXPECT_EQ(U(k.SB63.Caption()), step.caption);
    form1().Input.SetText("");
    // The keys П, Р and И, which give "при" or "ПРИ".
    for (forms::SpeedButton* key : {&k.SB45, &k.SB46, &k.SB38}) ASSERT_TRUE(Click(*key));
    EXPECT_EQ(InputText(), step.typed);
    // Signs and the blank do not depend on it.
    ASSERT_TRUE(Click(k.SB22));
    ASSERT_TRUE(Click(k.SB23));
    EXPECT_EQ(InputText(), std::string(step.typed) + "? ");
    // Prepares the next step, whose flag and caption are checked at the top of the loop.
    ASSERT_TRUE(Click(k.SB63));
  }
}

// Opening again does not run FormCreate's reset, so flag and caption still agree and the first
// letter typed is a capital.
TEST_F(KeyboardWindowTest, CapsLockSurvivesHidingAndOpeningAgain) {
  StartAndOpen();
  TForm4& k = form4();
  ASSERT_TRUE(Click(k.SB63));
  ASSERT_TRUE(Choose(k.N2));
  ASSERT_TRUE(Choose(form1().N22));
  EXPECT_EQ(k.CapsFlag, 1);
  EXPECT_EQ(U(k.SB63.Caption()), "Caps Lock [нажат]");
  ASSERT_TRUE(Click(k.SB29));
  EXPECT_EQ(InputText(), "А");
}

// The line goes from "а" to "а#", then "а# ", and back to "а#" by "Bcksp", so appending and
// deleting are both covered.
TEST_F(KeyboardWindowTest, EveryKeyThatChangesTheLineRunsItsChangeHandlingOnce) {
  StartAndOpen();
  TForm4& k = form4();
  // A value other than -1, so that the reset done by the change handling can be seen; it is set
  // again after every key.
  form1().SpeedWordIndex = 2;
  int sounds = TypingSounds();
  for (forms::SpeedButton* key : {&k.SB29, &k.SB4, &k.SB23, &k.SB62}) {
    Advance(1);  // "Bcksp" is enabled by the tick after the line got text
    ASSERT_TRUE(Click(*key));
    // The counter rises by exactly one per key, so a second run of the handling would fail here
    // just as a missing one would.
    EXPECT_EQ(TypingSounds(), ++sounds) << U(key->Caption());
    EXPECT_EQ(form1().SpeedWordIndex, -1) << "the next search starts at the first entry";
    form1().SpeedWordIndex = 2;
  }
  EXPECT_EQ(InputText(), "а#");
}

// Ordinary typing would insert at the caret or replace the selection. Here "кот" with the caret at
// 0 becomes "кот.", and with a part of it selected "кот.я".
TEST_F(KeyboardWindowTest, KeysAppendAtTheEndWhateverTheCaretOrTheSelection) {
  StartAndOpen();
  TForm4& k = form4();
  forms::Edit& input = form1().Input;
  input.SetText(W("кот"));
  input.SetSelStart(0);
  ASSERT_TRUE(Click(k.SB27));
  EXPECT_EQ(InputText(), "кот.");
  input.SetSelection(1, 2);
  ASSERT_TRUE(Click(k.SB61));
  EXPECT_EQ(InputText(), "кот.я");
}

TEST_F(KeyboardWindowTest, BackspaceTakesTheLastCharacterAndLeavesAnEmptyLineAlone) {
  StartAndOpen();
  TForm4& k = form4();
  form1().Input.SetText(W("да"));
  // The line was filled directly, so a tick is needed before "Bcksp" becomes enabled and takes
  // clicks.
  Advance(1);
  ASSERT_TRUE(k.SB62.Enabled());
  ASSERT_TRUE(Click(k.SB62));
  EXPECT_EQ(InputText(), "д");
  // No tick has passed since the first click, so the key is still enabled when the line becomes
  // empty.
  ASSERT_TRUE(Click(k.SB62));
  EXPECT_EQ(InputText(), "");
  // The next tick disables "Bcksp" and "[Enter]" on the empty line.
  EXPECT_TRUE(k.SB62.Enabled());
  Advance(1);
  EXPECT_FALSE(k.SB62.Enabled());
  EXPECT_FALSE(k.SB66.Enabled());
  EXPECT_FALSE(Click(k.SB62)) << "a disabled key takes no click";
  // Run all the same, it writes nothing, so the change handling does not run.
  const int sounds = TypingSounds();
  // Calls the handler directly, since a click no longer gets through to it.
  k.SB62Click();
  EXPECT_EQ(InputText(), "");
  EXPECT_EQ(TypingSounds(), sounds);
}

// The texts alternate between empty and filled, so both keys are seen switching on and off, and a
// single character is enough to enable them.
TEST_F(KeyboardWindowTest, ItsTimerEnablesBackspaceAndEnterWhileTheLineHoldsText) {
  StartAndOpen();
  TForm4& k = form4();
  for (const char* text : {"", "x", "", "слово"}) {
    SCOPED_TRACE(text);
    form1().Input.SetText(W(text));
    Advance(1);
    const bool has_text = *text != '\0';
    EXPECT_EQ(k.SB62.Enabled(), has_text);
    EXPECT_EQ(k.SB66.Enabled(), has_text);
  }
}

// Only the empty text and the two exact messages disable the item. Another case ("[none]"), an
// added full stop or a single blank already counts as a completion.
TEST_F(KeyboardWindowTest, ItsTimerSetsTheMainWindowsCompletionItemByPanelZero) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  // The main window's pump set aside, as in the exchange mode: the keyboard's timer runs from the start
  // of the loop although the keyboard is hidden.
  f.T1.SetEnabled(false);
  ASSERT_FALSE(form4().Visible());
  struct Case {
    const char* panel;
    bool f5;
  };
  for (const Case& c :
       {Case{"привет", true}, Case{"", false}, Case{"[NONE]", false}, Case{"Загрузка окончена", false},
        Case{"[none]", true}, Case{"Загрузка окончена.", true}, Case{" ", true}}) {
    SCOPED_TRACE(c.panel);
    f.SB1.Panel(0).SetText(W(c.panel));
    Advance(1);
    EXPECT_EQ(f.N23.Enabled(), c.f5);
    // Ties the result to the function T1Timer itself uses, next to the fixed expectations in the
    // table.
    EXPECT_EQ(f.N23.Enabled(), ShowsCompletion(f.SB1.Panel(0).Text()));
  }
}

// Before the first closing the timer also runs while hidden; this test covers the time after it,
// when the timer stops on hiding and starts on opening.
TEST_F(KeyboardWindowTest, OnceClosedItsTimerRunsOnlyWhileItIsShown) {
  StartAndOpen();
  TForm4& k = form4();
  EXPECT_TRUE(k.T1.Enabled());
  ASSERT_TRUE(Choose(k.N2));
  EXPECT_FALSE(k.T1.Enabled());
  // Hidden, its timer no longer follows the line.
  form1().T1.SetEnabled(false);
  form1().Input.SetText("x");
  Advance(5);
  // One tick would have enabled the key, and the time advanced is enough for several.
  EXPECT_FALSE(k.SB62.Enabled());
  ASSERT_TRUE(Choose(form1().N22));
  EXPECT_TRUE(k.T1.Enabled());
  Advance(1);
  EXPECT_TRUE(k.SB62.Enabled());
}

// The main window's pump stands still while the keyboard is open, so Speak keeps the disabled
// state it had for the empty line. The phrase has to go out all the same.
TEST_F(KeyboardWindowTest, EnterSendsThePhraseAlthoughSpeakStillShowsDisabled) {
  StartAndOpen();
  TForm4& k = form4();
  TForm1& f = form1();
  ASSERT_FALSE(f.Speak.Enabled()) << "the line was empty when the keyboard opened";
  // The keys П, Р, И, В, Е and Т with Caps Lock off.
  for (forms::SpeedButton* key : {&k.SB45, &k.SB46, &k.SB38, &k.SB31, &k.SB34, &k.SB48})
    ASSERT_TRUE(Click(*key));
  ASSERT_EQ(InputText(), "привет");
  Advance(1);
  ASSERT_TRUE(k.SB66.Enabled());
  EXPECT_FALSE(f.Speak.Enabled());
  // The draws are laid down in advance because the reply is made during the click on "[Enter]";
  // they fix which reply appears.
  random.Expect(1, 6, 6);  // no long-phrase reply
  random.Expect(1, 2, 1);  // the first reply of the entry
  random.Expect(1, 3, 3);  // no delayed remark
  // Taken before sending, so the check does not depend on what the view already showed.
  const std::size_t lines = ViewLines().size();
  ASSERT_TRUE(Click(k.SB66));
  // One line for the phrase, shown with a capital and a full stop, and one for the reply.
  ASSERT_EQ(ViewLines().size(), lines + 2);
  EXPECT_EQ(ViewLines()[lines], "Привет.");
  EXPECT_EQ(ViewLines()[lines + 1], "Привет!");
  EXPECT_EQ(InputText(), "");
  EXPECT_EQ(backend.SoundStarts("Sound\\Button3.wav"), 1);
  EXPECT_TRUE(ErrorBoxes().empty());
  // The keyboard stays open over the disabled main window.
  EXPECT_TRUE(k.Visible());
  EXPECT_FALSE(f.Enabled());
}

// MaxLength limits what the user types into the field, not a text set by the program. Append sets
// the whole text, so a line filled to the limit still grows by one.
TEST_F(KeyboardWindowTest, KeysMayMakeTheLineLongerThanTypingMay) {
  StartAndOpen();
  forms::Edit& input = form1().Input;
  input.SetText(std::string(input.MaxLength(), 'a'));
  ASSERT_TRUE(Click(form4().SB23));
  EXPECT_EQ(input.Text(), std::string(input.MaxLength(), 'a') + " ");
}

// F5 in the keyboard window, with word completion on over this dictionary.
class KeyboardCompletionTest : public KeyboardWindowTest {
 protected:
  void SetUp() override {
    KeyboardWindowTest::SetUp();
    // Written before a test starts the program. The capitals in "приВЕТ" make the lower-casing by
    // F5 visible, and "пример" gives a second word to move on to once "м" is typed.
    WritePlain(kDictionaryFile, {"приВЕТ", "привычка", "пример", "слово"});
  }
  // Starts, switches Speed Word on and types the text into the main window's line.
  void StartAndType(std::string_view utf8) {
    // Speed Word is switched on before typing, so the typed text already leads to a search; the
    // tick after it lets that search finish.
    ASSERT_EQ(StartAndSettle(), 0);
    ASSERT_TRUE(Choose(form1().N24));
    Type(utf8);
    Advance(1);
  }
};

// "приВЕТ" less the typed "при" leaves "ВЕТ", which Talk takes over when the keyboard opens. F5
// reads that caption and not the current completion, so pressing it twice gives "привет" and then
// "приветвет".
TEST_F(KeyboardCompletionTest, F5AppendsTheRestHandedOverAtOpeningInLowerCase) {
  StartAndType("при");
  ASSERT_EQ(Panel(0), "приВЕТ");
  ASSERT_TRUE(Choose(form1().N22));
  ASSERT_EQ(U(form1().Talk.Caption()), "ВЕТ");
  PressKey(forms::VK_F5);
  EXPECT_EQ(InputText(), "привет") << "appended once: the main window's F5 takes no keys now";
  EXPECT_TRUE(form1().T11.Enabled());
  Advance(1);
  // Again: the same rest once more, although the completion has moved on.
  PressKey(forms::VK_F5);
  EXPECT_EQ(InputText(), "приветвет");
  EXPECT_TRUE(ErrorBoxes().empty());
}

// Typing "м" moves the completion on to "пример" with the rest "ер", but Talk still holds "ВЕТ"
// from the opening, so "прим" becomes "примвет".
TEST_F(KeyboardCompletionTest, F5AppendsTheOldRestAfterFurtherTyping) {
  StartAndType("при");
  ASSERT_TRUE(Choose(form1().N22));
  TForm4& k = form4();
  ASSERT_TRUE(Click(k.SB42));  // м
  Advance(1);
  ASSERT_EQ(Panel(0), "пример");
  ASSERT_EQ(U(form1().CompletionSuffix), "ер");
  PressKey(forms::VK_F5);
  EXPECT_EQ(InputText(), "примвет");
}

// Neither the text of panel 0 nor the Speed Word setting holds F5 back: N3Click looks at neither
// of them.
TEST_F(KeyboardCompletionTest, F5WorksWhateverPanelZeroShowsAndStartsASearchEvenWithCompletionOff) {
  StartAndType("при");
  ASSERT_TRUE(Choose(form1().N22));
  TForm1& f = form1();
  struct Case {
    const char* panel;
    bool speed_word;
  };
  for (const Case& c :
       {Case{"[NONE]", true}, Case{"Загрузка окончена", true}, Case{"Загрузка окончена", false}}) {
    SCOPED_TRACE(c.panel);
    f.N24.SetChecked(c.speed_word);
    // Put back for each case, since the previous F5 has already extended the line.
    f.Input.SetText(W("при"));
    f.SB1.Panel(0).SetText(W(c.panel));
    // Switched off after the line is set, so that finding it enabled below can only come from F5.
    f.T11.SetEnabled(false);
    PressKey(forms::VK_F5);
    EXPECT_EQ(InputText(), "привет");
    EXPECT_TRUE(f.T11.Enabled()) << "the search starts";
    Advance(1);
    // The search timer switches itself off after its run, so one F5 means one search.
    EXPECT_FALSE(f.T11.Enabled());
    EXPECT_EQ(Panel(0), "приВЕТ") << "the search ran on the dictionary loaded last";
  }
}

// Nothing was typed before the opening, so Talk is empty and F5 appends an empty string. The line
// stays "а", and setting an equal text does not count as a change.
TEST_F(KeyboardCompletionTest, F5WithAnEmptyRestLeavesTheLineButStartsTheSearch) {
  ASSERT_EQ(StartAndSettle(), 0);
  ASSERT_EQ(form1().CompletionSuffix, "");
  ASSERT_TRUE(Choose(form1().N22));
  EXPECT_EQ(form1().Talk.Caption(), "");
  TForm4& k = form4();
  ASSERT_TRUE(Click(k.SB29));
  Advance(1);
  // Cleared after the typed letter, so that the last check shows the search started by F5 and not
  // one left from typing.
  form1().T11.SetEnabled(false);
  const int sounds = TypingSounds();
  PressKey(forms::VK_F5);
  EXPECT_EQ(InputText(), "а");
  EXPECT_EQ(TypingSounds(), sounds) << "no change, no change handling";
  EXPECT_TRUE(form1().T11.Enabled());
}

}  // namespace
}  // namespace conversation::testing
