// The status bar: text panels from left to right along the bottom edge of its form (it docks there); the
// last panel reaches the bar's right end whatever its width. A panel's text replaces what it showed.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/control.h"

namespace forms {

class StatusBar;

class StatusPanel {
 public:
  explicit StatusPanel(StatusBar& bar) : bar_(bar) {}
  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);
  int Width() const { return width_; }
  void SetWidth(int width);

 private:
  StatusBar& bar_;
  std::string text_;
  int width_ = 50;
};

class StatusBar : public Control {
 public:
  explicit StatusBar(Control* parent);

  ControlKind Kind() const override { return ControlKind::kStatusBar; }

  // Adds a panel at the right; gives it.
  StatusPanel& AddPanel(int width);
  // Panel i (0-based); throws EListError for an index out of range.
  StatusPanel& Panel(int index);
  const StatusPanel& Panel(int index) const;
  int PanelCount() const { return static_cast<int>(panels_.size()); }

 private:
  friend class StatusPanel;
  std::vector<std::unique_ptr<StatusPanel>> panels_;
};

}  // namespace forms
