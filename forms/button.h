// Push buttons and flat speed buttons. Click() runs the handler whatever the enabled state (as code
// clicking a button does); the user's click goes through Application::ClickControl, which refuses a
// hidden or disabled button. A form's default button is clicked by Enter pressed in a control that does
// not use Enter itself, while the button could take the focus (visible and enabled, with its parents and
// form), wherever it lies, even outside the visible area. Speed buttons never take the focus.
#pragma once

#include <string>
#include <string_view>

#include "forms/control.h"

namespace forms {

class Button : public Control {
 public:
  explicit Button(Control* parent);

  ControlKind Kind() const override { return ControlKind::kButton; }
  bool TakesFocus() const override { return true; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  // The form's default button: Enter clicks it.
  bool Default() const { return default_; }
  void SetDefault(bool value);
  // The form's cancel button: Escape clicks it.
  bool Cancel() const { return cancel_; }
  void SetCancel(bool value) { cancel_ = value; }

  // Runs OnClick.
  void Click();

 protected:
  bool HandleKeyDown(int key, ShiftState shift) override;
  void UserClick() override { Click(); }

 private:
  std::string caption_;
  bool default_ = false;
  bool cancel_ = false;
};

class SpeedButton : public Control {
 public:
  explicit SpeedButton(Control* parent);

  ControlKind Kind() const override { return ControlKind::kSpeedButton; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  // Flat look (no frame until the mouse is over it).
  bool Flat() const { return flat_; }
  void SetFlat(bool flat);
  // Group of buttons that stay down one at a time (0: the button never stays down).
  int GroupIndex() const { return group_index_; }
  void SetGroupIndex(int index) { group_index_ = index; }
  // Whether the last button of a group may be raised again.
  bool AllowAllUp() const { return allow_all_up_; }
  void SetAllowAllUp(bool allow) { allow_all_up_ = allow; }
  // Pressed-in state, for a button of a group; pressing one raises the others of its group and parent.
  bool Down() const { return down_; }
  void SetDown(bool down);

  // Runs OnClick (and for a grouped button first presses it).
  void Click();

 protected:
  void UserClick() override { Click(); }

 private:
  std::string caption_;
  bool flat_ = false;
  int group_index_ = 0;
  bool allow_all_up_ = false;
  bool down_ = false;
};

}  // namespace forms
