// Zorvtalk's start: the windows in their order, no timer before the loop, the stop on a sound file that
// cannot be opened, and the ways a run ends.
#include "conversation/zorvtalk_program.h"

#include <gtest/gtest.h>

#include <map>

#include "conversation/zorvtalk_test_fixture.h"

namespace conversation::testing {
namespace {

class ProgramStartTest : public ZorvtalkTest {
 protected:
  // Wraps every timer handler of the main window and the keyboard so that each firing is counted.
  void CountTimerFirings() {
    TForm1& f = form1();
    forms::Timer* timers[] = {&f.T1, &f.T2, &f.T3, &f.T4,  &f.T5,  &f.T6,
                              &f.T7, &f.T8, &f.T9, &f.T10, &f.T11, &f.T12};
    for (forms::Timer* timer : timers) Count(*timer);
    if (f.Form4 != nullptr) Count(f.Form4->T1);
  }
  int Firings() const {
    int total = 0;
    for (const auto& [timer, count] : firings_) total += count;
    return total;
  }
  int Firings(const forms::Timer& timer) const {
    const auto it = firings_.find(&timer);
    return it == firings_.end() ? 0 : it->second;
  }

 private:
  void Count(forms::Timer& timer) {
    auto handler = timer.OnTimer;
    timer.OnTimer = [this, &timer, handler] {
      ++firings_[&timer];
      if (handler) handler();
    };
  }
  std::map<const forms::Timer*, int> firings_;
};

TEST_F(ProgramStartTest, BuildsTheFourWindowsInOrderTheAuxiliaryOnesHidden) {
  ASSERT_EQ(StartProgram(), 0);
  const auto forms = app->Forms();
  ASSERT_EQ(forms.size(), 4u);
  EXPECT_NE(dynamic_cast<TForm1*>(forms[0]), nullptr);
  EXPECT_NE(dynamic_cast<TForm2*>(forms[1]), nullptr);
  EXPECT_NE(dynamic_cast<TForm3*>(forms[2]), nullptr);
  EXPECT_NE(dynamic_cast<TForm4*>(forms[3]), nullptr);
  EXPECT_EQ(app->MainForm(), forms[0]);
  EXPECT_EQ(form1().Form2, forms[1]);
  EXPECT_EQ(form1().Form3, forms[2]);
  EXPECT_EQ(form1().Form4, forms[3]);
  EXPECT_TRUE(form1().Visible());
  EXPECT_TRUE(form1().Active());
  EXPECT_TRUE(form1().Enabled());
  for (std::size_t i = 1; i < 4; ++i) EXPECT_FALSE(forms[i]->Visible()) << i;
  EXPECT_TRUE(app->Running());
  EXPECT_EQ(backend.LoopRuns(), 1);
  EXPECT_TRUE(ErrorBoxes().empty());
  // The keyboard was created with lower case and its timer running.
  EXPECT_EQ(form4().CapsFlag, 0);
  EXPECT_TRUE(backend.TimerRunning(form4().T1));
  // The about box's picture was loaded as it was built.
  EXPECT_FALSE(form3().Inform.Picture().Empty());
}

TEST_F(ProgramStartTest, NoTimerHandlerRunsBeforeTheLoop) {
  WriteConfig();
  // The windows as the start builds them, but the loop not yet started.
  TForm1& f = CreateZorvtalkWindows(*app, Services{random, clock});
  CountTimerFirings();
  Advance(3000);
  EXPECT_EQ(Firings(), 0);
  EXPECT_FALSE(f.Visible());
  app->Run();
  EXPECT_TRUE(f.Visible());
  Advance(1);
  // The 1 ms timers due from the start fire at the first pass.
  for (const forms::Timer* timer : {&f.T1, &f.T3, &f.T5, &f.T7, &f.T10, &f.T11, &f.T12, &f.Form4->T1}) {
    EXPECT_EQ(Firings(*timer), 1);
  }
  for (const forms::Timer* timer : {&f.T4, &f.T6, &f.T9}) EXPECT_EQ(Firings(*timer), 0);
}

TEST_F(ProgramStartTest, FirstIdleState) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  EXPECT_TRUE(f.Input.Focused());
  EXPECT_EQ(InputText(), "");
  EXPECT_EQ(Panel(2), "Режим Cpu\\User");
  EXPECT_EQ(f.Mode(), DialogueMode::kCpuUser);
  EXPECT_TRUE(f.N13.Checked());
  EXPECT_TRUE(f.N15.Checked());
  EXPECT_FALSE(f.N24.Checked());
  EXPECT_EQ(f.Engine().ConversationDepth(), 0);
  EXPECT_EQ(f.Engine().LastReply(), "");
  // "Сказать", "E/R" and Enter wait for text; with an empty view (no greeting drawn) "<" and Ctrl+Z too;
  // F5 is off.
  EXPECT_FALSE(f.Speak.Enabled());
  EXPECT_FALSE(f.EnRus.Enabled());
  EXPECT_FALSE(f.Talk.Enabled());
  EXPECT_TRUE(ViewLines().empty());
  EXPECT_FALSE(f.Cancel.Enabled());
  EXPECT_FALSE(f.N3.Enabled());
  EXPECT_FALSE(f.N23.Enabled());
  EXPECT_TRUE(Panel(0) == "Загрузка окончена" || Panel(0) == "[NONE]") << Panel(0);
  EXPECT_FALSE(Panel(1).empty());
  // The log holds its header.
  ASSERT_EQ(LogLines().size(), 4u);
  EXPECT_EQ(LogLines()[1], std::string(80, '-'));
  // The one-shot timers have run.
  for (const forms::Timer* timer : {&f.T3, &f.T10, &f.T12}) EXPECT_FALSE(timer->Enabled());
  EXPECT_TRUE(ErrorBoxes().empty());
}

// With and without the start-up shake: both empty the view, the header at start and the shake at its end.
class StartGreetingTest : public ProgramStartTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StartGreetingTest, AGreetingDrawnAtStartIsShownAndLoggedAfterTheHeader) {
  const bool shake = GetParam();
  SetConfigRow(3, shake ? "Sound effect=Yes" : "Sound effect=No");
  if (shake) {
    // The shake's draws: 125 moves of two coordinates each.
    random.Expect(1, 250, 125);
    for (int i = 0; i < 250; ++i) random.Expect(1, 105, 100);
  }
  random.Expect(1, 3, 1);
  random.Expect(0, 2, 0);
  ASSERT_EQ(StartProgram(), 0);
  Advance(10);
  EXPECT_EQ(random.Pending(), 0u);
  const std::string greeting = "Здравствуй! Поговорим?";
  EXPECT_EQ(ViewLines(), std::vector<std::string>{greeting});
  const auto log = LogLines();
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[1], std::string(80, '-'));
  EXPECT_EQ(log[4], "[12:34:56] CPU:     " + greeting);
  EXPECT_TRUE(form1().Cancel.Enabled()) << "the view holds a line";
  Advance(2000);
  EXPECT_EQ(ViewLines(), std::vector<std::string>{greeting}) << "one draw only";
  EXPECT_EQ(LogLines().size(), 5u);
}

INSTANTIATE_TEST_SUITE_P(Shake, StartGreetingTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "On" : "Off"); });

TEST_F(ProgramStartTest, WithoutASettingsFileTheTimedStartRunsNormally) {
  WriteNoConfig();
  ASSERT_EQ(StartProgram(), 0);
  ASSERT_EQ(ErrorBoxes().size(), 1u);
  Advance(1500);
  TForm1& f = form1();
  // Banner, shake (row 3 reads as empty: on), greeting and statistics have run, and no further box.
  EXPECT_FALSE(Panel(1).empty());
  EXPECT_FALSE(f.T3.Enabled());
  EXPECT_FALSE(f.T7.Enabled());
  EXPECT_FALSE(f.T10.Enabled());
  EXPECT_FALSE(f.T8.Enabled());
  EXPECT_NE(U(f.N18.Caption()).find(" ["), std::string::npos) << U(f.N18.Caption());
  EXPECT_GE(backend.SoundStarts("Sound\\Button1.wav"), 1);
  EXPECT_EQ(ErrorBoxes().size(), 1u) << ErrorBoxes().back();
  // Centred again after the shake, in the design colours.
  EXPECT_EQ(f.Left(), (1280 - f.Width()) / 2);
  EXPECT_EQ(f.Color(), 12632256);
}

TEST_F(ProgramStartTest, MissingSettingsFileTimersWaitForTheBoxAndTheStartGoesOn) {
  WriteNoConfig();
  int firings_while_box_open = -1;
  backend.QueueErrorBoxAction([&] {
    CountTimerFirings();
    Advance(200);
    firings_while_box_open = Firings();
  });
  ASSERT_EQ(StartProgram(), 0);
  EXPECT_EQ(firings_while_box_open, 0);
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{"Cannot open file Config.ini."});
  // The start went on with the other windows and the loop.
  EXPECT_EQ(app->Forms().size(), 4u);
  EXPECT_TRUE(form1().Visible());
  Advance(1);
  EXPECT_GT(Firings(form1().T3), 0);
}

struct SoundCase {
  const char* file;
};

class MissingSoundTest : public ProgramStartTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(MissingSoundTest, StopsTheStartWithExitCodeOneBeforeTheSettingsAreRead) {
  RemoveFile(GetParam().file);
  // Without a settings file a read would show a second box.
  WriteNoConfig();
  EXPECT_EQ(StartProgram(), 1);
  const auto boxes = ErrorBoxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].find(GetParam().file), 0u) << boxes[0];
  EXPECT_NE(boxes[0].find("Cannot find the specified file"), std::string::npos) << boxes[0];
  EXPECT_EQ(backend.ErrorBoxes()[0].title, "Zorvtalk");
  // No window was kept or shown and the loop never ran.
  EXPECT_TRUE(app->Forms().empty());
  EXPECT_TRUE(backend.AttachedForms().empty());
  EXPECT_EQ(backend.LoopRuns(), 0);
  EXPECT_FALSE(app->Running());
  EXPECT_FALSE(FileExists("Config.ini"));
  Advance(2000);
  EXPECT_EQ(ErrorBoxes().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Sounds, MissingSoundTest,
                         ::testing::Values(SoundCase{"Sound\\KeyBoard.wav"}, SoundCase{"Sound\\Button3.wav"},
                                           SoundCase{"Sound\\Button2.wav"}, SoundCase{"Sound\\Button1.wav"},
                                           SoundCase{"Sound\\CpuSound.wav"}, SoundCase{"Sound\\Close.wav"}));

TEST_F(ProgramStartTest, ASoundFileThatIsNoWaveFileStopsTheStart) {
  WriteBytes("Sound\\Close.wav", "not a wave file");
  EXPECT_EQ(StartProgram(), 1);
  ASSERT_EQ(ErrorBoxes().size(), 1u);
  EXPECT_EQ(ErrorBoxes()[0].find("Sound\\Close.wav: "), 0u) << ErrorBoxes()[0];
}

TEST_F(ProgramStartTest, MissingPictureIsReportedAndTheStartGoesOn) {
  RemoveFile("Images\\Foto.bmp");
  ASSERT_EQ(StartProgram(), 0);
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{"Cannot open file Images\\Foto.bmp."});
  EXPECT_EQ(app->Forms().size(), 4u);
  EXPECT_TRUE(form3().Inform.Picture().Empty());
  EXPECT_TRUE(form1().Visible());
}

TEST_F(ProgramStartTest, TheCloseBoxEndsTheRunAndWritesNoFile) {
  WriteBytes("Base\\Log.Bralto", "earlier runs\r\n");
  const std::string words = FileBytes("Base\\Words.Dat");
  ASSERT_EQ(StartAndSettle(), 0);
  Type("погода");
  Advance(1);
  PressEnter();
  ASSERT_EQ(ViewLines().back(), "Солнечно.");
  EXPECT_TRUE(CloseByWindowSystem(form1()));
  EXPECT_TRUE(app->Terminated());
  EXPECT_TRUE(backend.QuitRequested());
  EXPECT_EQ(FileBytes("Base\\Log.Bralto"), "earlier runs\r\n");
  EXPECT_EQ(FileBytes("Base\\Words.Dat"), words);
  // Nothing runs after the end.
  const auto log = LogLines();
  Advance(5000);
  EXPECT_EQ(LogLines(), log);
}

TEST_F(ProgramStartTest, TheCloseBoxCreatesNoLogFile) {
  ASSERT_EQ(StartAndSettle(), 0);
  EXPECT_TRUE(CloseByWindowSystem(form1()));
  EXPECT_FALSE(FileExists("Base\\Log.Bralto"));
}

}  // namespace
}  // namespace conversation::testing
