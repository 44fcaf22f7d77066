// The status bar and its panels.
#include "forms/status_bar.h"

#include "textfiles/exception.h"

namespace forms {

void StatusPanel::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = std::string(text);
  bar_.Notify(Property::kPanels);
}

void StatusPanel::SetWidth(int width) {
  if (width == width_) return;
  width_ = width;
  bar_.Notify(Property::kPanels);
}

StatusBar::StatusBar(Control* parent) : Control(parent) { SetAlign(alBottom); }

StatusPanel& StatusBar::AddPanel(int width) {
  // Panels are held by pointer, so a reference given out earlier stays valid when the vector
  // grows.
  panels_.push_back(std::make_unique<StatusPanel>(*this));
  panels_.back()->SetWidth(width);
  // SetWidth returns early when the width equals the default 50, so AddPanel(50) would go
  // unannounced without this call.
  Notify(Property::kPanels);
  return *panels_.back();
}

StatusPanel& StatusBar::Panel(int index) {
  if (index < 0 || index >= PanelCount()) throw EListError(index);
  return *panels_[index];
}

const StatusPanel& StatusBar::Panel(int index) const {
  if (index < 0 || index >= PanelCount()) throw EListError(index);
  return *panels_[index];
}

}  // namespace forms
