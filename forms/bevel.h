// The bevel: a sunken or raised frame or line drawn on its parent, behind the controls there; it takes
// no input and holds no controls. Dialogs frame their content with one.
#pragma once

#include "forms/control.h"

namespace forms {

// What a bevel draws: the four edges of its bounds as one frame (bsBox shades the whole rectangle as a
// panel, bsFrame draws a double line around it), one edge alone, or nothing.
enum BevelShape { bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer };
// Sunken into the parent or raised above it.
enum BevelStyle { bsLowered, bsRaised };

class Bevel : public Control {
 public:
  explicit Bevel(Control* parent) : Control(parent) {}
  ControlKind Kind() const override { return ControlKind::kBevel; }
  // Default bsBox.
  BevelShape Shape() const { return shape_; }
  void SetShape(BevelShape shape);
  // Default bsLowered.
  BevelStyle Style() const { return style_; }
  void SetStyle(BevelStyle style);

 private:
  BevelShape shape_ = bsBox;
  BevelStyle style_ = bsLowered;
};

}  // namespace forms
