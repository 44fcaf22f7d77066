// Check boxes and radio buttons.
#include "forms/check_box.h"

namespace forms {

CheckBox::CheckBox(Control* parent) : Control(parent) { SetTabStop(true); }

void CheckBox::SetCaption(std::string_view caption) { Update(caption_, caption, Property::kCaption); }

// Space, the user's click and code all end here. The state is stored before OnClick runs, so the
// handler reads the new value.
void CheckBox::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  Notify(Property::kChecked);
  if (OnClick) OnClick();
}

bool CheckBox::HandleKeyDown(int key, ShiftState shift) {
  if (key == VK_SPACE && shift.Empty()) {
    Toggle();
    return true;
  }
  return false;
}

RadioButton::RadioButton(Control* parent) : Control(parent) { SetTabStop(true); }

void RadioButton::SetCaption(std::string_view caption) { Update(caption_, caption, Property::kCaption); }

void RadioButton::SetChecked(bool checked) {
  if (checked == checked_) return;
  checked_ = checked;
  Notify(Property::kChecked);
  // Unchecking ends here, which also keeps the calls to the siblings below from looping back or
  // running their OnClick.
  if (!checked_) return;
  if (Parent() != nullptr) {
    for (Control* sibling : Parent()->Controls()) {
      if (sibling == this || sibling->Kind() != ControlKind::kRadioButton) continue;
      static_cast<RadioButton*>(sibling)->SetChecked(false);
    }
  }
  // Runs after the siblings are unchecked, so the handler finds this button as the checked one of
  // its parent.
  if (OnClick) OnClick();
}

}  // namespace forms
