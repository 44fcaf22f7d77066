// The spin box: an edit for whole numbers with up and down steps. Its text may hold anything typed
// (digits and signs only), so Value may lie outside MinValue..MaxValue while the user types; an empty or
// unreadable text reads as MinValue. SetValue and the steps hold the number within the bounds (unless
// both are equal), and a number outside them is brought within them when the focus leaves the box.
#pragma once

#include "forms/edit.h"

namespace forms {

class SpinEdit : public Edit {
 public:
  explicit SpinEdit(Control* parent);

  ControlKind Kind() const override { return ControlKind::kSpinEdit; }

  int MinValue() const { return min_value_; }
  void SetMinValue(int value) { min_value_ = value; }
  int MaxValue() const { return max_value_; }
  void SetMaxValue(int value) { max_value_ = value; }
  int Increment() const { return increment_; }
  void SetIncrement(int step) { increment_ = step; }
  // The number the text reads as (MinValue when it reads as none), not held within the bounds.
  int Value() const;
  // Sets the text to the value held within the bounds.
  void SetValue(int value);
  // The value held within the bounds (unless they are equal).
  int CheckValue(int value) const;

 protected:
  bool AcceptsChar(char c) const override { return (c >= '0' && c <= '9') || c == '-' || c == '+'; }
  bool HandleKeyDown(int key, ShiftState shift) override;
  void FocusLeft() override;

 private:
  int min_value_ = 0;
  int max_value_ = 0;
  int increment_ = 1;
};

}  // namespace forms
