// The one-line edit's selection keys, clipboard commands, double click and undo, and the context menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/edit.h"
#include "forms/edit_menu.h"
#include "forms/headless_test_fixture.h"
#include "forms/rich_edit.h"
#include "forms/spin_edit.h"
#include "textfiles/text.h"

namespace forms {
namespace {

using namespace forms::literals;

// Records the edit's text at each OnChange, so a test can check both how many changes ran and what
// each one left. The vector is declared before Input, so it is built before and destroyed after
// the edit whose handler writes to it.
class ClipboardForm : public Form {
 public:
  explicit ClipboardForm(Application& app) : Form(app) {
    Input.OnChange = [this] { changes.push_back(Input.Text()); };
    Spin.SetMaxValue(36000);
    Spin.SetMinValue(1);
  }
  std::vector<std::string> changes;
  Edit Input{this};
  SpinEdit Spin{this};
  RichEdit RE1{this};
};

class EditClipboardTest : public testing::RunningFormTest<ClipboardForm> {
 protected:
  void SetUp() override {
    // The base set-up comes first because the next line already needs the form.
    RunningFormTest::SetUp();
    form->Input.SetFocus();
  }
  // Ctrl with a letter as the window system delivers it: the key-down, then the control character it
  // types unless the key-down was taken, then the key-up.
  void Ctrl(char letter) {
    // Masking with 0x1F turns a letter into its control character: 'V' is 0x56, and 0x56 & 0x1F is
    // 0x16.
    if (!app.DispatchKeyDown(letter, ssCtrl)) app.DispatchChar(static_cast<char>(letter & 0x1F));
    app.DispatchKeyUp(letter, ssCtrl);
  }
  // Puts text into the input line as the user typed it, with the caret at caret.
  void Start(const std::string& text, int anchor, int caret) {
    // The order matters: SetText moves the caret to the end, so the selection is set after it, and
    // both come before the clear because setting text can itself record a change.
    form->Input.SetText(text);
    form->Input.SelectRange(anchor, caret);
    form->changes.clear();
  }
  Edit& Input() { return form->Input; }
};

TEST_F(EditClipboardTest, APasteIsOneChangeOfTheFirstLineWithinTheLimit) {
  struct Case {
    const char* name;
    std::string text;
    // The anchor may lie after the caret, which makes a backward selection. A max_length of 0 sets
    // no limit.
    int anchor, caret, max_length;
    std::string clipboard;
    std::string expected;
    int expected_caret;
  };
  // In "the selection makes room", replacing "bcd" leaves two of the five characters, so three
  // more fit: "123" goes between "a" and "e" and the caret ends at 1 + 3 = 4. "over the selection"
  // has its anchor at 4 and its caret at 1, and still replaces "bcd".
  const std::vector<Case> cases = {
      {"at the caret", "abc", 1, 1, 0, "XY", "aXYbc", 3},
      {"over the selection", "abcdef", 4, 1, 0, "Z", "aZef", 2},
      {"first line only (CR LF)", "", 0, 0, 0, "one\r\ntwo", "one", 3},
      {"first line only (LF)", "x", 1, 1, 0, "one\ntwo", "xone", 4},
      {"control characters left out", "", 0, 0, 0,
       "a\tb\x01"
       "c",
       "abc", 3},
      {"cut at the typing limit", "abc", 3, 3, 5, "12345", "abc12", 5},
      {"the selection makes room", "abcde", 1, 4, 5, "123456", "a123e", 4},
      {"Cyrillic", "", 0, 0, 255, "привет"_cp1251, "привет"_cp1251, 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The rows share one edit, so the limit is set again each time; otherwise the previous row's
    // would carry over.
    Input().SetMaxLength(c.max_length);
    Start(c.text, c.anchor, c.caret);
    backend.SetClipboardText(c.clipboard);
    Ctrl('V');
    EXPECT_EQ(Input().Text(), c.expected);
    EXPECT_EQ(Input().CaretPos(), c.expected_caret);
    EXPECT_EQ(Input().SelLength(), 0);
    // Comparing the whole vector shows that replacing a selection is a single change: a separate
    // OnChange for the removed text would add an entry.
    EXPECT_EQ(form->changes, std::vector<std::string>{c.expected});
  }
}

// Covers two ways to insert nothing: an edit already at its limit of 3, then an empty clipboard.
// The second paste uses Shift+Ins, so both paste keys are tried.
TEST_F(EditClipboardTest, APasteThatChangesNothingRunsNoChange) {
  Input().SetMaxLength(3);
  Start("abc", 3, 3);
  backend.SetClipboardText("zzz");
  Ctrl('V');
  backend.SetClipboardText("");
  Input().SetSelection(1, 0);
  app.PressKey(VK_INSERT, ssShift);
  EXPECT_EQ(Input().Text(), "abc");
  EXPECT_TRUE(form->changes.empty());
}

TEST_F(EditClipboardTest, TheSpinEditTakesOnlyWhatTypingWouldEnter) {
  form->Spin.SetFocus();
  form->Spin.SetText("");
  // The blank, the letters and the full stop are skipped one by one instead of ending or refusing
  // the paste, so the digits on both sides of them join up as "123".
  backend.SetClipboardText("12 sec.3");
  Ctrl('V');
  EXPECT_EQ(form->Spin.Text(), "123");
}

TEST_F(EditClipboardTest, TheClipboardKeys) {
  struct Case {
    const char* name;
    int key;  // a letter with Ctrl, else a key with shift
    ShiftState shift;
    std::string text, clipboard;
  };
  const std::vector<Case> cases = {
      {"Ctrl+C copies", 'C', ssCtrl, "hello world", "lo wo"},
      {"Ctrl+Ins copies", VK_INSERT, ssCtrl, "hello world", "lo wo"},
      {"Ctrl+X cuts", 'X', ssCtrl, "helrld", "lo wo"},
      {"Shift+Del cuts", VK_DELETE, ssShift, "helrld", "lo wo"},
      {"Ctrl+V pastes over the selection", 'V', ssCtrl, "helPASTErld", "PASTE"},
      {"Shift+Ins pastes over the selection", VK_INSERT, ssShift, "helPASTErld", "PASTE"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Positions 3 to 8 of "hello world" hold "lo wo", so a cut leaves "hel" and "rld".
    Start("hello world", 3, 8);
    // Filled before each row so that a copy or cut must replace "PASTE", while a paste must leave
    // it there.
    backend.SetClipboardText("PASTE");
    // The codes of Insert and Delete lie below 'A', so this range test picks out the letters,
    // which need the control character that Ctrl() sends after the key-down.
    if (c.key >= 'A' && c.key <= 'Z') {
      Ctrl(static_cast<char>(c.key));
    } else {
      app.PressKey(c.key, c.shift);
    }
    EXPECT_EQ(Input().Text(), c.text);
    EXPECT_EQ(backend.ClipboardText(), c.clipboard);
    // Copying makes no change, cutting and pasting make one; the bound covers both kinds of row.
    EXPECT_LE(form->changes.size(), 1u);
  }
}

TEST_F(EditClipboardTest, NothingSelectedCopiesAndCutsNothing) {
  Start("hello", 2, 2);
  backend.SetClipboardText("kept");
  Ctrl('C');
  Ctrl('X');
  // With nothing selected, Shift+Del does not fall back to plain Delete: the "l" after the caret
  // stays.
  app.PressKey(VK_DELETE, ssShift);
  EXPECT_EQ(backend.ClipboardText(), "kept");
  EXPECT_EQ(Input().Text(), "hello");
}

TEST_F(EditClipboardTest, AReadOnlyEditCopiesButNeitherCutsNorPastes) {
  Start("hello", 0, 5);
  Input().SetReadOnly(true);
  backend.SetClipboardText("x");
  // Cutting is tried before copying because both would put "hello" on the clipboard; after a copy,
  // a wrongly allowed cut could not be told from it there.
  Ctrl('X');
  EXPECT_EQ(backend.ClipboardText(), "x");
  // The whole text is selected and the clipboard holds "x", so a paste that got through would
  // leave "x" as the text.
  Ctrl('V');
  Ctrl('C');
  EXPECT_EQ(backend.ClipboardText(), "hello");
  EXPECT_EQ(Input().Text(), "hello");
}

TEST_F(EditClipboardTest, CtrlATypesAControlCharacterThatTheEditDrops) {
  Start("hello", 2, 2);
  // The letter gives the control character 0x01. Neither the text, the caret nor the selection
  // moves, so this key does not select everything; the context menu has an entry for that.
  Ctrl('A');
  EXPECT_EQ(Input().Text(), "hello");
  EXPECT_EQ(Input().SelLength(), 0);
  EXPECT_EQ(Input().CaretPos(), 2);
}

// The anchor stays at 7 while Shift is held, and the selection is whatever lies between it and the
// caret. Home selects 0 to 7, "one two"; End then swings the caret to the other side and selects 7
// to 13, " three".
TEST_F(EditClipboardTest, ShiftWithTheCaretKeysSelectsFromTheAnchor) {
  struct Step {
    int key;
    ShiftState shift;
    std::string selected;
    int caret;
  };
  // "one two three", the caret after "two".
  const std::vector<Step> steps = {
      {VK_LEFT, ssShift, "o", 6},
      {VK_LEFT, ssShift, "wo", 5},
      {VK_RIGHT, ssShift, "o", 6},
      {VK_HOME, ssShift, "one two", 0},
      {VK_END, ssShift, " three", 13},
      {VK_LEFT, ssShift | ssCtrl, " ", 8},  // back by a word: to the start of "three"
      {VK_LEFT, ssShift | ssCtrl, "two", 4},
      {VK_LEFT, {}, "", 4},  // collapses to the selection's start
      {VK_RIGHT, ssCtrl, "", 8},
  };
  Start("one two three", 7, 7);
  // Each step starts from the caret and anchor the previous one left, so the rows cannot be
  // reordered or run alone.
  for (std::size_t i = 0; i < steps.size(); ++i) {
    SCOPED_TRACE(i);
    app.PressKey(steps[i].key, steps[i].shift);
    EXPECT_EQ(Input().SelText(), steps[i].selected);
    EXPECT_EQ(Input().CaretPos(), steps[i].caret);
  }
  // Moving the caret and selecting must not count as changes of the text.
  EXPECT_TRUE(form->changes.empty());
}

TEST_F(EditClipboardTest, ADoubleClickSelectsTheWordThere) {
  struct Case {
    int position;
    std::string word;
  };
  // Blanks alone separate words, as in the platform's edit: the comma belongs to its word. A position
  // between a word and a blank after it means the word.
  const std::vector<Case> cases = {
      {0, "Привет,"_cp1251}, {3, "Привет,"_cp1251}, {6, "Привет,"_cp1251}, {7, "Привет,"_cp1251}, {8, "  "},
      {9, "как"_cp1251},     {12, "как"_cp1251},    {13, "дела?"_cp1251},  {99, "дела?"_cp1251},
  };
  // The first word with its comma fills positions 0 to 6, the two blanks 7 and 8, the second word
  // 9 to 11, a blank 12 and the last word 13 to 17. So 7 and 12 mean the word before them, 8 means
  // the pair of blanks, and 99, past the end, means the last word.
  Start("Привет,  как дела?"_cp1251, 0, 0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.position);
    Input().SelectWordAt(c.position);
    EXPECT_EQ(Input().SelText(), c.word);
  }
}

TEST_F(EditClipboardTest, UndoTakesBackARunOfTypingAndUndoesItself) {
  Start("", 0, 0);
  app.TypeText("abc");
  // Moving the caret ends the run of typing, so "X" becomes a run of its own and the first undo
  // leaves "abc" in place.
  app.PressKey(VK_HOME);
  app.TypeText("X");
  EXPECT_EQ(Input().Text(), "Xabc");
  Ctrl('Z');
  EXPECT_EQ(Input().Text(), "abc");
  // There is one level of undo: a second one puts back what the first took away instead of going
  // further back to the empty text.
  Ctrl('Z');
  EXPECT_EQ(Input().Text(), "Xabc");
  app.PressKey(VK_END);
  app.PressKey(VK_BACK);
  // Two backspaces in a row form one run, so a single undo brings back both "c" and "b".
  app.PressKey(VK_BACK);
  EXPECT_EQ(Input().Text(), "Xa");
  Ctrl('Z');
  EXPECT_EQ(Input().Text(), "Xabc");
  // Text set by code cannot be undone.
  Input().SetText("set");
  EXPECT_FALSE(Input().CanUndo());
  Ctrl('Z');
  EXPECT_EQ(Input().Text(), "set");
}

TEST_F(EditClipboardTest, TheHookSeesTheKeyDownAndTheControlCharacterBeforeThePaste) {
  std::vector<std::pair<Message, std::string>> seen;
  // Stores the text as it stands when the hook runs, which shows whether the edit has acted on a
  // message yet.
  app.OnMessage = [&](const Message& message, bool&) { seen.emplace_back(message, Input().Text()); };
  backend.SetClipboardText("abc");
  Ctrl('V');
  // Three messages mean that the key-down was not taken, since Ctrl() would then have sent no
  // character. The assertion stops the test before the indexing below could run past the end.
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].first.message, WM_KEYDOWN);
  EXPECT_EQ(seen[0].first.key, 'V');
  EXPECT_TRUE(seen[0].first.shift.Contains(ssCtrl));
  EXPECT_EQ(seen[1].first.message, WM_CHAR);
  EXPECT_EQ(seen[1].first.key, 0x16);
  // The text is still empty when the hook sees the character and is "abc" by the key-up, so it is
  // the character, not the key-down, that pastes.
  EXPECT_EQ(seen[1].second, "");
  EXPECT_EQ(seen[2].first.message, WM_KEYUP);
  EXPECT_EQ(seen[2].second, "abc");
}

TEST_F(EditClipboardTest, TheCopyKeyCopiesTheViewsSelectionMadeLast) {
  form->RE1.Lines().Add("first line");
  form->RE1.Lines().Add("second line");
  Start("typed", 0, 5);
  // The user selects in the view; the focus goes back to the input line, as the pump gives it.
  form->RE1.SelectRange({0, 6}, {1, 6});
  EXPECT_TRUE(Input().Focused());
  // Positions in the view are a line and a column: from column 6 of "first line" to column 6 of
  // "second line" gives "line", a line break and "second".
  Ctrl('C');
  EXPECT_EQ(backend.ClipboardText(), "line\r\nsecond");
  // A selection made in the input line afterwards is the one copied.
  Input().SelectRange(0, 4);
  app.PressKey(VK_INSERT, ssCtrl);
  EXPECT_EQ(backend.ClipboardText(), "type");
  // Cutting is the input line's alone.
  form->RE1.SelectRange({1, 0}, {1, 6});
  // The edit still has "type" selected from before, and that is what gets cut. The clipboard held
  // "type" already, so the remaining "d" is the proof that the cut happened.
  Ctrl('X');
  EXPECT_EQ(backend.ClipboardText(), "type");
  EXPECT_EQ(Input().Text(), "d");
}

TEST_F(EditClipboardTest, TheViewsSelectionGoesWhenALineIsAddedOrDeleted) {
  form->RE1.Lines().Add("one");
  form->RE1.Lines().Add("two");
  form->RE1.SelectAll();
  EXPECT_EQ(form->RE1.SelText(), "one\r\ntwo");
  form->RE1.Lines().Add("three");
  EXPECT_FALSE(form->RE1.HasSelection());
  // A column past the end of the line stops at its end, so 99 selects up to the end of "one".
  form->RE1.SelectRange({0, 1}, {0, 99});
  EXPECT_EQ(form->RE1.SelText(), "ne");
  // The deleted line is "three", outside the selection, and the selection is dropped all the same.
  form->RE1.Lines().Delete(2);
  EXPECT_EQ(form->RE1.SelText(), "");
}

TEST_F(EditClipboardTest, TheContextMenu) {
  struct Row {
    std::string caption;
    bool enabled;
  };
  auto rows = [](const std::vector<EditMenuEntry>& entries) {
    std::vector<Row> result;
    for (const auto& e : entries) result.push_back({e.caption, e.enabled});
    return result;
  };
  // The flags follow the menu's order: undo, separator, cut, copy, paste, delete, separator,
  // select all. The same positions index the entries whose actions are run below.
  auto expect = [&](const std::vector<EditMenuEntry>& entries, std::vector<bool> enabled) {
    const std::vector<std::string> captions = {
        "&Отменить"_cp1251, "", "Вы&резать"_cp1251,    "&Копировать"_cp1251, "Вст&авить"_cp1251,
        "&Удалить"_cp1251,  "", "Выделить &все"_cp1251};
    const std::vector<Row> got = rows(entries);
    // A failed ASSERT leaves this lambda, not the test; it keeps the loop from reading past the
    // shorter list.
    ASSERT_EQ(got.size(), captions.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].caption, captions[i]) << i;
      EXPECT_EQ(got[i].enabled, enabled[i]) << i;
    }
  };
  Start("hello", 1, 1);
  expect(EditMenuFor(Input(), false), {false, false, false, false, false, false, false, true});
  Input().SelectRange(1, 3);
  // "el" is selected. Paste is enabled by the argument alone, as the menu does not ask the
  // clipboard itself, and selecting everything is still offered because 2 of 5 characters are
  // selected.
  expect(EditMenuFor(Input(), true), {false, false, true, true, true, true, false, true});
  // "Удалить" removes the selection as one change; then "Отменить" can take it back.
  auto entries = EditMenuFor(Input(), true);
  entries[5].action();
  EXPECT_EQ(Input().Text(), "hlo");
  expect(EditMenuFor(Input(), false), {true, false, false, false, false, false, false, true});
  // Each action needs a newly built menu for its flags to be current, but the action itself works
  // on the live edit.
  EditMenuFor(Input(), false)[0].action();
  EXPECT_EQ(Input().Text(), "hello");
  EditMenuFor(Input(), false)[7].action();
  EXPECT_EQ(Input().SelText(), "hello");
  // Undo stays enabled after an undo because it can be undone in turn. Select all is off now that
  // the whole text is selected.
  expect(EditMenuFor(Input(), false), {true, false, true, true, false, true, false, false});
  // The read-only view copies and selects, nothing more.
  form->RE1.Lines().Add("a line");
  expect(EditMenuFor(form->RE1), {false, false, false, false, false, false, false, true});
  EditMenuFor(form->RE1)[7].action();
  // Unlike the edit's, the view's select all stays enabled with everything selected, because it
  // depends on there being lines.
  expect(EditMenuFor(form->RE1), {false, false, false, true, false, false, false, true});
  EditMenuFor(form->RE1)[3].action();
  EXPECT_EQ(backend.ClipboardText(), "a line");
}

}  // namespace
}  // namespace forms
