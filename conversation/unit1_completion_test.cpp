// Word completion in the main window: the Speed Word switch, the search, the key hook and F5, with keys
// going through the application object as they do in the program (hook, shortcuts, the input line).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "conversation/word_completion.h"
#include "conversation/zorvtalk_test_fixture.h"
#include "forms/screen.h"

namespace conversation::testing {
namespace {

const std::vector<std::string> kDictionary = {"привет", "привычка", "пример", "слово"};

class CompletionTest : public ZorvtalkTest {
 protected:
  // Starts with this dictionary and switches Speed Word on.
  void StartWith(const std::vector<std::string>& entries) {
    WritePlain(kDictionaryFile, entries);
    ASSERT_EQ(StartAndSettle(), 0);
    ASSERT_TRUE(Choose(form1().N24));
    ASSERT_TRUE(form1().N24.Checked());
    Advance(1);
  }
  // Replaces the dictionary file and switches Speed Word off and on again, which loads it; empties the line.
  void SwitchTo(const std::vector<std::string>& entries) {
    WritePlain(kDictionaryFile, entries);
    ASSERT_TRUE(Choose(form1().N24));
    ASSERT_TRUE(Choose(form1().N24));
    ASSERT_TRUE(form1().N24.Checked());
    form1().Input.SetText("");
    Advance(1);
  }
  // Types (UTF-8) and lets the search run.
  void TypeAndSearch(std::string_view utf8) {
    Type(utf8);
    Advance(1);
  }
  void PressAndSearch(int key, forms::ShiftState shift = {}) {
    PressKey(key, shift);
    Advance(1);
  }
  std::string Suffix() const { return U(form1().CompletionSuffix); }
};

TEST_F(CompletionTest, SwitchingOnShowsNoneAndStartsASearch) {
  WritePlain(kDictionaryFile, kDictionary);
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  EXPECT_FALSE(f.N24.Checked());
  EXPECT_EQ(f.SpeedWord.Items().Count(), 0) << "loaded at the switch only";
  ASSERT_TRUE(Choose(f.N24));
  EXPECT_TRUE(f.N24.Checked());
  EXPECT_EQ(f.SpeedWord.Items().Count(), 4);
  EXPECT_EQ(Panel(0), "[NONE]");
  EXPECT_TRUE(f.T11.Enabled());
  Advance(1);
  EXPECT_FALSE(f.T11.Enabled()) << "one search per switching on";
  EXPECT_EQ(f.SpeedWordIndex, -1);
}

TEST_F(CompletionTest, TypedWordShowsTheFirstEntryThatBeginsWithIt) {
  StartWith(kDictionary);
  TypeAndSearch("при");
  EXPECT_EQ(Panel(0), "привет");
  EXPECT_EQ(Suffix(), "вет");
  EXPECT_EQ(U(form1().TypedWord), "при");
  EXPECT_EQ(form1().SpeedWordIndex, 0);
  EXPECT_FALSE(form1().T11.Enabled());
  Advance(1);
  EXPECT_TRUE(form1().N23.Enabled());
}

TEST_F(CompletionTest, F5CompletesThenFindsTheSameEntryAndASecondF5ChangesNothing) {
  StartWith(kDictionary);
  TypeAndSearch("при");
  PressAndSearch(forms::VK_F5);
  EXPECT_EQ(InputText(), "привет");
  EXPECT_EQ(Panel(0), "привет");
  EXPECT_EQ(Suffix(), "");
  EXPECT_EQ(form1().SpeedWordIndex, 0);
  backend.ClearRecords();
  PressAndSearch(forms::VK_F5);
  EXPECT_EQ(InputText(), "привет");
  EXPECT_EQ(Panel(0), "[NONE]");
  EXPECT_EQ(backend.SoundStarts("Sound\\KeyBoard.wav"), 0) << "no change of the line";
}

TEST_F(CompletionTest, KeysThatLeaveTheTextMoveThroughTheCandidates) {
  const struct {
    int key;
    const char* panels[4];
  } kCases[] = {
      // Index 0 is passed over after "[NONE]": the hook raises -1 to 0 and the search starts after it.
      {forms::VK_SHIFT, {"привычка", "пример", "[NONE]", "привычка"}},
      {forms::VK_CONTROL, {"привычка", "пример", "[NONE]", "привычка"}},
      {forms::VK_LEFT, {"привычка", "пример", "[NONE]", "привычка"}},
      {forms::VK_END, {"привычка", "пример", "[NONE]", "привычка"}},
      {forms::VK_F2, {"привычка", "пример", "[NONE]", "привычка"}},
  };
  StartWith(kDictionary);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.key);
    form1().Input.SetText("");
    TypeAndSearch("при");
    ASSERT_EQ(Panel(0), "привет");
    for (const char* panel : c.panels) {
      PressAndSearch(c.key);
      EXPECT_EQ(Panel(0), panel);
      EXPECT_EQ(InputText(), "при");
    }
  }
}

TEST_F(CompletionTest, RunningOffTheEndEmptiesTheSuffix) {
  StartWith(kDictionary);
  TypeAndSearch("при");
  for (int i = 0; i < 3; ++i) PressAndSearch(forms::VK_SHIFT);
  EXPECT_EQ(Panel(0), "[NONE]");
  EXPECT_EQ(Suffix(), "");
  EXPECT_EQ(form1().SpeedWordIndex, -1);
}

TEST_F(CompletionTest, DownPassesOneEntryOverAndUpStepsBack) {
  StartWith(kDictionary);
  TypeAndSearch("при");
  PressAndSearch(forms::VK_DOWN);
  EXPECT_EQ(Panel(0), "пример");
  PressAndSearch(forms::VK_UP);
  EXPECT_EQ(Panel(0), "привычка");
  PressAndSearch(forms::VK_UP);
  EXPECT_EQ(Panel(0), "привычка");
  EXPECT_EQ(form1().SpeedWordIndex, 1);
}

TEST_F(CompletionTest, HookShowsTheEntryAtItsPlaceBeforeTheSearch) {
  StartWith(kDictionary);
  TForm1& f = form1();
  TypeAndSearch("при");
  const struct {
    int index;
    int key;
    int shown;
  } kCases[] = {
      {0, forms::VK_DOWN, 1}, {2, forms::VK_UP, 0},    {3, forms::VK_DOWN, 3},
      {-1, forms::VK_UP, 0},  {10, forms::VK_LEFT, 3}, {1, forms::VK_SHIFT, 1},
  };
  for (const auto& c : kCases) {
    f.SpeedWordIndex = c.index;
    f.T11.SetEnabled(false);
    backend.ClearRecords();
    PressKey(c.key);
    EXPECT_EQ(f.SpeedWordIndex, c.shown) << c.index << " " << c.key;
    EXPECT_EQ(Panel(0), kDictionary[static_cast<std::size_t>(c.shown)]);
    EXPECT_TRUE(f.T11.Enabled());
    EXPECT_EQ(backend.CursorChanges(), (std::vector<forms::Cursor>{forms::crHourGlass, forms::crDefault}));
  }
}

TEST_F(CompletionTest, SystemKeyDownsAndOtherMessagesDoNotCount) {
  StartWith(kDictionary);
  TForm1& f = form1();
  TypeAndSearch("при");
  backend.ClearRecords();
  PressKey(forms::VK_DOWN, forms::ssAlt);
  EXPECT_EQ(f.SpeedWordIndex, 0);
  EXPECT_FALSE(f.T11.Enabled());
  EXPECT_TRUE(backend.CursorChanges().empty());
  for (const std::uint32_t message :
       {forms::WM_KEYUP, forms::WM_CHAR, forms::WM_SYSKEYDOWN, forms::WM_SYSKEYUP}) {
    bool handled = false;
    f.AppMessageHook(forms::Message{message, forms::VK_DOWN, {}, &f}, handled);
    EXPECT_FALSE(handled);
    EXPECT_EQ(f.SpeedWordIndex, 0) << message;
    EXPECT_FALSE(f.T11.Enabled()) << message;
  }
}

TEST_F(CompletionTest, HookNeverStopsAMessage) {
  StartWith(kDictionary);
  TForm1& f = form1();
  for (const int key : {forms::VK_DOWN, forms::VK_UP, int{'A'}, forms::VK_F5}) {
    bool handled = false;
    f.AppMessageHook(forms::Message{forms::WM_KEYDOWN, key, {}, &f}, handled);
    EXPECT_FALSE(handled) << key;
  }
  // Keys pressed in another window of the program count as well.
  f.SpeedWordIndex = 0;
  bool handled = false;
  f.AppMessageHook(forms::Message{forms::WM_KEYDOWN, forms::VK_DOWN, {}, &form4()}, handled);
  EXPECT_EQ(f.SpeedWordIndex, 1);
  EXPECT_FALSE(handled);
}

TEST_F(CompletionTest, TypingRestartsTheSearchAtTheFirstEntry) {
  StartWith(kDictionary);
  TypeAndSearch("при");
  PressAndSearch(forms::VK_SHIFT);
  ASSERT_EQ(Panel(0), "привычка");
  TypeAndSearch("в");
  EXPECT_EQ(Panel(0), "привет");
  PressAndSearch(forms::VK_BACK);
  EXPECT_EQ(InputText(), "при");
  EXPECT_EQ(Panel(0), "привет");
}

TEST_F(CompletionTest, CaseIsIgnoredAndF5AppendsInLowerCase) {
  const struct {
    std::vector<std::string> dictionary;
    const char* typed;
    const char* shown;
    const char* completed;
  } kCases[] = {
      {kDictionary, "ПРИ", "привет", "ПРИвет"},
      {{"слово", "Москва", "мост"}, "мос", "Москва", "москва"},
      {{"ПРИВЕТСТВИЕ"}, "Прив", "ПРИВЕТСТВИЕ", "Приветствие"},
      {{"Ёлка"}, "ёл", "Ёлка", "ёлка"},
  };
  StartWith(kDictionary);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.typed);
    SwitchTo(c.dictionary);
    TypeAndSearch(c.typed);
    EXPECT_EQ(Panel(0), c.shown);
    PressAndSearch(forms::VK_F5);
    EXPECT_EQ(InputText(), c.completed);
  }
}

TEST_F(CompletionTest, F5AppendsAtTheEndWhereverTheCaretStands) {
  StartWith(kDictionary);
  TypeAndSearch("при");
  PressKey(forms::VK_HOME);
  ASSERT_EQ(form1().Input.SelStart(), 0);
  PressKey(forms::VK_F5);
  EXPECT_EQ(InputText(), "привет");
}

TEST_F(CompletionTest, WordIsWhatFollowsTheLastSeparator) {
  const struct {
    const char* line;
    const char* shown;
    bool f5;
  } kCases[] = {
      {"как дела,при", "привет", true}, {"как дела, ", "[NONE]", false}, {"слов", "слово", true},
      {"ну.сл", "слово", true},         {"а!при", "привет", true},       {"а?при", "привет", true},
      {"при ", "[NONE]", false},        {"(при", "[NONE]", false},       {"при!", "[NONE]", false},
  };
  StartWith(kDictionary);
  TForm1& f = form1();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    f.Input.SetText("");
    Advance(1);
    TypeAndSearch(c.line);
    EXPECT_EQ(Panel(0), c.shown);
    Advance(1);
    EXPECT_EQ(f.N23.Enabled(), c.f5);
    PressAndSearch(forms::VK_F5);
    if (!c.f5) {
      EXPECT_EQ(InputText(), c.line) << "F5 does nothing";
    }
  }
}

TEST_F(CompletionTest, EndingAtASeparatorKeepsTheSuffix) {
  StartWith(kDictionary);
  TypeAndSearch("при");
  ASSERT_EQ(Suffix(), "вет");
  TypeAndSearch(" ");
  EXPECT_EQ(Panel(0), "[NONE]");
  EXPECT_EQ(form1().SpeedWordIndex, -1);
  EXPECT_EQ(Suffix(), "вет") << "the on-screen keyboard still gets it";
  EXPECT_EQ(U(form1().TypedWord), "при");
}

TEST_F(CompletionTest, ShortAndEmptyEntriesAreNeverFound) {
  StartWith({"", "п", "пр", "при", "привет"});
  TypeAndSearch("прив");
  EXPECT_EQ(Panel(0), "привет");
  form1().Input.SetText("");
  TypeAndSearch("при");
  EXPECT_EQ(Panel(0), "при");
  EXPECT_EQ(Suffix(), "") << "an entry equal to the word";
  PressAndSearch(forms::VK_SHIFT);
  EXPECT_EQ(Panel(0), "привет");
  form1().Input.SetText("");
  TypeAndSearch("прим");
  EXPECT_EQ(Panel(0), "[NONE]");
}

TEST_F(CompletionTest, EmptyLineKeepsNoneWhileSpeedWordIsOn) {
  StartWith(kDictionary);
  TypeAndSearch("при");
  ASSERT_EQ(Panel(0), "привет");
  for (int i = 0; i < 3; ++i) PressKey(forms::VK_BACK);
  ASSERT_EQ(InputText(), "");
  Advance(1);
  EXPECT_EQ(Panel(0), "[NONE]");
  EXPECT_EQ(form1().SpeedWordIndex, -1);
  Advance(1);
  EXPECT_FALSE(form1().N23.Enabled());
}

TEST_F(CompletionTest, SwitchedOffShowsTheBannerAndF5DoesNothing) {
  StartWith(kDictionary);
  TForm1& f = form1();
  TypeAndSearch("при");
  ASSERT_TRUE(Choose(f.N24));
  EXPECT_FALSE(f.N24.Checked());
  EXPECT_EQ(Panel(0), "Загрузка окончена");
  EXPECT_FALSE(f.T11.Enabled());
  Advance(1);
  EXPECT_FALSE(f.N23.Enabled());
  PressAndSearch(forms::VK_F5);
  EXPECT_EQ(InputText(), "при");
  // The hook and the change handler leave the search off.
  PressAndSearch(forms::VK_DOWN);
  TypeAndSearch("в");
  EXPECT_EQ(Panel(0), "Загрузка окончена");
  EXPECT_FALSE(f.T11.Enabled());

  // On again with a word in the line: "[NONE]" at once, then the search's result.
  ASSERT_TRUE(Choose(f.N24));
  EXPECT_EQ(Panel(0), "[NONE]");
  Advance(1);
  EXPECT_EQ(Panel(0), "привет");
}

TEST_F(CompletionTest, EverySwitchLoadsTheDictionaryAnewAndKeepsThePlace) {
  StartWith(kDictionary);
  TForm1& f = form1();
  TypeAndSearch("при");
  PressAndSearch(forms::VK_DOWN);
  ASSERT_EQ(f.SpeedWordIndex, 2);
  WritePlain(kDictionaryFile, {"слово"});
  ASSERT_TRUE(Choose(f.N24));
  EXPECT_EQ(f.SpeedWord.Items().Count(), 1);
  EXPECT_EQ(f.SpeedWordIndex, 2);
  WritePlain(kDictionaryFile, {"при", "привет", "пример"});
  ASSERT_TRUE(Choose(f.N24));
  EXPECT_EQ(f.SpeedWord.Items().Count(), 3);
  EXPECT_EQ(f.SpeedWordIndex, 2);
  // The search goes on after the place kept: from index 3, off the end.
  Advance(1);
  EXPECT_EQ(Panel(0), "[NONE]");
}

TEST_F(CompletionTest, MissingDictionaryFailsBeforeAnythingChanges) {
  WritePlain(kDictionaryFile, kDictionary);
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  RemoveFile(kDictionaryFile);
  f.SB1.Panel(0).SetText("x");
  EXPECT_TRUE(Choose(f.N24));
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{"Cannot open file Base\\dictionary.dat."});
  EXPECT_FALSE(f.N24.Checked());
  EXPECT_EQ(Panel(0), "x");
  EXPECT_FALSE(f.T11.Enabled());

  // Switched on, then the file goes: it cannot be switched off either, and the entries stay.
  WritePlain(kDictionaryFile, kDictionary);
  ASSERT_TRUE(Choose(f.N24));
  Advance(1);
  RemoveFile(kDictionaryFile);
  TypeAndSearch("при");
  ASSERT_EQ(Panel(0), "привет");
  f.T11.SetEnabled(true);
  EXPECT_TRUE(Choose(f.N24));
  EXPECT_EQ(ErrorBoxes().size(), 2u);
  EXPECT_TRUE(f.N24.Checked());
  EXPECT_EQ(f.SpeedWord.Items().Count(), 4);
  EXPECT_EQ(Panel(0), "привет");
  EXPECT_TRUE(f.T11.Enabled());
}

TEST_F(CompletionTest, DictionaryFileNameIgnoresLetterCase) {
  RemoveFile(kDictionaryFile);
  WritePlain("Base\\DICTIONARY.DAT", {"слово"});
  ASSERT_EQ(StartAndSettle(), 0);
  EXPECT_TRUE(Choose(form1().N24));
  EXPECT_TRUE(ErrorBoxes().empty());
  EXPECT_EQ(form1().SpeedWord.Items().Count(), 1);
}

TEST_F(CompletionTest, EmptyDictionaryKeysDoNothingAndEverySearchShowsNone) {
  StartWith({});
  TForm1& f = form1();
  EXPECT_EQ(f.SpeedWord.Items().Count(), 0);
  TypeAndSearch("при");
  EXPECT_EQ(Panel(0), "[NONE]");
  for (const int key : {forms::VK_SHIFT, forms::VK_DOWN, forms::VK_UP}) {
    backend.ClearRecords();
    PressKey(key);
    EXPECT_FALSE(f.T11.Enabled()) << key;
    EXPECT_EQ(f.SpeedWordIndex, -1);
    EXPECT_TRUE(backend.CursorChanges().empty());
  }
  PressAndSearch(forms::VK_F5);
  EXPECT_EQ(InputText(), "при");
  EXPECT_EQ(Panel(0), "[NONE]");
}

TEST_F(CompletionTest, NulByteEndsTheDictionary) {
  using namespace std::string_literals;
  WriteBytes(kDictionaryFile, W("привет\r\nпри") + "\0"s + W("мер\r\nслово\r\n"));
  ASSERT_EQ(StartAndSettle(), 0);
  ASSERT_TRUE(Choose(form1().N24));
  EXPECT_EQ(Utf8(form1().SpeedWord.Items()), (std::vector<std::string>{"привет", "при"}));
  TypeAndSearch("сл");
  EXPECT_EQ(Panel(0), "[NONE]");
}

TEST_F(CompletionTest, SearchRunsWheneverItsTimerFiresEvenWithSpeedWordOff) {
  StartWith(kDictionary);
  TForm1& f = form1();
  ASSERT_TRUE(Choose(f.N24));
  ASSERT_FALSE(f.N24.Checked());
  TypeAndSearch("сл");
  EXPECT_EQ(Panel(0), "Загрузка окончена");
  f.T11.SetEnabled(true);  // as the on-screen keyboard's F5 does
  Advance(1);
  EXPECT_EQ(Panel(0), "слово");
  EXPECT_FALSE(f.T11.Enabled());
}

}  // namespace
}  // namespace conversation::testing
