// The main window's input-line aids, driven as the user drives them: keys through the application object
// (hook, shortcuts, focused control), clicks on the buttons, ticks of the virtual clock.
#include <gtest/gtest.h>

#include <string>

#include "conversation/zorvtalk_test_fixture.h"

namespace conversation::testing {
namespace {

constexpr char kTypingSound[] = "Sound\\KeyBoard.wav";
constexpr char kConversionSound[] = "Sound\\Button2.wav";

class InputAidsTest : public ZorvtalkTest {
 protected:
  void SetUp() override {
    ZorvtalkTest::SetUp();
    ASSERT_EQ(StartAndSettle(), 0);
    ASSERT_TRUE(ErrorBoxes().empty());
    ASSERT_TRUE(form1().RE1.Lines().Count() == 0) << "no greeting is drawn";
  }

  // Every sound played since the last ClearRecords, in order.
  std::vector<std::string> Sounds() const {
    std::vector<std::string> files;
    for (const auto& play : backend.SoundPlays()) files.push_back(play.file);
    return files;
  }

  // Ticks of the clock until the input line is empty (at most limit); gives how many it took.
  int TicksUntilEmpty(int limit) {
    for (int tick = 1; tick <= limit; ++tick) {
      Advance(1);
      if (form1().Input.Text().empty()) return tick;
    }
    return -1;
  }
};

// --- The pump ------------------------------------------------------------------------------------------

TEST_F(InputAidsTest, EmptyLineKeepsSendingAndConversionOff) {
  TForm1& f = form1();
  EXPECT_FALSE(f.Speak.Enabled());
  EXPECT_FALSE(f.EnRus.Enabled());
  EXPECT_FALSE(f.Talk.Enabled());
  backend.ClearRecords();
  PressEnter();
  EXPECT_FALSE(app->ClickControl(f.Speak));
  EXPECT_FALSE(app->ClickControl(f.EnRus));
  Advance(5);
  EXPECT_EQ(f.RE1.Lines().Count(), 0);
  EXPECT_TRUE(Sounds().empty());
}

TEST_F(InputAidsTest, OneTypedCharacterWorksFromTheNextTick) {
  enum class Way { kEnter, kSpeak, kEnRus };
  for (const Way way : {Way::kEnter, Way::kSpeak, Way::kEnRus}) {
    SCOPED_TRACE(static_cast<int>(way));
    TForm1& f = form1();
    const int lines = f.RE1.Lines().Count();
    Type("g");
    // Not before the pump has seen the text.
    EXPECT_FALSE(f.Speak.Enabled());
    EXPECT_FALSE(f.Talk.Enabled());
    EXPECT_FALSE(f.EnRus.Enabled());
    PressEnter();
    EXPECT_EQ(f.RE1.Lines().Count(), lines);
    Advance(1);
    EXPECT_TRUE(f.Speak.Enabled());
    EXPECT_TRUE(f.Talk.Enabled());
    EXPECT_TRUE(f.EnRus.Enabled());
    switch (way) {
      case Way::kEnter:
        PressEnter();
        EXPECT_GT(f.RE1.Lines().Count(), lines);
        EXPECT_EQ(InputText(), "");
        break;
      case Way::kSpeak:
        EXPECT_TRUE(app->ClickControl(f.Speak));
        EXPECT_GT(f.RE1.Lines().Count(), lines);
        EXPECT_EQ(InputText(), "");
        break;
      case Way::kEnRus:
        EXPECT_TRUE(app->ClickControl(f.EnRus));
        EXPECT_EQ(InputText(), "п");
        f.Input.SetText("");
        break;
    }
    Advance(1);
    EXPECT_FALSE(f.Speak.Enabled());
    EXPECT_FALSE(f.Talk.Enabled());
    EXPECT_FALSE(f.EnRus.Enabled());
  }
}

TEST_F(InputAidsTest, UndoNeedsALineInTheView) {
  TForm1& f = form1();
  int undo_clicks = 0;
  f.N3.OnClick = [&] { ++undo_clicks; };
  EXPECT_FALSE(f.Cancel.Enabled());
  EXPECT_FALSE(f.N3.Enabled());
  PressKey('Z', forms::ssCtrl);
  EXPECT_FALSE(app->ClickControl(f.Cancel));
  EXPECT_EQ(undo_clicks, 0);

  f.AddProgramViewLine(W("Здравствуй!"));
  EXPECT_FALSE(f.Cancel.Enabled()) << "until the next tick";
  Advance(1);
  EXPECT_TRUE(f.Cancel.Enabled());
  EXPECT_TRUE(f.N3.Enabled());
  PressKey('Z', forms::ssCtrl);
  EXPECT_EQ(undo_clicks, 1);

  f.RE1.Lines().Clear();
  Advance(1);
  EXPECT_FALSE(f.Cancel.Enabled());
  EXPECT_FALSE(f.N3.Enabled());
}

TEST_F(InputAidsTest, F5FollowsTheStatusText) {
  const struct {
    const char* panel;
    bool f5;
  } kCases[] = {
      {"", false},      {"[NONE]", false}, {"Загрузка окончена", false},
      {"привет", true}, {"[none]", true},  {"Загрузка окончена.", true},
  };
  TForm1& f = form1();
  for (const auto& c : kCases) {
    f.SB1.Panel(0).SetText(W(c.panel));
    Advance(1);
    EXPECT_EQ(f.N23.Enabled(), c.f5) << c.panel;
  }
}

TEST_F(InputAidsTest, FocusComesBackToTheInputLineAtTheNextTick) {
  TForm1& f = form1();
  EXPECT_TRUE(f.Input.Focused());
  f.AddProgramViewLine(W("Здравствуй!"));
  ASSERT_TRUE(app->ClickControl(f.RE1));
  EXPECT_FALSE(f.Input.Focused());
  Advance(1);
  EXPECT_TRUE(f.Input.Focused());
}

TEST_F(InputAidsTest, PumpStartsCompletionOnlyOnAnEmptyLineWithSpeedWordOn) {
  TForm1& f = form1();
  const struct {
    bool speed_word;
    const char* text;
    bool t11;
  } kCases[] = {
      {false, "", false},
      {false, "при", false},
      {true, "при", false},
      {true, "", true},
  };
  for (const auto& c : kCases) {
    f.N24.SetChecked(c.speed_word);
    f.Input.SetText(W(c.text));
    f.T11.SetEnabled(false);
    f.T1Timer();
    EXPECT_EQ(f.T11.Enabled(), c.t11) << c.speed_word << " " << c.text;
  }
}

// --- The reserved-character guard ----------------------------------------------------------------------

TEST_F(InputAidsTest, ReservedCharacterEmptiesTheWholeLineWithinOneCycle) {
  const struct {
    const char* text;
    int ticks;
  } kCases[] = {
      {"^abcd", 1}, {"ab_cd", 3}, {"abcd;", 5}, {"@", 1}, {"пр@вет", 3}, {"a;b;c", 2},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    TForm1& f = form1();
    f.T5.SetTag(0);
    Type(c.text);
    ASSERT_EQ(InputText(), c.text);
    backend.ClearRecords();
    EXPECT_EQ(TicksUntilEmpty(10), c.ticks);
    EXPECT_FALSE(f.RE1.Enabled());
    EXPECT_EQ(backend.SoundStarts(kTypingSound), 1) << "the emptying is a change of the line";
    EXPECT_EQ(f.T5.Tag(), c.ticks) << "a hit keeps its position";
  }
}

TEST_F(InputAidsTest, ViewStaysDisabledForTheRestOfTheRun) {
  TForm1& f = form1();
  Type("a^");
  EXPECT_EQ(TicksUntilEmpty(2), 2);
  EXPECT_FALSE(f.RE1.Enabled());
  Type("привет");
  Advance(1);
  PressEnter();
  EXPECT_GE(f.RE1.Lines().Count(), 2) << "the view still receives the dialogue";
  Advance(500);
  EXPECT_FALSE(f.RE1.Enabled());
  EXPECT_FALSE(app->ClickControl(f.RE1));
}

TEST_F(InputAidsTest, ClearTextIsExaminedOneCharacterPerTickAndAgain) {
  TForm1& f = form1();
  Type("abc");
  for (const int expected : {1, 2, 0, 1, 2, 0}) {
    Advance(1);
    EXPECT_EQ(f.T5.Tag(), expected);
  }
  EXPECT_EQ(InputText(), "abc");
  EXPECT_TRUE(f.RE1.Enabled());
}

TEST_F(InputAidsTest, AfterEmptyingAtPositionSevenANewShortTextStartsAtItsFirstCharacter) {
  const struct {
    const char* text;
    int ticks;
  } kCases[] = {{"^bc", 1}, {"ab^", 3}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.text);
    TForm1& f = form1();
    f.T5.SetTag(0);
    Type("abcdef@");
    ASSERT_EQ(TicksUntilEmpty(7), 7);
    ASSERT_EQ(f.T5.Tag(), 7);
    Type(c.text);
    Advance(1);
    EXPECT_EQ(f.T5.Tag(), 1) << "position 8 lies beyond the text";
    if (c.ticks > 1) {
      EXPECT_EQ(TicksUntilEmpty(c.ticks), c.ticks - 1);
    }
    EXPECT_EQ(InputText(), "");
  }
}

TEST_F(InputAidsTest, LongestTypedLineTakesOneTickPerCharacterForOneCycle) {
  TForm1& f = form1();
  app->TypeText(std::string(254, 'a') + "@" + "a");
  ASSERT_EQ(f.Input.Text().size(), 255u) << "typing stops at the limit";
  Advance(254);
  EXPECT_EQ(f.Input.Text().size(), 255u);
  Advance(1);
  EXPECT_EQ(InputText(), "");
}

TEST_F(InputAidsTest, GuardRunsWhileThePumpIsOff) {
  TForm1& f = form1();
  f.T1.SetEnabled(false);
  f.Input.SetText("x@");
  Advance(2);
  EXPECT_EQ(InputText(), "");
}

TEST_F(InputAidsTest, LineSentBeforeTheGuardReachesItsReservedCharacterIsRefusedWhole) {
  // The issue seen in the program: Enter typed right after the reserved character beat the guard.
  const char* kTexts[] = {"ключ^ответ", "фраза;", "в_етка", "пока@", "a;b"};
  enum class Send { kEnter, kClick, kInCode };
  for (const Send send : {Send::kEnter, Send::kClick, Send::kInCode}) {
    for (const char* text : kTexts) {
      SCOPED_TRACE(std::string(text) + " sent by " + std::to_string(static_cast<int>(send)));
      TForm1& f = form1();
      f.RE1.SetEnabled(true);
      const std::string words = FileBytes("Base\\Words.Dat");
      const std::string statements = FileBytes("Base\\W2.Dat");
      const auto view = ViewLines();
      const auto log = LogLines();
      f.T5.SetTag(0);
      if (send == Send::kInCode) {
        // The text set and "Сказать" clicked by the program in the same tick, before any guard tick.
        backend.ClearRecords();
        f.Input.SetText(W(text));
        f.Speak.Click();
      } else {
        Type(text);
        // One tick: the pump enables sending, the guard has looked at the first character only.
        Advance(1);
        ASSERT_EQ(InputText(), text);
        ASSERT_TRUE(f.Talk.Enabled());
        backend.ClearRecords();
        if (send == Send::kClick) {
          EXPECT_TRUE(app->ClickControl(f.Speak));
        } else {
          PressEnter();
        }
      }
      EXPECT_EQ(InputText(), "");
      EXPECT_FALSE(f.RE1.Enabled());
      EXPECT_EQ(ViewLines(), view) << "nothing shown";
      EXPECT_EQ(LogLines(), log) << "nothing logged";
      EXPECT_EQ(FileBytes("Base\\Words.Dat"), words) << "nothing learned";
      EXPECT_EQ(FileBytes("Base\\W2.Dat"), statements);
      EXPECT_EQ(backend.SoundStarts("Sound\\Button3.wav"), 0) << "the user's line was not sounded";
      Advance(600);
      EXPECT_EQ(ViewLines(), view);
    }
  }
}

// --- Pasting --------------------------------------------------------------------------------------------

TEST_F(InputAidsTest, APasteIsOneChangeWithinTheTypingLimitAndMeetsTheGuard) {
  TForm1& f = form1();
  auto ctrl_v = [&] {
    if (!app->DispatchKeyDown('V', forms::ssCtrl)) app->DispatchChar(0x16);
    app->DispatchKeyUp('V', forms::ssCtrl);
  };
  backend.SetClipboardText(W("привет, как дела\r\nвторая строка"));
  backend.ClearRecords();
  ctrl_v();
  EXPECT_EQ(InputText(), "привет, как дела");
  EXPECT_EQ(backend.SoundStarts(kTypingSound), 1) << "one change of the line";
  Advance(1);
  EXPECT_TRUE(f.Speak.Enabled());

  f.Input.SetText("");
  backend.SetClipboardText(std::string(300, 'a'));
  PressKey(forms::VK_INSERT, forms::ssShift);
  EXPECT_EQ(f.Input.Text().size(), 255u) << "the typing limit holds for a paste";

  f.Input.SetText("");
  Advance(1);
  f.T5.SetTag(0);
  backend.SetClipboardText(W("при^вет"));
  ctrl_v();
  EXPECT_EQ(TicksUntilEmpty(10), 4);
  EXPECT_FALSE(f.RE1.Enabled());
}

// --- The change handler --------------------------------------------------------------------------------

TEST_F(InputAidsTest, ChangeRestartsCompletionPlaysAndSwitchesTheSearch) {
  const struct {
    bool speed_word;
    bool t11_before;
    bool t11_after;
  } kCases[] = {{false, true, false}, {false, false, false}, {true, false, true}, {true, true, true}};
  TForm1& f = form1();
  for (const auto& c : kCases) {
    f.N24.SetChecked(c.speed_word);
    f.T11.SetEnabled(c.t11_before);
    f.SpeedWordIndex = 2;
    backend.ClearRecords();
    f.Input.SetText(f.Input.Text() + "a");
    EXPECT_EQ(f.SpeedWordIndex, -1);
    EXPECT_EQ(backend.SoundStarts(kTypingSound), 1);
    EXPECT_EQ(f.T11.Enabled(), c.t11_after) << c.speed_word << " " << c.t11_before;
  }
}

TEST_F(InputAidsTest, SettingTheSameTextIsNoChange) {
  TForm1& f = form1();
  f.Input.SetText("abc");
  f.SpeedWordIndex = 2;
  backend.ClearRecords();
  f.Input.SetText("abc");
  EXPECT_EQ(f.SpeedWordIndex, 2);
  EXPECT_TRUE(Sounds().empty());
}

// --- The layout conversion -----------------------------------------------------------------------------

TEST_F(InputAidsTest, ConversionOfTypedText) {
  const struct {
    const char* typed;
    const char* converted;
  } kCases[] = {
      {"ghbdtn", "привет"},
      {"Ghbdtn? Rfr ltkf!", "Привет? Как дела!"},
      {"1+2=3", "1+2=3"},
  };
  // (Every pair of the table and the other texts: layout_conversion_test.cpp.)
  TForm1& f = form1();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.typed);
    f.Input.SetText("");
    Type(c.typed);
    Advance(1);
    backend.ClearRecords();
    int changes = 0;
    auto change = f.Input.OnChange;
    f.Input.OnChange = [&] {
      ++changes;
      change();
    };
    ASSERT_TRUE(app->ClickControl(f.EnRus));
    f.Input.OnChange = change;
    EXPECT_EQ(InputText(), c.converted);
    const bool converted = std::string(c.typed) != c.converted;
    EXPECT_EQ(changes, converted ? 1 : 0);
    const std::vector<std::string> expected = converted
                                                  ? std::vector<std::string>{kConversionSound, kTypingSound}
                                                  : std::vector<std::string>{kConversionSound};
    EXPECT_EQ(Sounds(), expected) << "the E/R sound first, then the typing sound once";
  }
}

TEST_F(InputAidsTest, CyrillicTextStaysAndMakesNoTypingSound) {
  TForm1& f = form1();
  Type("привет, как дела?");
  Advance(1);
  backend.ClearRecords();
  ASSERT_TRUE(app->ClickControl(f.EnRus));
  EXPECT_EQ(InputText(), "привет, как дела?");
  EXPECT_EQ(Sounds(), std::vector<std::string>{kConversionSound});
}

TEST_F(InputAidsTest, DollarBecomesASemicolonWhichTheGuardRemovesWithTheLine) {
  TForm1& f = form1();
  Type("f$");
  // The guard looks at the text before the conversion: nothing reserved yet.
  Advance(2);
  ASSERT_EQ(InputText(), "f$");
  ASSERT_TRUE(app->ClickControl(f.EnRus));
  EXPECT_EQ(InputText(), "а;");
  EXPECT_EQ(TicksUntilEmpty(2), 2);
  EXPECT_FALSE(f.RE1.Enabled());
}

TEST_F(InputAidsTest, EmptyLineConversionOnlyPlaysTheSound) {
  TForm1& f = form1();
  backend.ClearRecords();
  f.EnRusClick();
  EXPECT_EQ(InputText(), "");
  EXPECT_EQ(Sounds(), std::vector<std::string>{kConversionSound});
}

TEST_F(InputAidsTest, N36ClicksTheButton) {
  TForm1& f = form1();
  Type("ghbdtn");
  backend.ClearRecords();
  f.N36Click();
  EXPECT_EQ(InputText(), "привет");
  EXPECT_EQ(Sounds(), (std::vector<std::string>{kConversionSound, kTypingSound}));
}

TEST_F(InputAidsTest, CtrlSConvertsNothing) {
  TForm1& f = form1();
  Type("ghbdtn");
  Advance(1);
  backend.ClearRecords();
  PressKey('S', forms::ssCtrl);
  Advance(1);
  EXPECT_EQ(InputText(), "ghbdtn");
  EXPECT_TRUE(Sounds().empty());
  EXPECT_TRUE(f.EnRus.Enabled());
}

}  // namespace
}  // namespace conversation::testing
