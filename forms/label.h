// The label: a caption drawn in the control's font, taking no input.
#pragma once

#include "forms/panel.h"

namespace forms {

// A line of text that takes no input.
class Label : public CaptionedContainer {
 public:
  explicit Label(Control* parent) : CaptionedContainer(parent) {}
  ControlKind Kind() const override { return ControlKind::kLabel; }
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool wrap);
  bool Transparent() const { return transparent_; }
  void SetTransparent(bool transparent);

 private:
  bool word_wrap_ = false;
  bool transparent_ = false;
};

}  // namespace forms
