/*
 * Pins down when timers tick, using the headless backend's virtual clock, which the tests move
 * with Advance. The fixture builds a form with three timers and switches them off, then each test
 * sets handlers and intervals and compares the ticks it collected with exact times. Tests that
 * expect ticks call Run first, because handlers wait for the message loop. The later tests cover
 * handlers that switch their timer off, advance the clock themselves or throw.
 */
#include "forms/timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/headless_test_fixture.h"
#include "textfiles/exception.h"

namespace forms {
namespace {

class TimerForm : public Form {
 public:
  explicit TimerForm(Application& app) : Form(app) {}
  // Members are built in declaration order, which gives A the lowest sequence number and C the
  // highest.
  Timer A{this};
  Timer B{this};
  Timer C{this};
};

class TimerTest : public testing::HeadlessTest {
 protected:
  void SetUp() override {
    form = &app.CreateForm<TimerForm>();
    // A new timer is already enabled with 1000 ms, so without this the unused ones could tick
    // during a long Advance.
    for (Timer* t : {&form->A, &form->B, &form->C}) t->SetEnabled(false);
  }
  // Records "name@time" for every tick of the timer.
  void Record(Timer& timer, const std::string& name) {
    // The name is captured by copy because the handler outlives this call.
    timer.OnTimer = [this, name] { ticks.push_back(name + "@" + std::to_string(backend.Now())); };
  }
  TimerForm* form = nullptr;
  std::vector<std::string> ticks;
};

TEST_F(TimerTest, NoHandlerRunsBeforeTheLoop) {
  Record(form->A, "A");
  form->A.SetInterval(10);
  form->A.SetEnabled(true);
  backend.Advance(100);
  EXPECT_TRUE(ticks.empty());
  app.Run();
  backend.Advance(10);
  // The 100 ms before Run move the clock but leave no tick behind; the first comes 10 ms after the
  // loop starts.
  EXPECT_EQ(ticks, (std::vector<std::string>{"A@110"}));
}

TEST_F(TimerTest, SwitchingOnWhileOnKeepsThePeriod) {
  app.Run();
  Record(form->A, "A");
  form->A.SetInterval(100);
  form->A.SetEnabled(true);
  backend.Advance(60);
  // At 60 the period has 40 ms left, and this call must not touch it; a restart would move the
  // tick to 160.
  form->A.SetEnabled(true);
  backend.Advance(40);
  EXPECT_EQ(ticks, (std::vector<std::string>{"A@100"}));
}

TEST_F(TimerTest, SwitchingOnFromOffStartsAFullPeriod) {
  app.Run();
  Record(form->A, "A");
  form->A.SetInterval(100);
  form->A.SetEnabled(true);
  backend.Advance(30);
  form->A.SetEnabled(false);
  backend.Advance(20);
  // Switched on again at 50, so full periods end at 150 and 250; the clock stops at 300, before
  // the next one.
  form->A.SetEnabled(true);
  backend.Advance(250);
  EXPECT_EQ(ticks, (std::vector<std::string>{"A@150", "A@250"}));
}

TEST_F(TimerTest, IntervalChangeRestartsTheSameIntervalDoesNot) {
  app.Run();
  Record(form->A, "A");
  form->A.SetInterval(100);
  form->A.SetEnabled(true);
  backend.Advance(50);
  // Set at 50 to the value it already has, so the tick still comes at 100 and not at 150.
  form->A.SetInterval(100);
  backend.Advance(50);
  form->A.SetInterval(30);  // at 100, after the tick
  backend.Advance(30);
  EXPECT_EQ(ticks, (std::vector<std::string>{"A@100", "A@130"}));
}

TEST_F(TimerTest, DueTimersFireByDueTimeThenCreationOrder) {
  app.Run();
  Record(form->A, "A");
  Record(form->B, "B");
  Record(form->C, "C");
  // Switched on in reverse order: creation order, not switching order, breaks ties.
  form->C.SetInterval(10);
  form->C.SetEnabled(true);
  form->B.SetInterval(5);
  form->B.SetEnabled(true);
  form->A.SetInterval(10);
  form->A.SetEnabled(true);
  backend.Advance(10);
  EXPECT_EQ(ticks, (std::vector<std::string>{"B@5", "A@10", "B@10", "C@10"}));
}

TEST_F(TimerTest, OneMillisecondFiresEveryMillisecond) {
  app.Run();
  int count = 0;
  form->A.OnTimer = [&] { ++count; };
  form->A.SetInterval(1);
  form->A.SetEnabled(true);
  backend.Advance(1000);
  EXPECT_EQ(count, 1000);
}

TEST_F(TimerTest, HandlerThatSwitchesItselfOffRunsOnce) {
  app.Run();
  int count = 0;
  form->A.OnTimer = [&] {
    ++count;
    // This runs inside the timer's own tick, so the backend must accept a stop for the timer it is
    // firing.
    form->A.SetEnabled(false);
  };
  form->A.SetInterval(1);
  form->A.SetEnabled(true);
  backend.Advance(50);
  EXPECT_EQ(count, 1);
}

TEST_F(TimerTest, ZeroIntervalNeverTicks) {
  app.Run();
  Record(form->A, "A");
  form->A.SetInterval(0);
  form->A.SetEnabled(true);
  backend.Advance(100);
  EXPECT_TRUE(ticks.empty());
  // Enabled is still true here, but Restart starts nothing in the backend for an interval of 0.
  EXPECT_FALSE(backend.TimerRunning(form->A));
}

TEST_F(TimerTest, NestedLoopLetsOtherTimersFireButNeverTheSameOne) {
  app.Run();
  int depth = 0;
  int max_depth = 0;
  std::vector<std::string> log;
  form->A.SetInterval(10);
  form->B.SetInterval(10);
  form->A.OnTimer = [&] {
    log.push_back("A begin@" + std::to_string(backend.Now()));
    ++depth;
    // A modal loop inside the handler: 35 ms pass.
    backend.Advance(35);
    --depth;
    log.push_back("A end@" + std::to_string(backend.Now()));
  };
  form->B.OnTimer = [&] {
    max_depth = std::max(max_depth, depth);
    log.push_back("B@" + std::to_string(backend.Now()));
  };
  form->A.SetEnabled(true);
  form->B.SetEnabled(true);
  backend.Advance(10);
  // A was created first, so it begins before B at 10. B's tick due at 10 then runs inside A's
  // handler, followed by those at 20, 30 and 40, while A does not enter again although its
  // interval passes three times.
  EXPECT_EQ(log, (std::vector<std::string>{"A begin@10", "B@10", "B@20", "B@30", "B@40", "A end@45"}));
  EXPECT_EQ(max_depth, 1);
}

TEST_F(TimerTest, AFailingHandlerIsReportedAndTheTimerGoesOn) {
  app.Run();
  int count = 0;
  int before_throw = 0;
  form->A.SetInterval(10);
  form->A.OnTimer = [&] {
    ++count;
    ++before_throw;
    // Only the first of the three runs throws, so one error box is expected while the ticks at 20
    // and 30 still arrive.
    if (count == 1) throw EFOpenError("Base\\W1.Dat");
  };
  form->A.SetEnabled(true);
  backend.Advance(30);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(before_throw, 3);
  ASSERT_EQ(backend.ErrorBoxes().size(), 1u);
  EXPECT_EQ(backend.ErrorBoxes()[0].text, "Cannot open file Base\\W1.Dat.");
}

TEST_F(TimerTest, ErrorBoxOfATimerDoesNotLetThatTimerFireAgain) {
  app.Run();
  int count = 0;
  form->A.SetInterval(1);
  form->A.OnTimer = [&] {
    ++count;
    throw Exception("failed");
  };
  int b_ticks = 0;
  form->B.SetInterval(1);
  form->B.OnTimer = [&] { ++b_ticks; };
  // While the first box is open, 10 ms pass.
  backend.QueueErrorBoxAction([&] { backend.Advance(10); });
  form->A.SetEnabled(true);
  form->B.SetEnabled(true);
  backend.Advance(1);
  // A throws on every run, so a second run during the 10 ms of the open box would raise both this
  // count and the number of boxes.
  EXPECT_EQ(count, 1);
  EXPECT_EQ(backend.ErrorBoxes().size(), 1u);
  EXPECT_GE(b_ticks, 10);
}

TEST_F(TimerTest, TimersStopWhenTheProgramEnds) {
  app.Run();
  Record(form->A, "A");
  form->A.SetInterval(10);
  form->A.SetEnabled(true);
  backend.Advance(10);
  // Closed at 10; had the timer gone on, the next 100 ms would have added ten ticks.
  form->Close();  // the main form
  backend.Advance(100);
  EXPECT_EQ(ticks, (std::vector<std::string>{"A@10"}));
  EXPECT_TRUE(app.Terminated());
}

}  // namespace
}  // namespace forms
