// The main window's start-up and leaving effects: the load banner's counts in the status bar, the
// statistics in the menu, the start-up shake and the leaving animation after a reply with the leave
// marker.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "conversation/dialogue_test_support.h"
#include "forms/peer.h"

namespace conversation::testing {
namespace {

constexpr char kShakeSound[] = "Sound\\Button1.wav";
constexpr char kClosingSound[] = "Sound\\Close.wav";

// Records the main window's place at every move, and whether the menus and the input line were locked.
class MoveRecorder : public forms::Peer {
 public:
  explicit MoveRecorder(TForm1& form) : form_(&form) {}
  struct Move {
    int left, top;
    bool locked;
    friend bool operator==(const Move&, const Move&) = default;
  };
  void Changed(forms::Property property) override {
    if (property != forms::Property::kBounds || form_ == nullptr) return;
    const TForm1& f = *form_;
    const bool locked =
        !f.N1.Enabled() && !f.N5.Enabled() && !f.N11.Enabled() && !f.N25.Enabled() && f.Input.ReadOnly();
    moves.push_back({f.Left(), f.Top(), locked});
  }
  void Destroyed() override { form_ = nullptr; }
  std::vector<Move> moves;

 private:
  TForm1* form_;
};

std::string Lines(const std::vector<std::string>& lines) {
  std::string text;
  for (const auto& line : lines) text += W(line) + "\r\n";
  return text;
}

class EffectsTest : public DialogueWindowTest {
 protected:
  std::string Caption(const forms::MenuItem& item) const { return U(item.Caption()); }
  // How many draws were made over low..high.
  int DrawsOver(int low, int high) const {
    return static_cast<int>(std::count_if(random.Draws().begin(), random.Draws().end(),
                                          [&](const auto& d) { return d.low == low && d.high == high; }));
  }
};

// --- Load banner and statistics --------------------------------------------------------------------------

struct CountCase {
  const char* name;
  std::string words;                    // Base\Words.Dat, Windows-1251 bytes
  std::array<int, 6> reply_list_lines;  // BigString, Pause, Povtor, W1, W2, X
  int main, branch;
  int entries, replies;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class KnowledgeBaseCountTest : public EffectsTest, public ::testing::WithParamInterface<CountCase> {
 protected:
  void WriteFiles() {
    const CountCase& c = GetParam();
    WriteBytes("Base\\Words.Dat", c.words);
    const char* const lists[] = {"Base\\BigString.Dat", "Base\\Pause.Dat", "Base\\Povtor.Dat",
                                 "Base\\W1.Dat",        "Base\\W2.Dat",    "Base\\X.Dat"};
    for (int i = 0; i < 6; ++i) {
      std::vector<std::string> lines;
      for (int n = 0; n < c.reply_list_lines[i]; ++n) lines.push_back("фраза " + std::to_string(n));
      WritePlain(lists[i], lines);
    }
  }
};

TEST_P(KnowledgeBaseCountTest, BannerCountsEntriesAndBranches) {
  const CountCase& c = GetParam();
  WriteFiles();
  ASSERT_EQ(StartProgram(), 0);
  TForm1& f = form1();
  EXPECT_TRUE(app->RunHandler([&] { f.T3Timer(); }));
  EXPECT_EQ(Panel(0), "Загрузка окончена");
  EXPECT_EQ(Panel(1), "Программе известно:   [главные фразы - " + std::to_string(c.main) + "   ветки - " +
                          std::to_string(c.branch) + "]");
  EXPECT_FALSE(f.Input.ReadOnly());
  EXPECT_TRUE(f.Speak.Enabled());
  EXPECT_FALSE(f.T3.Enabled());
}

TEST_P(KnowledgeBaseCountTest, StatisticsAddTheFiguresToTheMenuAfterASecond) {
  const CountCase& c = GetParam();
  WriteFiles();
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  Advance(989);
  EXPECT_EQ(Caption(f.N18), "&Входящие выражения:");
  Advance(1);
  EXPECT_EQ(Caption(f.N18), "&Входящие выражения: [" + std::to_string(c.entries) + "]");
  EXPECT_EQ(Caption(f.N19), "&Исходящие выражения: [" + std::to_string(c.replies) + "]");
  EXPECT_EQ(Caption(f.N20), "&Итого: [" + std::to_string(c.entries + c.replies) + "]");
  EXPECT_FALSE(f.T8.Enabled());
  // Once per run: what is learnt later does not change them.
  Advance(5000);
  EXPECT_EQ(Caption(f.N20), "&Итого: [" + std::to_string(c.entries + c.replies) + "]");
  EXPECT_TRUE(ErrorBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(
    KnowledgeBases, KnowledgeBaseCountTest,
    ::testing::Values(
        // W1 of five lines, the other lists empty, one entry with three replies; line 0's ";" is no reply.
        CountCase{"OneEntryThreeReplies",
                  Lines({"Т^Заголовок;", "КЛЮЧ^раз;два;три;"}),
                  {0, 0, 0, 5, 0, 0},
                  1,
                  0,
                  1,
                  8},
        CountCase{"LineZeroOnly", Lines({"_Т^раз;два;"}), {1, 1, 1, 1, 1, 1}, 0, 0, 0, 6},
        CountCase{"EmptyFile", "", {1, 2, 3, 4, 5, 6}, 0, 0, 0, 21},
        // An empty line is no entry but is a line; a ";" counts wherever it stands.
        CountCase{"BranchesAndEmptyLines",
                  Lines({"Т^", "А^1;", "_Б^2;3;", "__В^4;", "", "___Г^5;", "Д;Е^6;"}),
                  {0, 0, 0, 0, 0, 0},
                  2,
                  3,
                  6,
                  7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EffectsTest, BannerStopsWhereTheKnowledgeBaseCannotBeOpened) {
  RemoveFile("Base\\Words.Dat");
  ASSERT_EQ(StartProgram(), 0);
  TForm1& f = form1();
  EXPECT_FALSE(app->RunHandler([&] { f.T3Timer(); }));
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{"Cannot open file Base\\Words.Dat."});
  EXPECT_EQ(Panel(0), "Идёт загрузка подождите...");
  EXPECT_EQ(Panel(1), "");
  EXPECT_FALSE(f.Speak.Enabled());
  EXPECT_FALSE(f.T3.Enabled());
  // The input line is writable again: the user can go on typing.
  EXPECT_FALSE(f.Input.ReadOnly());
  Advance(10);
  Type("привет");
  EXPECT_EQ(InputText(), "привет");
}

struct MissingListCase {
  const char* file;
  bool entry_count_shown;
};

void PrintTo(const MissingListCase& c, std::ostream* os) { *os << c.file; }

class StatisticsFailureTest : public EffectsTest, public ::testing::WithParamInterface<MissingListCase> {};

TEST_P(StatisticsFailureTest, OneErrorBoxAndTheCaptionsAsFarAsTheyGot) {
  const MissingListCase& c = GetParam();
  WriteBytes("Base\\Words.Dat", Lines({"Т^", "А^1;", "Б^2;"}));
  RemoveFile(c.file);
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  const std::size_t boxes = ErrorBoxes().size();
  Advance(990);
  ASSERT_EQ(ErrorBoxes().size(), boxes + 1);
  EXPECT_EQ(ErrorBoxes().back(), std::string("Cannot open file ") + c.file + ".");
  EXPECT_EQ(Caption(f.N18), c.entry_count_shown ? "&Входящие выражения: [2]" : "&Входящие выражения:");
  EXPECT_EQ(Caption(f.N19), "&Исходящие выражения:");
  EXPECT_EQ(Caption(f.N20), "&Итого:");
  EXPECT_FALSE(f.T8.Enabled());
  Advance(5000);
  EXPECT_EQ(ErrorBoxes().size(), boxes + 1);
}

INSTANTIATE_TEST_SUITE_P(Lists, StatisticsFailureTest,
                         ::testing::Values(MissingListCase{"Base\\Words.Dat", false},
                                           MissingListCase{"Base\\BigString.Dat", true},
                                           MissingListCase{"Base\\X.Dat", true}));

// --- Start-up shake --------------------------------------------------------------------------------------

struct SwitchCase {
  const char* name;
  std::optional<const char*> row3;  // nothing: no Config.ini at all
  bool shakes;
};

void PrintTo(const SwitchCase& c, std::ostream* os) { *os << c.name; }

class ShakeSwitchTest : public EffectsTest, public ::testing::WithParamInterface<SwitchCase> {};

TEST_P(ShakeSwitchTest, RowThreeReadingNoInAnyCaseKeepsTheWindowStill) {
  const SwitchCase& c = GetParam();
  if (c.row3) {
    SetConfigRow(3, std::string("Sound effect=") + *c.row3);
  } else {
    WriteNoConfig();
  }
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  EXPECT_EQ(backend.SoundStarts(kShakeSound), c.shakes ? 1 : 0);
  EXPECT_EQ(DrawsOver(1, 250) > 0, c.shakes);
  // Without the shake T7 stays on and tests the row again at every tick.
  EXPECT_EQ(f.T7.Enabled(), !c.shakes);
  Say("привет");
  f.CancelClick();
  Advance(10);
  EXPECT_EQ(ViewLines().size(), c.shakes ? 0u : 1u);
  EXPECT_EQ(backend.SoundStarts(kShakeSound), c.shakes ? 2 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ShakeSwitchTest,
    ::testing::Values(SwitchCase{"LowerCase", "no", false}, SwitchCase{"Capitalised", "No", false},
                      SwitchCase{"MixedCase", "nO", false}, SwitchCase{"UpperCase", "NO", false},
                      SwitchCase{"LeadingBlank", " NO", true}, SwitchCase{"TrailingBlank", "NO ", true},
                      SwitchCase{"FullStop", "NO.", true}, SwitchCase{"Yes", "Yes", true},
                      SwitchCase{"Empty", "", true}, SwitchCase{"SettingsNeverLoaded", std::nullopt, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EffectsTest, ShakeMovesNearTheCornerThenCentresAndEmptiesTheView) {
  SetConfigRow(3, "Sound effect=Yes");
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  Say("привет");
  const std::vector<std::string> log = LogLines();
  const int left0 = f.Left(), top0 = f.Top();
  ASSERT_EQ(left0, (1280 - f.Width()) / 2);

  // 124 is drawn again; then each coordinate, some after a draw below 95.
  random.Expect(1, 250, 124);
  random.Expect(1, 250, 1);
  random.Expect(1, 250, 125);
  std::vector<MoveRecorder::Move> expected;
  int left = left0, top = top0;
  for (int i = 0; i < 125; ++i) {
    const int new_left = 95 + i % 11;
    const int new_top = 105 - i % 7;
    if (i % 3 == 0) random.Expect(1, 105, 94);
    random.Expect(1, 105, new_left);
    if (i % 4 == 0) random.Expect(1, 105, 1);
    random.Expect(1, 105, new_top);
    // The top is set first, then the left; a value the window already has is no move.
    if (new_top != top) expected.push_back({left, top = new_top, true});
    if (new_left != left) expected.push_back({left = new_left, top, true});
  }
  expected.push_back({left0, top0, true});
  MoveRecorder recorder(f);
  f.SetPeer(&recorder);
  const int seeds = random.Seeds();
  const std::size_t cursor_changes = backend.CursorChanges().size();
  f.CancelClick();
  Advance(1);
  f.SetPeer(nullptr);
  EXPECT_TRUE(f.T10.Enabled());
  Advance(1);

  EXPECT_EQ(recorder.moves, expected);
  EXPECT_EQ(random.Seeds(), seeds + 2);  // the shake's reseeding, then the greeting's
  EXPECT_EQ(f.Left(), left0);
  EXPECT_EQ(f.Top(), top0);
  EXPECT_TRUE(ViewLines().empty());
  EXPECT_EQ(LogLines(), std::vector<std::string>(log.begin(), log.end() - 1));
  EXPECT_FALSE(f.T7.Enabled());
  EXPECT_FALSE(f.T10.Enabled());  // armed by the shake, it fired a tick later
  for (const forms::MenuItem* menu : {&f.N1, &f.N5, &f.N11, &f.N25}) EXPECT_TRUE(menu->Enabled());
  EXPECT_FALSE(f.Input.ReadOnly());
  const std::vector<forms::Cursor> changes(backend.CursorChanges().begin() + cursor_changes,
                                           backend.CursorChanges().end());
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.front(), forms::crHourGlass);
  EXPECT_EQ(changes.back(), forms::crDefault);
  EXPECT_EQ(backend.SoundStarts(kShakeSound), 2);
}

TEST_F(EffectsTest, ShakeArmsTheGreetingAgainAtStart) {
  SetConfigRow(3, "Sound effect=Yes");
  ASSERT_EQ(StartAndSettle(), 0);
  // T10 was on from start: the shake keeps it on, and it fires once after the shake.
  EXPECT_EQ(DrawsOver(1, 3), 1);
  EXPECT_FALSE(form1().T10.Enabled());
}

TEST_F(EffectsTest, SettingsListTooShortForRowThreeStopsTheShakeOnce) {
  SetConfig({"[Config]", "Mode=1"});
  ASSERT_EQ(StartProgram(), 0);
  TForm1& f = form1();
  const std::size_t boxes = ErrorBoxes().size();
  Advance(10);
  ASSERT_EQ(ErrorBoxes().size(), boxes + 1);
  EXPECT_EQ(ErrorBoxes().back(), "List index out of bounds (2)");
  EXPECT_FALSE(f.T7.Enabled());
  EXPECT_EQ(backend.SoundStarts(kShakeSound), 0);
  EXPECT_EQ(DrawsOver(1, 250), 0);
  EXPECT_EQ(DrawsOver(1, 3), 1);  // the greeting's own draw at start; the shake arms no second one
  Advance(1000);
  EXPECT_EQ(ErrorBoxes().size(), boxes + 1);
  // An undo tries again: reported once more, and the view keeps its lines.
  Say("привет");
  f.CancelClick();
  Advance(10);
  EXPECT_EQ(ErrorBoxes().size(), boxes + 2);
  EXPECT_EQ(ViewLines().size(), 1u);
  EXPECT_FALSE(f.T7.Enabled());
}

// --- Leaving animation -----------------------------------------------------------------------------------

class LeavingTest : public EffectsTest {
 protected:
  void SetUp() override {
    EffectsTest::SetUp();
    ASSERT_EQ(StartAndSettle(), 0);
    TForm1& f = form1();
    left0_ = f.Left();
    top0_ = f.Top();
    width0_ = f.Width();
    height0_ = f.Height();
  }
  // The window after `tick` ticks of the animation.
  void ExpectGeometry(int tick) {
    const TForm1& f = form1();
    EXPECT_EQ(f.Left(), left0_ - 3 * tick);
    EXPECT_EQ(f.Top(), top0_ - 2 * tick);
    EXPECT_EQ(f.Width(), std::max(width0_ - 10 * tick, 112));
    EXPECT_EQ(f.Height(), std::max(height0_ - 8 * tick, 27));
  }
  int left0_ = 0, top0_ = 0, width0_ = 0, height0_ = 0;
};

TEST_F(LeavingTest, ShrinksWithTheClosingSoundFromTickTenAndLeavesOnTickEighty) {
  TForm1& f = form1();
  // The closing sound lasts longer than the animation: it starts once.
  backend.SetSoundLength(kClosingSound, 60'000);
  Say("прощай");
  ASSERT_TRUE(f.T4.Enabled());
  const std::vector<std::string> log = LogLines();
  for (int tick = 1; tick < 80; ++tick) {
    SCOPED_TRACE(tick);
    Advance(1);
    ASSERT_EQ(f.Tag(), tick);
    ExpectGeometry(tick);
    EXPECT_EQ(backend.SoundStarts(kClosingSound), tick >= 10 ? 1 : 0);
    ASSERT_FALSE(app->Terminated());
  }
  // It reaches the smallest window size well before the end.
  EXPECT_EQ(f.Width(), 112);
  EXPECT_EQ(f.Height(), 27);
  Advance(1);
  EXPECT_TRUE(app->Terminated());
  EXPECT_FALSE(f.T4.Enabled());
  EXPECT_EQ(FileLines("Base\\Log.Bralto"), ExitBlock(log, "21.12.2026", "12:34:56"));
}

TEST_F(LeavingTest, ClosingSoundStartsAgainOnceItHasEnded) {
  backend.SetSoundLength(kClosingSound, 30);
  Say("прощай");
  Advance(80);
  EXPECT_TRUE(app->Terminated());
  // Ticks 10, 40 and 70 find it ended.
  EXPECT_EQ(backend.SoundStarts(kClosingSound), 3);
}

TEST_F(LeavingTest, ReplyWithoutTheMarkerStopsItAndALaterMarkerLeavesAfterTheRest) {
  TForm1& f = form1();
  Say("прощай");
  Advance(18);
  // A fallback reply leaves the animation running.
  Say("абракадабра");
  EXPECT_TRUE(f.T4.Enabled());
  Advance(10);
  // On tick 30 a main entry without the marker stops it.
  Type("погода");
  Advance(1);
  ASSERT_EQ(f.Tag(), 30);
  PressEnter();
  EXPECT_FALSE(f.T4.Enabled());
  Advance(1000);
  EXPECT_EQ(f.Tag(), 30);
  ExpectGeometry(30);
  // The marker again: the count goes on and it leaves after 50 more ticks.
  Say("прощай");
  EXPECT_TRUE(f.T4.Enabled());
  Advance(49);
  EXPECT_EQ(f.Tag(), 79);
  EXPECT_FALSE(app->Terminated());
  const std::vector<std::string> log = LogLines();
  Advance(1);
  EXPECT_TRUE(app->Terminated());
  EXPECT_EQ(FileLines("Base\\Log.Bralto"), ExitBlock(log, "21.12.2026", "12:34:56"));
}

TEST_F(LeavingTest, FailedExitIsReportedOnceAndTheWindowStaysAsItWas) {
  TForm1& f = form1();
  std::filesystem::create_directory(dir_ / "Base" / "Log.Bralto");
  Say("прощай");
  const std::size_t boxes = ErrorBoxes().size();
  Advance(79);
  ExpectGeometry(79);
  Advance(1);
  EXPECT_EQ(ErrorBoxes().size(), boxes + 1);
  EXPECT_FALSE(app->Terminated());
  EXPECT_FALSE(f.T4.Enabled());
  EXPECT_EQ(f.Tag(), 80);
  ExpectGeometry(79);
  Advance(1000);
  EXPECT_EQ(ErrorBoxes().size(), boxes + 1);
}

TEST_F(LeavingTest, HidesTheOnScreenKeyboardWithAPlainHide) {
  TForm1& f = form1();
  Say("прощай");
  // Opened as its menu item opens it: the main window disabled, the keyboard's timer on.
  f.OpenAuxiliaryWindow(form4());
  form4().T1.SetEnabled(true);
  ASSERT_TRUE(form4().Visible());
  ASSERT_TRUE(form4().T1.Enabled());
  Advance(1);
  EXPECT_FALSE(form4().Visible());
  EXPECT_TRUE(form4().T1.Enabled());
  EXPECT_FALSE(f.Enabled());
  Advance(79);
  EXPECT_TRUE(app->Terminated());
}

TEST_F(LeavingTest, FailedExitAfterTheKeyboardWasHiddenGivesTheMainWindowBack) {
  TForm1& f = form1();
  std::filesystem::create_directory(dir_ / "Base" / "Log.Bralto");
  Say("прощай");
  f.OpenAuxiliaryWindow(form4());
  form4().T1.SetEnabled(true);
  Advance(79);
  EXPECT_FALSE(f.Enabled());
  EXPECT_FALSE(f.T1.Enabled());
  Advance(1);
  EXPECT_FALSE(app->Terminated());
  EXPECT_FALSE(form4().Visible());
  // As after the keyboard's own closing: this window enabled, the pump on again in Cpu\User mode.
  EXPECT_TRUE(f.Enabled());
  EXPECT_TRUE(f.T1.Enabled());
  Say("привет");
  EXPECT_EQ(ViewLines().size(), 4u);
}

}  // namespace
}  // namespace conversation::testing
