// The main window's remarks: the idle remark after 60 to 90 silent seconds, the delayed remark two ticks
// after a reply that armed it, and the greeting drawn with probability 1/3.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "conversation/dialogue_test_support.h"

namespace conversation::testing {
namespace {

// The handlers of all three remarks play MP5 once per remark, and the tests count that by the
// starts of this sound file.
constexpr char kCpuSound[] = "Sound\\CpuSound.wav";

// Scripts the random source for the tests below. Expect names the range of a draw as well as its
// value, so a handler's line count or limits are checked along with its choice, and Pending() at 0
// shows that every scripted draw was used.
class RemarksTest : public DialogueWindowTest {
 protected:
  // Says a phrase of the knowledge base. Its reply takes two draws (the long-phrase draw and the reply's,
  // both scripted as 1), then the draw over 1..3 that arms the delayed remark when it gives 1.
  void Say(std::string_view utf8, bool arm_remark) {
    // The values must be queued in the order in which the reply draws them. This Say hides the one
    // of the base class, so each test here has to decide whether the remark is armed.
    random.Queue(1);
    random.Queue(1);
    random.Expect(1, 3, arm_remark ? 1 : 2);
    DialogueWindowTest::Say(utf8);
  }
  // The idle timer's threshold draw at a tick that shows no remark, for draws queued after it.
  void QueueQuietIdleTick() { random.Expect(1, 90, 90); }

  // Compares with the dialogs' current settings, not with fixed values. It suits the delayed
  // remark and the greeting; the idle remark takes the colour alone and is checked separately.
  void ExpectProgramStyle(int line) {
    const TForm1& f = form1();
    const forms::TextAttributes& a = f.RE1.LineAttributes(line);
    EXPECT_EQ(a.color, f.ColorDialog3.Color());
    EXPECT_EQ(a.name, f.FontDialog2.Font().name);
    EXPECT_EQ(a.size, f.FontDialog2.Font().size);
    EXPECT_EQ(a.style, f.FontDialog2.Font().style);
  }
};

// --- Idle remark -----------------------------------------------------------------------------------------

struct IdleCase {
  // Serves both as the suffix of the test's name and as the text printed for the parameter.
  const char* name;
  // The threshold draws (over 1..90) at silent tick n, each after a reseeding.
  std::function<std::vector<int>(int tick)> draws;
  // The first tick whose count is at least the threshold accepted at that same tick.
  int remark_tick;
};

// GoogleTest finds this by argument lookup and prints the name in failure messages instead of the
// raw bytes of the struct.
void PrintTo(const IdleCase& c, std::ostream* os) { *os << c.name; }

class IdleRemarkTest : public RemarksTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(IdleRemarkTest, ComesAtTheTickWhereTheCountReachesTheThreshold) {
  const IdleCase& c = GetParam();
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  for (int tick = 1; tick <= c.remark_tick; ++tick) {
    SCOPED_TRACE(tick);
    const std::vector<int> draws = c.draws(tick);
    // A draw under 60 is rejected and repeated within the same tick, so one tick may use up
    // several values.
    for (int value : draws) random.Expect(1, 90, value);
    // At the remark's tick one more draw picks the line. The range 0..2 stands for the three lines
    // of the pause file, and 1 takes the middle one.
    if (tick == c.remark_tick) random.Expect(0, 2, 1);
    const int seeds = random.Seeds();
    Advance(1000);
    ASSERT_EQ(random.Pending(), 0u);
    // Every threshold draw has its own reseeding, while the draw of the line has none. At the last
    // tick the seeds therefore still equal the threshold draws alone.
    EXPECT_EQ(random.Seeds() - seeds, static_cast<int>(draws.size()));
    if (tick < c.remark_tick) {
      ASSERT_TRUE(ViewLines().empty());
      EXPECT_EQ(f.IdleSeconds, tick);
    }
  }
  EXPECT_EQ(ViewLines(), std::vector<std::string>{"Что молчишь?"});
  EXPECT_EQ(LogLines().back(), "[12:34:56] CPU:     Что молчишь?");
  EXPECT_EQ(backend.SoundStarts(kCpuSound), 1);
  // Counting starts again from 0.
  EXPECT_EQ(f.IdleSeconds, 0);
  // After 59 more ticks the count is 59, below the lowest threshold of 60, so no second remark can
  // come whatever is drawn.
  Advance(59 * 1000);
  EXPECT_EQ(ViewLines().size(), 1u);
}

// The last two cases tell a fresh threshold from a kept one. A 61 drawn at tick 70 triggers at
// once, as 70 is past it, though the earlier ticks drew 90. Thresholds of 60 at ticks 1 to 59 do
// nothing, since the count is still lower, and the 90s after them put the remark off to tick 90.
INSTANTIATE_TEST_SUITE_P(
    Thresholds, IdleRemarkTest,
    ::testing::Values(IdleCase{"Lowest", [](int) { return std::vector<int>{60}; }, 60},
                      IdleCase{"Highest", [](int) { return std::vector<int>{90}; }, 90},
                      IdleCase{"DrawsBelow60AreDrawnAgain",
                               [](int) {
                                 return std::vector<int>{1, 59, 60};
                               },
                               60},
                      IdleCase{"ThresholdDrawnAfreshEachTick",
                               [](int tick) { return std::vector<int>{tick == 70 ? 61 : 90}; }, 70},
                      IdleCase{"LowThresholdBeforeTheSixtiethTickDoesNotCount",
                               [](int tick) { return std::vector<int>{tick < 60 ? 60 : 90}; }, 90}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemarksTest, IdleRemarkTakesTheProgramColourOnly) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  f.ColorDialog3.SetColor(0x123456);
  // Every attribute differs from what the remark should leave or set: the colour must change to
  // 0x123456, while Arial, 14 and bold must survive.
  f.RE1.SelAttributes() = forms::TextAttributes{0x0000FF, "Arial", 14, {forms::fsBold}};
  // The next tick makes 90, which reaches any threshold from 60 to 90, so the draw needs no
  // script.
  f.IdleSeconds = 89;
  Advance(1000);
  ASSERT_EQ(ViewLines(), std::vector<std::string>{"Скучно..."});
  const forms::TextAttributes& a = f.RE1.LineAttributes(0);
  EXPECT_EQ(a.color, 0x123456);
  EXPECT_EQ(a.name, "Arial");
  EXPECT_EQ(a.size, 14);
  EXPECT_EQ(a.style, forms::FontStyles{forms::fsBold});
}

TEST_F(RemarksTest, UnreadablePauseFileIsReportedOncePerSilence) {
  RemoveFile("Base\\Pause.Dat");
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  // The statistics, a second after start, report the missing file once of their own.
  Advance(1000);
  // Taken after the first second, so that the box of the statistics is not counted as one of the
  // idle remark's.
  const std::size_t boxes = ErrorBoxes().size();
  f.IdleSeconds = 89;
  Advance(1000);
  ASSERT_EQ(ErrorBoxes().size(), boxes + 1);
  EXPECT_EQ(ErrorBoxes().back(), "Cannot open file Base\\Pause.Dat.");
  EXPECT_EQ(f.IdleSeconds, 0);
  // The failure set the count back to 0, so 89 quiet ticks pass without a box and the ninetieth
  // brings the next. Had the count stayed at 90, every tick would load the file again and report
  // it again.
  Advance(89 * 1000);
  EXPECT_EQ(ErrorBoxes().size(), boxes + 1);
  Advance(1000);
  EXPECT_EQ(ErrorBoxes().size(), boxes + 2);
  EXPECT_TRUE(ViewLines().empty());
}

TEST_F(RemarksTest, OnlyRepliesAndIdleRemarksResetTheIdleCount) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  f.IdleSeconds = 42;
  // A greeting, an undo and a new dialogue leave the count.
  f.N2Click();
  // The 1 lets the greeting come and the 0 takes its first line, which gives the undo below
  // something to remove.
  random.Expect(1, 3, 1);
  random.Expect(0, 2, 0);
  Advance(1);
  ASSERT_EQ(ViewLines().size(), 1u);
  f.CancelClick();
  f.N2Click();
  Advance(1);  // its greeting draw: none
  EXPECT_EQ(f.IdleSeconds, 42);
  // So does a delayed remark.
  Say("привет", true);
  // Set once more because the reply just given has put the count back to 0.
  f.IdleSeconds = 42;
  // Two seconds hold two idle ticks, each with a threshold draw, and at the second one T9 draws
  // its line. The idle draws come first, and the count goes from 42 to 44 undisturbed by the
  // remark.
  random.Expect(1, 90, 90);
  random.Expect(1, 90, 90);
  random.Expect(1, 2, 1);
  Advance(2000);
  ASSERT_EQ(ViewLines().back(), "Кстати...");
  EXPECT_EQ(f.IdleSeconds, 44);
  Say("погода", false);
  EXPECT_EQ(f.IdleSeconds, 0);
}

// --- Delayed remark --------------------------------------------------------------------------------------

struct DelayedCase {
  const char* name;
  // Written to Base\AI.dat before the start, because the reply that arms the remark loads the
  // file.
  std::vector<std::string> remark_file;
  // The number of lines less one: 2 for three lines, 0 for a single line and -1 for an empty file.
  int high;  // the index is drawn over 1..high
  // For files of one line or none the scripted 1 lies outside the range on purpose, to reach past
  // the end of the list.
  int index;
  const char* remark;
};

void PrintTo(const DelayedCase& c, std::ostream* os) { *os << c.name; }

class DelayedRemarkTest : public RemarksTest, public ::testing::WithParamInterface<DelayedCase> {};

TEST_P(DelayedRemarkTest, ComesAtTheSecondTickAndNeverFromLineZero) {
  const DelayedCase& c = GetParam();
  WritePlain("Base\\AI.dat", c.remark_file);
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  Say("привет", true);
  EXPECT_TRUE(f.T9.Enabled());
  // Both idle ticks within the two seconds draw a threshold before T9 draws the line, so their
  // values have to be queued ahead of it.
  QueueQuietIdleTick();
  QueueQuietIdleTick();
  random.Expect(1, c.high, c.index);
  Advance(1000);
  // T9 ticks once a second and adds 500 each time. The first tick gives 500 and the second 1000,
  // the value at which the remark is said.
  EXPECT_EQ(f.RemarkDelayCount, 500);
  // Stops 1999 ms after the arming, one short of the second tick, to show that the remark does not
  // come early.
  Advance(999);
  ASSERT_EQ(ViewLines().size(), 2u);
  // Read just before the remark, so that sounds started earlier do not enter the comparison.
  const int sounds = backend.SoundStarts(kCpuSound);
  Advance(1);
  EXPECT_EQ(random.Pending(), 0u);
  ASSERT_EQ(ViewLines().size(), 3u);
  EXPECT_EQ(ViewLines().back(), c.remark);
  EXPECT_EQ(LogLines().back(), std::string("[12:34:56] CPU:     ") + c.remark);
  ExpectProgramStyle(2);
  EXPECT_EQ(backend.SoundStarts(kCpuSound), sounds + 1);
  // T9Timer has to reset the count as well as stop the timer. It compares for equality with 1000,
  // so a count left there would go to 1500 at the next arming and the remark would not come.
  EXPECT_EQ(f.RemarkDelayCount, 0);
  EXPECT_FALSE(f.T9.Enabled());
  EXPECT_EQ(backend.ScreenCursor(), forms::crDefault);
}

INSTANTIATE_TEST_SUITE_P(
    RemarkFiles, DelayedRemarkTest,
    ::testing::Values(DelayedCase{"ThreeLinesSecond", {"нулевая", "первая", "вторая"}, 2, 1, "первая"},
                      DelayedCase{"ThreeLinesLast", {"нулевая", "первая", "вторая"}, 2, 2, "вторая"},
                      DelayedCase{"TwoLinesGiveTheSecond", {"нулевая", "первая"}, 1, 1, "первая"},
                      DelayedCase{"OneLineGivesAnEmptyRemark", {"нулевая"}, 0, 1, ""},
                      DelayedCase{"EmptyFileGivesAnEmptyRemark", {}, -1, 1, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemarksTest, ReplyThatDoesNotArmStopsTheDelayedRemark) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  Say("привет", true);
  QueueQuietIdleTick();
  Advance(1000);
  EXPECT_EQ(f.RemarkDelayCount, 500);
  // This reply draws 2, which both stops T9 and drops the half-finished count. If the 500 stayed,
  // the next armed remark would come one tick too early.
  Say("погода", false);
  EXPECT_FALSE(f.T9.Enabled());
  EXPECT_EQ(f.RemarkDelayCount, 0);
  Advance(5000);
  // Two phrases with their replies, and no remark among them.
  EXPECT_EQ(ViewLines().size(), 4u);
  // The next armed remark again comes at the second tick after its arming.
  Say("привет", true);
  QueueQuietIdleTick();
  QueueQuietIdleTick();
  random.Expect(1, 2, 2);
  // A full two seconds are needed again after the new arming: at 1999 ms the view holds only the
  // six lines of three exchanges.
  Advance(1999);
  EXPECT_EQ(ViewLines().size(), 6u);
  Advance(1);
  EXPECT_EQ(ViewLines().back(), "А знаешь что?");
}

TEST_F(RemarksTest, ArmingAgainWhileRunningKeepsTheCount) {
  ASSERT_EQ(StartAndSettle(), 0);
  Say("привет", true);
  QueueQuietIdleTick();
  Advance(1000);
  Say("погода", true);
  // The second reply finds the remark already armed and leaves the count alone, so the remark
  // comes one second after it, two seconds after the first reply.
  EXPECT_EQ(form1().RemarkDelayCount, 500);
  QueueQuietIdleTick();
  random.Expect(1, 2, 1);
  Advance(1000);
  EXPECT_EQ(ViewLines().size(), 5u);
  EXPECT_EQ(ViewLines().back(), "Кстати...");
  // T9 went off with the remark, so arming twice still gives only one.
  Advance(5000);
  EXPECT_EQ(ViewLines().size(), 5u);
}

TEST_F(RemarksTest, DelayedRemarkDrawsFromTheRemarkFileAfterAGreetingLoadedAnother) {
  // Four lines, where the greeting file has three. A draw over 1..3 thus shows that the count was
  // taken from this file; the greeting's list would give 1..2.
  WritePlain("Base\\AI.dat", {"нулевая", "первая", "вторая", "третья"});
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  Say("привет", true);
  // A new dialogue right after the reply: its greeting loads Base\Begin.dat into the scratch list.
  f.N2Click();
  random.Expect(1, 3, 1);
  random.Expect(0, 2, 0);
  Advance(1);
  // N2Click emptied the view, so the greeting stands alone in it. It does not stop T9, which is
  // why the remark still follows.
  ASSERT_EQ(ViewLines(), std::vector<std::string>{"Здравствуй! Поговорим?"});
  QueueQuietIdleTick();
  QueueQuietIdleTick();
  random.Expect(1, 3, 3);
  Advance(2000);
  EXPECT_EQ(random.Pending(), 0u);
  EXPECT_EQ(ViewLines(), (std::vector<std::string>{"Здравствуй! Поговорим?", "третья"}));
}

TEST_F(RemarksTest, UnreadableRemarkFileGivesNoDelayedRemark) {
  RemoveFile("Base\\AI.dat");
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  Say("привет", true);
  // The load happens, and fails, while the reply arms the remark, so the one box is there before
  // T9 has ticked.
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{"Cannot open file Base\\AI.dat."});
  Advance(2000);
  EXPECT_EQ(ViewLines().size(), 2u);
  // T9 was armed in spite of the failure. At its second tick it finds no lines, says nothing and
  // draws nothing, but still resets the count and switches itself off.
  EXPECT_FALSE(f.T9.Enabled());
  EXPECT_EQ(f.RemarkDelayCount, 0);
  Advance(5000);
  EXPECT_EQ(ErrorBoxes().size(), 1u);
}

// --- Greeting --------------------------------------------------------------------------------------------

struct GreetingCase {
  const char* name;
  // The draw over 1..3; only 1 brings a greeting.
  int r;
  // Used only when r is 1, as otherwise no line is drawn.
  int index;
  // The whole view afterwards, empty when no greeting is due.
  std::vector<std::string> view;
};

void PrintTo(const GreetingCase& c, std::ostream* os) { *os << c.name; }

class GreetingTest : public RemarksTest, public ::testing::WithParamInterface<GreetingCase> {};

TEST_P(GreetingTest, ShowsALineOfTheGreetingFileOnOneDrawInThree) {
  const GreetingCase& c = GetParam();
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  // Besides arming T10 this clears the log header, so the log checked below holds the greeting or
  // nothing.
  f.N2Click();
  random.Expect(1, 3, c.r);
  if (c.r == 1) random.Expect(0, 2, c.index);
  const int seeds = random.Seeds();
  const int sounds = backend.SoundStarts(kCpuSound);
  Advance(1);
  EXPECT_EQ(random.Pending(), 0u);
  // One reseeding covers both the 1-in-3 draw and the choice of the line.
  EXPECT_EQ(random.Seeds(), seeds + 1);
  EXPECT_FALSE(f.T10.Enabled());
  EXPECT_EQ(ViewLines(), c.view);
  if (c.view.empty()) {
    EXPECT_TRUE(LogLines().empty());
    EXPECT_EQ(backend.SoundStarts(kCpuSound), sounds);
  } else {
    EXPECT_EQ(LogLines(), std::vector<std::string>{"[12:34:56] CPU:     " + c.view[0]});
    EXPECT_EQ(backend.SoundStarts(kCpuSound), sounds + 1);
    ExpectProgramStyle(0);
  }
  // T10 goes off after either outcome. Left on, it would draw again at its next firing until a
  // greeting came.
  Advance(100);
  EXPECT_EQ(ViewLines(), c.view);
}

INSTANTIATE_TEST_SUITE_P(Draws, GreetingTest,
                         ::testing::Values(GreetingCase{"First", 1, 0, {"Здравствуй! Поговорим?"}},
                                           GreetingCase{"Middle", 1, 1, {"Привет, я Zorvtalk."}},
                                           GreetingCase{"Last", 1, 2, {"Рад тебя видеть."}},
                                           GreetingCase{"Two", 2, 0, {}}, GreetingCase{"Three", 3, 0, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemarksTest, GreetingDueTogetherWithAShakeWaitsForItsEnd) {
  SetConfigRow(3, "Sound effect=Yes");
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  // The start-up shake is over by now, so the one that follows is due to N2Click alone.
  ASSERT_FALSE(f.T7.Enabled());
  f.N2Click();
  // Which of the two due timers fires first is the platform's affair: here the greeting comes first.
  const std::size_t draws = random.Draws().size();
  // Calling the handler by hand while T7 is still on fixes the order that the timers leave open.
  // It must return before seeding or drawing.
  f.T10Timer();
  EXPECT_EQ(random.Draws().size(), draws) << "nothing drawn while the shake is still to come";
  EXPECT_TRUE(f.T10.Enabled());
  // The shake (125 moves), then the greeting it arms once more.
  random.Expect(1, 250, 125);
  // Each of the 125 moves takes two draws, hence 250 of them before those of the greeting.
  for (int i = 0; i < 250; ++i) random.Expect(1, 105, 100);
  random.Expect(1, 3, 1);
  random.Expect(0, 2, 0);
  Advance(5);
  EXPECT_EQ(random.Pending(), 0u);
  EXPECT_EQ(ViewLines(), std::vector<std::string>{"Здравствуй! Поговорим?"});
  // Exactly one greeting in the log: the early call added nothing, and the end of the shake did
  // not bring a second one.
  EXPECT_EQ(LogLines(), std::vector<std::string>{"[12:34:56] CPU:     Здравствуй! Поговорим?"});
}

TEST_F(RemarksTest, EmptyGreetingFileGivesAnEmptyGreeting) {
  WritePlain("Base\\Begin.dat", {});
  ASSERT_EQ(StartAndSettle(), 0);
  form1().N2Click();
  random.Expect(1, 3, 1);
  // No lines give the range 0..-1. Index 0 is then past the end and reads as empty, yet a line is
  // still added to the view and, with its prefix, to the log.
  random.Expect(0, -1, 0);
  Advance(1);
  EXPECT_EQ(ViewLines(), std::vector<std::string>{""});
  EXPECT_EQ(LogLines(), std::vector<std::string>{"[12:34:56] CPU:     "});
}

TEST_F(RemarksTest, UnreadableGreetingFileLeavesTheGreetingArmed) {
  RemoveFile("Base\\Begin.dat");
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  const std::size_t boxes = ErrorBoxes().size();
  f.N2Click();
  // Three firings, one per millisecond. The first two draw 1 and fail on loading, before any line
  // is drawn or T10 is switched off. The third draws 2, needs no file and so ends the greeting,
  // which leaves two boxes in all.
  random.Expect(1, 3, 1);
  random.Expect(1, 3, 1);
  random.Expect(1, 3, 2);
  Advance(1);
  EXPECT_TRUE(f.T10.Enabled());
  Advance(1);
  EXPECT_TRUE(f.T10.Enabled());
  Advance(1);
  EXPECT_FALSE(f.T10.Enabled());
  EXPECT_EQ(ErrorBoxes().size(), boxes + 2);
  EXPECT_EQ(ErrorBoxes().back(), "Cannot open file Base\\Begin.dat.");
  EXPECT_EQ(random.Pending(), 0u);
}

}  // namespace
}  // namespace conversation::testing
