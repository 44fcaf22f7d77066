// Containers: the panel, the group box (a frame with a caption) and the tab control, which the programs
// use without tabs as a framed panel. Each holds child controls and draws only its frame and caption.
#pragma once

#include <string>
#include <string_view>

#include "forms/control.h"

namespace forms {

// A container with an optional caption.
class CaptionedContainer : public Control {
 public:
  explicit CaptionedContainer(Control* parent) : Control(parent) {}
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);

 private:
  std::string caption_;
};

class Panel : public CaptionedContainer {
 public:
  explicit Panel(Control* parent) : CaptionedContainer(parent) {}
  ControlKind Kind() const override { return ControlKind::kPanel; }
};

class GroupBox : public CaptionedContainer {
 public:
  explicit GroupBox(Control* parent) : CaptionedContainer(parent) {}
  ControlKind Kind() const override { return ControlKind::kGroupBox; }
};

// A tab control; without tabs it is a framed panel.
class TabControl : public CaptionedContainer {
 public:
  explicit TabControl(Control* parent) : CaptionedContainer(parent) {}
  ControlKind Kind() const override { return ControlKind::kTabControl; }
};

}  // namespace forms
