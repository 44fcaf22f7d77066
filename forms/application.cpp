// The application object: forms, the loop, the error handler and the input routing.
#include "forms/application.h"

#include <algorithm>
#include <optional>

#include "forms/backend.h"
#include "forms/control.h"
#include "forms/media_player.h"
#include "forms/menu.h"
#include "forms/screen.h"
#include "forms/timer.h"
#include "textfiles/exception.h"
#include "textfiles/file_notices.h"

namespace forms {

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  // The unsigned casts matter for Windows-1251: as a signed char a Cyrillic last letter is
  // negative, sorts before "." and would get no full stop. A final "." is not greater than itself,
  // so it is never doubled, and an empty message stays empty.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) text += '.';
  return text;
}

Application::Application(Backend& backend) : backend_(backend), title_(backend.ProgramName()) {
  backend_.Bind(this);
  Screen().Bind(&backend_);
}

Application::~Application() {
  while (!forms_.empty()) {
    // The form leaves the list, and every pointer to it is cleared, before it is destroyed, so
    // code running in its destructor finds no half-destroyed form through Forms(), ActiveForm() or
    // MainForm().
    std::unique_ptr<Form> form = std::move(forms_.back());
    forms_.pop_back();
    backend_.DetachForm(*form);
    activation_order_.erase(std::remove(activation_order_.begin(), activation_order_.end(), form.get()),
                            activation_order_.end());
    if (active_form_ == form.get()) active_form_ = nullptr;
    if (main_form_ == form.get()) main_form_ = nullptr;
    form.reset();
  }
  Screen().Bind(nullptr);
  backend_.Bind(nullptr);
}

std::vector<Form*> Application::Forms() const {
  std::vector<Form*> result;
  for (const auto& form : forms_) result.push_back(form.get());
  return result;
}

void Application::Adopt(std::unique_ptr<Form> form) {
  Form& adopted = *form;
  // Loaded comes before the list takes the form: if it throws, the application has kept no pointer
  // to it.
  adopted.Loaded();
  forms_.push_back(std::move(form));
  if (main_form_ == nullptr) main_form_ = &adopted;
  backend_.AttachForm(adopted);
  if (adopted.OnCreate) RunHandler(adopted.OnCreate);
}

void Application::ActivateForm(Form& form) {
  if (!form.Visible()) return;
  // Erasing before appending keeps each form in the order at most once, and moves an already
  // active form to the end as well.
  activation_order_.erase(std::remove(activation_order_.begin(), activation_order_.end(), &form),
                          activation_order_.end());
  activation_order_.push_back(&form);
  if (active_form_ == &form) return;
  Form* old = active_form_;
  // The new form is recorded before either notification, so a listener asking for ActiveForm()
  // gets the new window while the old one hears that it lost its place.
  active_form_ = &form;
  if (old != nullptr) old->Notify(Property::kActive);
  form.Notify(Property::kActive);
  // A window that gets activated without a focused control gives the focus to its first tab stop.
  if (form.ActiveControl() == nullptr) form.SelectNext(true);
}

void Application::FormShown(Form& form) { ActivateForm(form); }

void Application::FormHidden(Form& form) {
  activation_order_.erase(std::remove(activation_order_.begin(), activation_order_.end(), &form),
                          activation_order_.end());
  // A hidden background form just drops out of the order. With A, B, C activated in turn, hiding C
  // leaves A, B and makes B active.
  if (active_form_ != &form) return;
  active_form_ = nullptr;
  form.Notify(Property::kActive);
  // The window system activates the window that was active before (a disabled one still takes no input).
  for (auto it = activation_order_.rbegin(); it != activation_order_.rend(); ++it) {
    if ((*it)->Visible()) {
      // ActivateForm rearranges the vector being walked, so the iterator must not be used after
      // this call.
      ActivateForm(**it);
      return;
    }
  }
}

int Application::Start(const std::function<void()>& create_forms) {
  try {
    create_forms();
  } catch (const Exception& error) {
    ShowError(error.Message());
    return 1;
  } catch (const std::exception& error) {
    ShowError(error.what());
    return 1;
  }
  Run();
  // The program has ended (headless, the loop is still to be driven): its sounds stop and their output is
  // closed, the last opened first, before the windows, the application object and the toolkit go away.
  if (terminated_) CloseSounds();
  return 0;
}

// Walks forms and components backwards, and tells the backend at the end even when no player was
// found.
void Application::CloseSounds() {
  for (auto form = forms_.rbegin(); form != forms_.rend(); ++form) {
    const auto& components = (*form)->Components();
    for (auto component = components.rbegin(); component != components.rend(); ++component) {
      if (auto* player = dynamic_cast<MediaPlayer*>(*component)) player->Close();
    }
  }
  backend_.SoundsClosed();
}

void Application::Run() {
  // A Terminate during form creation lands here: the main form is never shown, and Start still
  // closes the sounds and gives 0.
  if (terminated_) return;
  running_ = true;
  if (main_form_ != nullptr) main_form_->Show();
  backend_.RunLoop();
}

void Application::Terminate() {
  if (terminated_) return;
  // Set before Quit, so input or a tick that arrives while the backend is quitting is already
  // refused.
  terminated_ = true;
  backend_.Quit();
}

void Application::ProcessMessages() { backend_.ProcessMessages(); }

bool Application::RunHandler(const std::function<void()>& handler) {
  std::optional<std::string> failure;
  // Counts nesting: an inner handler ending at depth 1 leaves the file notices to the outer one,
  // but shows its own error at once. Boxes open after the count has dropped, so a timer firing
  // under an outermost handler's box counts as outermost itself.
  ++handler_depth_;
  try {
    if (handler) handler();
  } catch (const Exception& error) {
    failure = error.Message();
  } catch (const std::exception& error) {
    failure = error.what();
  }
  --handler_depth_;
  // What the file layer had to tell during the handler is shown once the outermost handler has ended.
  if (handler_depth_ == 0) {
    for (const std::string& notice : TakeFileNotices()) ShowError(notice);
  }
  if (failure) ShowError(*failure);
  return !failure;
}

void Application::HandleException(const std::exception& error) {
  if (const auto* ours = dynamic_cast<const Exception*>(&error)) {
    ShowError(ours->Message());
  } else {
    ShowError(error.what());
  }
}

void Application::ShowError(std::string_view message) {
  const std::string text = ErrorBoxText(message);
  RunModal([&](Backend& backend) { backend.ShowErrorBox(title_, text); });
}

void Application::RunModal(const std::function<void(Backend&)>& body) {
  // A count, not a flag: a timer firing under one box may fail and open a second, and closing that
  // one (2 to 1) must keep input blocked. The destructor lowers it even when the body throws.
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
  } depth(modal_depth_);
  body(backend_);
}

bool Application::HookStops(const Message& message) {
  if (!OnMessage) return false;
  bool handled = false;
  // A failing hook swallows its message, so the key does not act after the error box.
  if (!RunHandler([&] { OnMessage(message, handled); })) return true;
  return handled;
}

bool Application::DispatchKeyDown(int key, ShiftState shift) {
  if (InModal() || terminated_) return false;
  // Read once, before the hook: if the hook activates another window, the key still goes to the
  // form named in the message.
  Form* form = active_form_;
  const Message message{IsSystemKey(key, shift) ? WM_SYSKEYDOWN : WM_KEYDOWN, key, shift, form};
  if (HookStops(message)) return true;
  if (form == nullptr || !form->AcceptsInput()) return false;
  bool used = false;
  RunHandler([&] {
    if (MenuItem* item = form->FindShortCut(ShortCut(key, shift))) {
      // Set before Click, so a shortcut whose handler fails still counts as consumed and types no
      // character.
      used = true;
      item->Click();
      return;
    }
    Control* control = form->ActiveControl();
    if (control != nullptr && !control->AcceptsInput()) control = nullptr;
    // OnKeyDown may change this copy: 0 ends the key here, another value is what the steps below
    // see.
    int k = key;
    if (control != nullptr && control->OnKeyDown) {
      control->OnKeyDown(k, shift);
      if (k == 0) {
        used = true;
        return;
      }
    }
    // Tab and Escape go to the form first; Enter does so unless the focused control wants it. A
    // key the form declines falls through to the control.
    const bool dialog_key =
        k == VK_TAB || k == VK_ESCAPE || (k == VK_RETURN && (control == nullptr || !control->WantsReturn()));
    if (dialog_key && form->HandleDialogKey(k, shift)) {
      used = true;
      return;
    }
    if (control != nullptr) used = control->HandleKeyDown(k, shift);
  });
  return used;
}

bool Application::DispatchKeyUp(int key, ShiftState shift) {
  if (InModal() || terminated_) return false;
  const Message message{IsSystemKey(key, shift) ? WM_SYSKEYUP : WM_KEYUP, key, shift, active_form_};
  return HookStops(message);
}

bool Application::DispatchChar(char c) {
  if (InModal() || terminated_) return false;
  Form* form = active_form_;
  // Without the cast a byte such as 0xEF would reach the hook as -17 instead of 239.
  const Message message{WM_CHAR, static_cast<unsigned char>(c), {}, form};
  if (HookStops(message)) return true;
  if (form == nullptr || !form->AcceptsInput()) return false;
  Control* control = form->ActiveControl();
  if (control == nullptr || !control->AcceptsInput()) return false;
  bool used = false;
  RunHandler([&] {
    char ch = c;
    if (control->OnKeyPress) {
      control->OnKeyPress(ch);
      if (ch == 0) {
        used = true;
        return;
      }
    }
    if (ch != 0) used = control->HandleChar(ch);
  });
  return used;
}

bool Application::ClickControl(Control& control) {
  if (InModal() || terminated_ || !control.AcceptsInput()) return false;
  Form& form = control.OwnerForm();
  ActivateForm(form);
  RunHandler([&] {
    // A click on the form's own surface must not make the form its own focused control.
    if (control.TakesFocus() && &control != &form) form.SetActiveControl(&control);
    control.UserClick();
  });
  return true;
}

bool Application::SelectMenuItem(MenuItem& item) {
  if (InModal() || terminated_) return false;
  Form& form = item.Menu().Owner();
  if (!form.AcceptsInput() || form.Menu() != &item.Menu()) return false;
  if (item.IsLine() || !item.Items().empty() || !item.EnabledWithParents() || !item.VisibleWithParents()) {
    return false;
  }
  RunHandler([&] { item.Click(); });
  return true;
}

bool Application::RequestClose(Form& form) {
  if (InModal() || terminated_ || !form.Visible() || !form.Enabled()) return false;
  RunHandler([&] { form.Close(); });
  return true;
}

void Application::DispatchTimer(Timer& timer) {
  // InModal is not tested, so ticks continue under a box. A tick arriving while this timer is
  // firing is dropped, not queued; as RunHandler shows errors before returning, a failing timer
  // cannot stack boxes while its first is open.
  if (!running_ || terminated_ || !timer.Enabled() || timer.firing_) return;
  timer.firing_ = true;
  struct Reset {
    bool& flag;
    ~Reset() { flag = false; }
  } reset{timer.firing_};
  RunHandler(timer.OnTimer);
}

void Application::PressKey(int key, ShiftState shift) {
  DispatchKeyDown(key, shift);
  DispatchKeyUp(key, shift);
}

void Application::TypeText(std::string_view text) {
  for (char c : text) {
    const ShortCut key = KeyForChar(c);
    // Each character goes to whichever window is active by then, so a key that switches windows
    // redirects the rest of the text.
    const bool consumed = DispatchKeyDown(key.key, key.shift);
    if (!consumed) DispatchChar(c);
    DispatchKeyUp(key.key, key.shift);
  }
}

}  // namespace forms
