// Check boxes and radio buttons. A change of a check box's state, by the user or by code, runs OnClick
// as a click of the user does; setting the state it already has does nothing. A radio button that
// becomes checked unchecks the other radio buttons of its parent and runs its OnClick; a click on a
// checked radio button changes nothing.
#pragma once

#include <string>
#include <string_view>

#include "forms/control.h"

namespace forms {

class CheckBox : public Control {
 public:
  explicit CheckBox(Control* parent);

  ControlKind Kind() const override { return ControlKind::kCheckBox; }
  bool TakesFocus() const override { return true; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  bool Checked() const { return checked_; }
  // A change runs OnClick.
  void SetChecked(bool checked);
  // Inverts the state (the user's click).
  void Toggle() { SetChecked(!checked_); }

 protected:
  bool HandleKeyDown(int key, ShiftState shift) override;
  void UserClick() override { Toggle(); }

 private:
  std::string caption_;
  bool checked_ = false;
};

class RadioButton : public Control {
 public:
  explicit RadioButton(Control* parent);

  ControlKind Kind() const override { return ControlKind::kRadioButton; }
  bool TakesFocus() const override { return true; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  bool Checked() const { return checked_; }
  // Checking unchecks the siblings and runs OnClick; unchecking runs nothing.
  void SetChecked(bool checked);

 protected:
  void UserClick() override { SetChecked(true); }

 private:
  std::string caption_;
  bool checked_ = false;
};

}  // namespace forms
