/*
 * Drives the application object through the headless backend and checks errors thrown by handlers,
 * the start and its exit code, key input, and the closing and activation of forms. A test creates
 * forms through the application, starts or runs it, then plays the user with calls such as
 * TypeText, ClickControl and RequestClose. The headless loop returns at once, so results are read
 * right after Run. Timers tick as Advance moves the clock, and an action queued for an error box
 * runs while the box is open.
 */
#include "forms/application.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "forms/button.h"
#include "forms/edit.h"
#include "forms/headless_test_fixture.h"
#include "forms/timer.h"
#include "textfiles/exception.h"
#include "textfiles/text.h"

namespace forms {
namespace {

using namespace forms::literals;

// The last character decides: a code above the full stop (0x2E) gets one added. Parenthesis
// (0x29), quote (0x27), comma (0x2C) and minus (0x2D) lie below it; slash (0x2F), digit 0 (0x30)
// and colon (0x3A) lie above. The Cyrillic text ends in 0xE0, negative as a signed char, so the
// comparison has to be unsigned. An empty message stays empty.
TEST(ErrorBoxTextTest, AddsAFullStopAfterACharacterThatSortsAfterIt) {
  struct Case {
    std::string message;
    std::string shown;
  } cases[] = {
      {"Cannot open file Base\\W1.Dat", "Cannot open file Base\\W1.Dat."},
      {"List index out of bounds (5)", "List index out of bounds (5)"},
      {"'' is not a valid integer value", "'' is not a valid integer value."},
      {"Ends in a quote'", "Ends in a quote'"},
      {"Already ended.", "Already ended."},
      {"Ends in a comma,", "Ends in a comma,"},
      {"Ends in a minus-", "Ends in a minus-"},
      {"Ends in a slash/", "Ends in a slash/."},
      {"Ends in a digit 0", "Ends in a digit 0."},
      {"Ends in a colon:", "Ends in a colon:."},
      {"Нет файла"_cp1251, "Нет файла."_cp1251},
      {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorBoxText(c.message), c.shown) << c.message;
}

// The create handler records a step and then throws, so creating this form through the application
// already shows an error box before a test's own part begins.
class ErrorForm : public Form {
 public:
  explicit ErrorForm(Application& app) : Form(app) {
    OnCreate = [this] {
      created_steps.push_back(1);
      throw EFOpenError("Config.ini");
    };
    Input.SetBounds(3, 5, 422, 21);
  }
  std::vector<int> created_steps;
  Edit Input{this};
  Timer T1{this};
};

class SecondForm : public Form {
 public:
  explicit SecondForm(Application& app) : Form(app) {
    OnCreate = [this] { created = true; };
  }
  bool created = false;
};

using ApplicationTest = testing::HeadlessTest;

// The name is set before a second Application is built, since the fixture's own exists by then. A
// plain std::runtime_error reaches the same box as the library's exceptions.
TEST_F(ApplicationTest, ErrorBoxIsTitledWithTheProgramName) {
  backend.SetProgramName("Zorvtalk");
  Application zorvtalk(backend);
  EXPECT_EQ(zorvtalk.Title(), "Zorvtalk");
  zorvtalk.RunHandler([] { throw std::runtime_error("boom"); });
  ASSERT_EQ(backend.ErrorBoxes().size(), 1u);
  EXPECT_EQ(backend.ErrorBoxes()[0].title, "Zorvtalk");
  EXPECT_EQ(backend.ErrorBoxes()[0].text, "boom.");
}

// CreateForm deals with the create handler's error and still returns the form, so the second form
// is created too and the exit code stays 0.
TEST_F(ApplicationTest, ErrorInACreateHandlerIsShownAndTheStartGoesOn) {
  const int code = app.Start([&] {
    auto& first = app.CreateForm<ErrorForm>();
    EXPECT_EQ(first.created_steps, std::vector<int>{1});
    EXPECT_TRUE(app.CreateForm<SecondForm>().created);
  });
  EXPECT_EQ(code, 0);
  ASSERT_EQ(backend.ErrorBoxes().size(), 1u);
  EXPECT_EQ(backend.ErrorBoxes()[0].text, "Cannot open file Config.ini.");
  ASSERT_NE(app.MainForm(), nullptr);
  EXPECT_TRUE(app.MainForm()->Visible());
  EXPECT_TRUE(app.Running());
}

// No tick arrives before Start returns, although the timer has its interval and handler by then.
// Afterwards Advance(5) at an interval of 1 gives five ticks.
TEST_F(ApplicationTest, TimersDoNotRunWhileAStartErrorBoxIsShown) {
  int ticks = 0;
  backend.QueueErrorBoxAction([&] { backend.Advance(100); });
  app.Start([&] {
    auto& form = app.CreateForm<ErrorForm>();
    form.T1.SetInterval(1);
    form.T1.OnTimer = [&] { ++ticks; };
    // The box appears while the windows are still being built: a second one shows the rule.
    app.RunHandler([] { throw Exception("late"); });
  });
  EXPECT_EQ(ticks, 0);
  backend.Advance(5);
  EXPECT_EQ(ticks, 5);
}

// Unlike during the start, a box shown after Run leaves timers going: 100 ms at an interval of 10
// give ten ticks.
TEST_F(ApplicationTest, ModalErrorBoxLetsTimersFire) {
  auto& form = app.CreateForm<SecondForm>();
  Timer timer(&form);
  timer.SetInterval(10);
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  app.Run();
  backend.QueueErrorBoxAction([&] { backend.Advance(100); });
  app.RunHandler([] { throw Exception("shown"); });
  EXPECT_EQ(ticks, 10);
  EXPECT_EQ(backend.Now(), 100);
}

TEST_F(ApplicationTest, AFailedHandlerKeepsWhatRanBeforeTheThrow) {
  auto& form = app.CreateForm<SecondForm>();
  Button button(&form);
  std::vector<std::string> done;
  button.OnClick = [&] {
    done.push_back("first step");
    throw EListError(2);
    done.push_back("never");
  };
  app.Run();
  // True although the handler threw: the result tells that the click was delivered, not that the
  // handler finished.
  EXPECT_TRUE(app.ClickControl(button));
  EXPECT_EQ(done, std::vector<std::string>{"first step"});
  ASSERT_EQ(backend.ErrorBoxes().size(), 1u);
  EXPECT_EQ(backend.ErrorBoxes()[0].text, "List index out of bounds (2)");
  // The loop goes on: the next click is handled.
  button.OnClick = [&] { done.push_back("second click"); };
  EXPECT_TRUE(app.ClickControl(button));
  EXPECT_EQ(done.back(), "second click");
}

// The throw comes from the start function itself, not from a form's handler, so it ends the start
// before the loop has run.
TEST_F(ApplicationTest, AnErrorEscapingTheStartEndsWithExitCodeOne) {
  const int code = app.Start([] { throw Exception("Sound\\Close.wav: cannot be played."); });
  EXPECT_EQ(code, 1);
  ASSERT_EQ(backend.ErrorBoxes().size(), 1u);
  EXPECT_EQ(backend.LoopRuns(), 0);
}

TEST_F(ApplicationTest, MessageHookSeesKeyDownsBeforeTheControl) {
  auto& form = app.CreateForm<ErrorForm>();
  app.Run();
  form.Input.SetFocus();
  std::vector<std::pair<std::uint32_t, int>> seen;
  std::string text_at_hook;
  app.OnMessage = [&](const Message& message, bool&) {
    seen.emplace_back(message.message, message.key);
    // Each WM_KEYDOWN overwrites the text, so F5 is the last to set it; Alt+X and F10 arrive as
    // WM_SYSKEYDOWN and leave it alone.
    if (message.message == WM_KEYDOWN) text_at_hook = form.Input.Text();
  };
  app.TypeText("a");
  app.PressKey(VK_F5);
  app.PressKey('X', ssAlt);
  app.PressKey(VK_F10);  // the menu key is a system key, like those with Alt
  EXPECT_EQ(seen, (std::vector<std::pair<std::uint32_t, int>>{{WM_KEYDOWN, 'A'},
                                                              {WM_CHAR, 'a'},
                                                              {WM_KEYUP, 'A'},
                                                              {WM_KEYDOWN, VK_F5},
                                                              {WM_KEYUP, VK_F5},
                                                              {WM_SYSKEYDOWN, 'X'},
                                                              {WM_SYSKEYUP, 'X'},
                                                              {WM_SYSKEYDOWN, VK_F10},
                                                              {WM_SYSKEYUP, VK_F10}}));
  EXPECT_EQ(text_at_hook, "a");  // the last key-down came after the typing
  EXPECT_EQ(form.Input.Text(), "a");
}

TEST_F(ApplicationTest, HandledKeyDownTypesNothing) {
  auto& form = app.CreateForm<ErrorForm>();
  app.Run();
  form.Input.SetFocus();
  // Key messages carry the capital 'B', the character message 'b'. The hook thus handles the
  // key-down, and that keeps the character from being typed.
  app.OnMessage = [&](const Message& message, bool& handled) { handled = message.key == 'B'; };
  app.TypeText("abc");
  EXPECT_EQ(form.Input.Text(), "ac");
}

TEST_F(ApplicationTest, ClosingTheMainFormEndsTheRun) {
  auto& form = app.CreateForm<SecondForm>();
  auto& other = app.CreateForm<SecondForm>();
  app.Run();
  other.Show();
  // The first form created is the main form; closing another one just hides it.
  other.Close();
  EXPECT_FALSE(other.Visible());
  EXPECT_FALSE(app.Terminated());
  form.Close();
  EXPECT_TRUE(app.Terminated());
  EXPECT_TRUE(backend.QuitRequested());
}

TEST_F(ApplicationTest, WindowSystemCloseRunsTheFormsCloseHandler) {
  // Takes the place of the main form, so that closing the dialog created next does not end the
  // run.
  app.CreateForm<SecondForm>();
  auto& dialog = app.CreateForm<SecondForm>();
  int cancels = 0;
  dialog.OnClose = [&](CloseAction&) {
    ++cancels;
    dialog.Hide();
  };
  app.Run();
  dialog.Show();
  EXPECT_TRUE(app.RequestClose(dialog));
  EXPECT_EQ(cancels, 1);
  EXPECT_FALSE(dialog.Visible());
  EXPECT_FALSE(app.Terminated());
}

TEST_F(ApplicationTest, DisabledFormTakesNoCloseRequestNorClicks) {
  auto& form = app.CreateForm<ErrorForm>();
  Button button(&form);
  int clicks = 0;
  button.OnClick = [&] { ++clicks; };
  app.Run();
  form.SetEnabled(false);
  EXPECT_FALSE(app.RequestClose(form));
  // The button itself is still enabled; its disabled form is what refuses the click.
  EXPECT_FALSE(app.ClickControl(button));
  EXPECT_FALSE(app.Terminated());
  button.Click();  // code clicks whatever the state
  EXPECT_EQ(clicks, 1);
}

TEST_F(ApplicationTest, HidingAnAuxiliaryWindowActivatesTheMainWindowAgain) {
  auto& main_form = app.CreateForm<SecondForm>();
  auto& aux = app.CreateForm<SecondForm>();
  app.Run();
  EXPECT_EQ(app.ActiveForm(), &main_form);
  main_form.SetEnabled(false);
  aux.Show();
  EXPECT_EQ(app.ActiveForm(), &aux);
  main_form.SetEnabled(true);
  aux.Hide();
  EXPECT_EQ(app.ActiveForm(), &main_form);
}

TEST_F(ApplicationTest, NoInputReachesTheFormsWhileAModalDialogIsOpen) {
  auto& form = app.CreateForm<ErrorForm>();
  app.Run();
  form.Input.SetFocus();
  int hook_calls = 0;
  app.OnMessage = [&](const Message&, bool&) { ++hook_calls; };
  backend.QueueErrorBoxAction([&] { app.TypeText("x"); });
  app.RunHandler([] { throw Exception("modal"); });
  // The key reaches neither the edit nor the hook, so input is stopped ahead of both.
  EXPECT_EQ(form.Input.Text(), "");
  EXPECT_EQ(hook_calls, 0);
}

}  // namespace
}  // namespace forms
