// The application object: it creates the program's forms in order and owns them for the whole run, runs
// the message loop until the main form (the first created) closes, and stands around every handler the
// loop dispatches (timers, key messages, clicks, menu items, close requests) with the application-wide
// error handler: a forms::Exception or std::exception ends that handler, an error box titled with the
// application's title shows its message, and the loop goes on. It also holds the application-wide message
// hook, which sees every key message before it is dispatched.
//
// Keys travel: message hook (OnMessage) -> shortcuts of the active form's main menu -> the focused
// control (its OnKeyDown, then Enter/Escape/Tab for the form when the control does not use them, then the
// control's own editing keys). A program starts like this:
//
//   forms::Application app(backend);
//   return app.Start([&] {
//     auto& form1 = app.CreateForm<TForm1>();
//     app.CreateForm<TForm4>(form1);
//   });
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "forms/form.h"
#include "forms/keys.h"

namespace forms {

class Backend;
class Control;
class MenuItem;
class Timer;

// A message as the message hook sees it.
struct Message {
  std::uint32_t message = 0;  // WM_KEYDOWN, WM_SYSKEYDOWN, WM_KEYUP, WM_SYSKEYUP, WM_CHAR
  int key = 0;                // the virtual key; for WM_CHAR the character's byte (0..255)
  ShiftState shift;           // the modifiers held
  Form* form = nullptr;       // the window the message goes to (the active form), may be null
};

// The error box's text for an error message: a final "." is added when the message ends in a character
// that sorts after "." (byte order), so "Cannot open file Base\W1.Dat" gets one and "List index out of
// bounds (5)" none.
std::string ErrorBoxText(std::string_view message);

class Application {
 public:
  // The backend must outlive the application object.
  explicit Application(Backend& backend);
  // Destroys the forms, the last created first.
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  Backend& GetBackend() const { return backend_; }
  // The program's name in error boxes and the task bar: by default the program file's name without its
  // extension, as the backend reports it.
  const std::string& Title() const { return title_; }
  void SetTitle(std::string_view title) { title_ = std::string(title); }

  // Builds a form T(app, args...) and owns it: its components' Loaded steps run (media players open;
  // an error there destroys the form and propagates), the first form becomes the main form, the backend
  // attaches to it, then its OnCreate runs under the error handler (an error is shown and the start goes
  // on). Gives the form.
  template <class T, class... Args>
  T& CreateForm(Args&&... args) {
    auto form = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& result = *form;
    Adopt(std::move(form));
    return result;
  }
  // The first form created; null before.
  Form* MainForm() const { return main_form_; }
  // Every form, in creation order.
  std::vector<Form*> Forms() const;
  // The active window (it takes the keys); null when none is.
  Form* ActiveForm() const { return active_form_; }
  // Backend or code: makes a visible form the active window (a disabled one still takes no input); a form
  // without a focused control gives the focus to its first control in tab order that can take it.
  void ActivateForm(Form& form);

  // Runs a program: create_forms builds the forms; an error escaping it (a sound file that cannot be
  // opened) is shown in an error box and gives exit code 1 without running the loop. Otherwise runs the
  // loop; once it has ended, closes every media player's sound, and gives 0.
  int Start(const std::function<void()>& create_forms);
  // Shows the main form and runs the message loop until Terminate (headless: returns at once, the test
  // then drives the loop). Timer handlers run only from here on.
  void Run();
  // True once Run has started the loop.
  bool Running() const { return running_; }
  // Ends the run: no handler is dispatched afterwards and the loop returns.
  void Terminate();
  bool Terminated() const { return terminated_; }
  // Handles pending messages and due timers, then returns.
  void ProcessMessages();

  // Runs code under the error handler, as the loop runs every handler; true when it ended without error.
  // Once the outermost handler has ended, the file layer's notices of it are shown, then its error.
  bool RunHandler(const std::function<void()>& handler);
  // Shows the error box for an error (ErrorBoxText of its message).
  void HandleException(const std::exception& error);
  // Runs a modal thing of the backend (dialog, error box): while it runs, no input reaches the forms, the
  // hook sees nothing, and timers go on firing.
  void RunModal(const std::function<void(Backend&)>& body);
  // True while a modal dialog or error box is open.
  bool InModal() const { return modal_depth_ > 0; }

  // The application-wide message hook: sees every key message before it is dispatched; setting handled
  // stops the message there (and a key-down so stopped types no character).
  std::function<void(const Message& message, bool& handled)> OnMessage;

  // Backend and tests: user input. Each gives true when the input was consumed (by the hook, a shortcut,
  // the default button or the focused control), in which case a key-down types no character.
  bool DispatchKeyDown(int key, ShiftState shift = {});
  bool DispatchKeyUp(int key, ShiftState shift = {});
  // A typed Windows-1251 character for the focused control (below 0x20: the control character that Ctrl
  // with a letter types, which the edits take as their clipboard and undo keys).
  bool DispatchChar(char c);
  // A mouse click on a control: refused while it, a parent or its form is hidden or disabled; focuses a
  // control that takes the focus, then clicks it (buttons click, check boxes toggle, radio buttons check).
  bool ClickControl(Control& control);
  // The user chose a menu item with the mouse: refused for separators, items with a submenu, disabled or
  // hidden items or menus above, and while the form is disabled.
  bool SelectMenuItem(MenuItem& item);
  // The window system asks to close a window (close box, its keyboard command): runs Form::Close under the
  // error handler; refused while the form is disabled or hidden.
  bool RequestClose(Form& form);
  // A tick of a timer: runs its OnTimer under the error handler; ignored before Run, after Terminate,
  // while the timer is off, and while its own handler is running.
  void DispatchTimer(Timer& timer);

  // Tests: a key press (key-down, key-up) and typed text (for each character the key-down of its key, the
  // character unless the key-down was consumed, the key-up).
  void PressKey(int key, ShiftState shift = {});
  void TypeText(std::string_view text);

 private:
  friend class Form;

  void Adopt(std::unique_ptr<Form> form);
  void ShowError(std::string_view message);
  // Stops and closes every media player's sound, the last created first.
  void CloseSounds();
  // Runs the hook under the error handler; true when it stopped the message (handled, or it failed).
  bool HookStops(const Message& message);
  void FormShown(Form& form);
  void FormHidden(Form& form);

  Backend& backend_;
  std::string title_;
  std::vector<std::unique_ptr<Form>> forms_;
  Form* main_form_ = nullptr;
  Form* active_form_ = nullptr;
  // Forms in the order they were last activated, the most recent last.
  std::vector<Form*> activation_order_;
  bool running_ = false;
  bool terminated_ = false;
  int modal_depth_ = 0;
  // Handlers running, nested ones included.
  int handler_depth_ = 0;
};

}  // namespace forms
