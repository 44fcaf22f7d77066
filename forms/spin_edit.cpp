// The spin box.
#include "forms/spin_edit.h"

#include <string>

#include "textfiles/integer_text.h"

namespace forms {

SpinEdit::SpinEdit(Control* parent) : Edit(parent) { SetText("0"); }

int SpinEdit::CheckValue(int value) const {
  if (max_value_ == min_value_) return value;
  if (value < min_value_) return min_value_;
  if (value > max_value_) return max_value_;
  return value;
}

int SpinEdit::Value() const { return TryStrToInt(Text()).value_or(min_value_); }

void SpinEdit::SetValue(int value) { SetText(IntToStr(CheckValue(value))); }

bool SpinEdit::HandleKeyDown(int key, ShiftState shift) {
  if (key == VK_UP || key == VK_DOWN) {
    if (!ReadOnly()) SetValue(Value() + (key == VK_UP ? increment_ : -increment_));
    return true;
  }
  return Edit::HandleKeyDown(key, shift);
}

void SpinEdit::FocusLeft() {
  // A number outside the bounds is brought within them; an unreadable text stays as typed.
  if (CheckValue(Value()) != Value()) SetValue(Value());
  Edit::FocusLeft();
}

}  // namespace forms
