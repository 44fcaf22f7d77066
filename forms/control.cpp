// The control tree and the properties every control shares.
#include "forms/control.h"

#include <algorithm>

#include "forms/application.h"
#include "forms/form.h"
#include "textfiles/exception.h"

namespace forms {

// A child takes its form from its parent and joins the end of the parent's list. Its tab order is
// the number of children before it, so the third child gets 2.
Control::Control(Control* parent) : parent_(parent) {
  if (parent_ != nullptr) {
    form_ = parent_->form_;
    tab_order_ = static_cast<int>(parent_->children_.size());
    parent_->children_.push_back(this);
  }
}

// Unhooks the control from its peer, children, form and parent, so that none keeps a pointer to
// it. Children are not deleted; they are left without a parent.
Control::~Control() {
  if (peer_ != nullptr) peer_->Destroyed();
  for (Control* child : children_) child->parent_ = nullptr;
  // For a form's own Control part, form_ is this and the Form members are already destroyed, so
  // they must not be touched.
  if (form_ != nullptr && form_ != this && form_->active_control_ == this) form_->active_control_ = nullptr;
  if (form_ != nullptr && form_ != this && form_->selection_control_ == this)
    form_->selection_control_ = nullptr;
  if (parent_ != nullptr) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

Application& Control::App() const { return form_->App(); }

// Takes the four values together, so a move with a resize gives one notice.
void Control::SetBounds(int left, int top, int width, int height) {
  const Rect bounds{left, top, width, height};
  if (bounds == bounds_) return;
  bounds_ = bounds;
  Notify(Property::kBounds);
}

void Control::SetAlign(forms::Align align) { Update(align_, align, Property::kBounds); }

void Control::SetVisible(bool visible) { Update(visible_, visible, Property::kVisible); }

// Walks up to the root: a visible button on a hidden panel is not showing.
bool Control::Showing() const {
  for (const Control* c = this; c != nullptr; c = c->parent_) {
    if (!c->visible_) return false;
  }
  return true;
}

void Control::SetEnabled(bool enabled) { Update(enabled_, enabled, Property::kEnabled); }

// Walks up in the same way, so disabling a form disables what lies on it without changing the
// children's own flags.
bool Control::EnabledWithParents() const {
  for (const Control* c = this; c != nullptr; c = c->parent_) {
    if (!c->enabled_) return false;
  }
  return true;
}

void Control::SetHint(std::string_view hint) { Update(hint_, hint, Property::kHint); }

void Control::SetShowHint(bool show) { Update(show_hint_, show, Property::kHint); }

void Control::SetCursor(forms::Cursor cursor) { Update(cursor_, cursor, Property::kCursor); }

void Control::SetColor(forms::Color color) { Update(color_, color, Property::kColor); }

void Control::SetFont(const forms::Font& font) { Update(font_, font, Property::kFont); }

// Changes a copy, as the setters below do, so that font_ still holds the old font when SetFont
// compares or replaces it.
void Control::SetFontColor(forms::Color color) {
  forms::Font font = font_;
  font.color = color;
  SetFont(font);
}

void Control::SetFontName(std::string_view name) {
  forms::Font font = font_;
  font.name = std::string(name);
  SetFont(font);
}

void Control::SetFontSize(int size) {
  forms::Font font = font_;
  font.size = size;
  SetFont(font);
}

void Control::SetFontStyle(FontStyles style) {
  forms::Font font = font_;
  font.style = style;
  SetFont(font);
}

void Control::SetFontCharset(int charset) {
  forms::Font font = font_;
  font.charset = charset;
  SetFont(font);
}

// The siblings keep their numbers, so two of them can end up with the same order.
void Control::SetTabOrder(int order) { Update(tab_order_, order, Property::kTabOrder); }

// Throws when the control cannot take the focus, so callers that are unsure ask CanFocus first.
void Control::SetFocus() {
  if (!CanFocus()) throw Exception("Cannot focus a disabled or invisible window");
  form_->SetActiveControl(this);
}

// A form remembers its active control while another form is active, so both conditions are needed.
bool Control::Focused() const { return form_->ActiveControl() == this && form_->Active(); }

void Control::UserClick() {
  if (OnClick) OnClick();
}

void Control::FocusEntered() {
  if (OnEnter) OnEnter();
}

void Control::FocusLeft() {
  if (OnExit) OnExit();
}

}  // namespace forms
