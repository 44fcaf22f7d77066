// Push buttons and speed buttons.
#include "forms/button.h"

namespace forms {

Button::Button(Control* parent) : Control(parent) { SetTabStop(true); }

void Button::SetCaption(std::string_view caption) { Update(caption_, caption, Property::kCaption); }

void Button::SetDefault(bool value) { Update(default_, value, Property::kDefault); }

void Button::Click() {
  if (OnClick) OnClick();
}

bool Button::HandleKeyDown(int key, ShiftState shift) {
  // Space presses the focused button (Enter is the form's dialog key and handled before).
  if (key == VK_SPACE && shift.Empty()) {
    Click();
    return true;
  }
  return false;
}

SpeedButton::SpeedButton(Control* parent) : Control(parent) {}

void SpeedButton::SetCaption(std::string_view caption) { Update(caption_, caption, Property::kCaption); }

void SpeedButton::SetFlat(bool flat) { Update(flat_, flat, Property::kOther); }

void SpeedButton::SetDown(bool down) {
  // A button outside a group cannot stay down, so SetDown(true) with group index 0 ends as no
  // change.
  if (group_index_ == 0) down = false;
  if (down == down_) return;
  down_ = down;
  // Raises the pressed buttons of the same group under the same parent. down_ is already set, so a
  // peer told of a raised sibling finds this button down.
  if (down_ && Parent() != nullptr) {
    for (Control* sibling : Parent()->Controls()) {
      if (sibling == this || sibling->Kind() != ControlKind::kSpeedButton) continue;
      auto* other = static_cast<SpeedButton*>(sibling);
      if (other->group_index_ == group_index_ && other->down_) {
        other->down_ = false;
        other->Notify(Property::kChecked);
      }
    }
  }
  Notify(Property::kChecked);
}

// The state changes before OnClick, so the handler reads the new one. A pressed button without
// AllowAllUp stays down, yet its OnClick still runs. SetDown(false) called by code does not look
// at AllowAllUp.
void SpeedButton::Click() {
  if (group_index_ != 0) {
    if (!down_) {
      SetDown(true);
    } else if (allow_all_up_) {
      SetDown(false);
    }
  }
  if (OnClick) OnClick();
}

}  // namespace forms
