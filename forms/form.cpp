// Forms: frame geometry, showing and activation, closing, focus and dialog keys.
#include "forms/form.h"

#include <algorithm>
#include <functional>

#include "forms/application.h"
#include "forms/backend.h"
#include "forms/button.h"
#include "forms/component.h"
#include "forms/menu.h"

namespace forms {
namespace {

// Every control of the tree under root, depth first, children in tab order.
void CollectInTabOrder(const Control& root, std::vector<Control*>& out) {
  std::vector<Control*> children = root.Controls();
  // Sorts a copy, so the parent's own order is untouched. The sort is stable: controls with the
  // same TabOrder keep the order in which the parent lists them.
  std::stable_sort(children.begin(), children.end(),
                   [](const Control* a, const Control* b) { return a->TabOrder() < b->TabOrder(); });
  for (Control* child : children) {
    out.push_back(child);
    CollectInTabOrder(*child, out);
  }
}

// Goes depth first in the parents' own order, not in tab order, and tests a button before looking
// inside it. When several match, the first one met wins.
Button* FindButton(const Control& root, const std::function<bool(const Button&)>& test) {
  for (Control* child : root.Controls()) {
    if (child->Kind() == ControlKind::kButton) {
      auto* button = static_cast<Button*>(child);
      if (test(*button)) return button;
    }
    if (Button* found = FindButton(*child, test)) return found;
  }
  return nullptr;
}

}  // namespace

// A form has no parent and is its own form.
Form::Form(Application& app) : Control(nullptr), app_(&app) {
  form_ = this;
  visible_ = false;
  bounds_ = Rect{0, 0, 0, 0};
}

Form::~Form() = default;

void Form::SetCaption(std::string_view caption) { Update(caption_, caption, Property::kCaption); }

void Form::SetBorderStyle(forms::BorderStyle style) { Update(border_style_, style, Property::kBorder); }

void Form::SetBorderIcons(forms::BorderIcons icons) { Update(border_icons_, icons, Property::kBorder); }

FrameExtents Form::Frame() const { return app_->GetBackend().FrameExtentsFor(*this); }

int Form::Left() const { return bounds_.left; }
int Form::Top() const { return bounds_.top; }
// bounds_ mixes two measures: the position is the outer frame's, the size is the client area's.
// The frame is therefore added here and taken off again wherever an outer size is stored.
int Form::Width() const {
  const FrameExtents f = Frame();
  return bounds_.width + f.left + f.right;
}
int Form::Height() const {
  const FrameExtents f = Frame();
  return bounds_.height + f.top + f.bottom;
}
int Form::ClientWidth() const { return bounds_.width; }
int Form::ClientHeight() const { return bounds_.height; }

void Form::SetBounds(int left, int top, int width, int height) {
  const FrameExtents f = Frame();
  const Size minimum = app_->GetBackend().MinimumWindowSize();
  // The minimum applies to the outer size, so it is enforced before the frame is subtracted. With
  // a minimum of 120 and 4 pixels of frame on each side, a width of 50 becomes 120 outside and 112
  // inside.
  width = std::max(width, minimum.width);
  height = std::max(height, minimum.height);
  const Rect bounds{left, top, width - f.left - f.right, height - f.top - f.bottom};
  if (bounds == bounds_) return;
  bounds_ = bounds;
  Notify(Property::kBounds);
}

void Form::SetClientSize(int width, int height) {
  const FrameExtents f = Frame();
  // Going through SetBounds keeps the minimum in force, so a very small client size can come out
  // larger than asked.
  SetBounds(Left(), Top(), width + f.left + f.right, height + f.top + f.bottom);
}

void Form::ApplyWindowSystemBounds(const Rect& outer) {
  const FrameExtents f = Frame();
  // The size is taken as the window system reports it, without applying the minimum.
  bounds_ = Rect{outer.left, outer.top, outer.width - f.left - f.right, outer.height - f.top - f.bottom};
}

void Form::CenterOnDesktop() {
  const Rect desktop = app_->GetBackend().DesktopRect();
  // Adding the desktop's own origin keeps this right when it does not start at 0. On a desktop
  // 1920 wide starting at 0, a form 300 wide goes to 810.
  SetBounds(desktop.left + (desktop.width - Width()) / 2, desktop.top + (desktop.height - Height()) / 2,
            Width(), Height());
}

void Form::SetWindowState(forms::WindowState state) {
  if (state == window_state_) return;
  const forms::WindowState old = window_state_;
  // Stored before the backend is asked for bounds and frame, so it sees the form in its new state.
  window_state_ = state;
  if (state == wsMaximized) {
    if (old == wsNormal) restore_bounds_ = bounds_;
    const Rect outer = app_->GetBackend().MaximizedBounds(*this);
    const FrameExtents f = Frame();
    bounds_ = Rect{outer.left, outer.top, outer.width - f.left - f.right, outer.height - f.top - f.bottom};
  } else if (state == wsNormal && old == wsMaximized) {
    bounds_ = restore_bounds_;
  }
  Notify(Property::kWindowState);
  Notify(Property::kBounds);
}

void Form::SetVisible(bool visible) {
  // The flag is set on the first show whatever the position setting, so a form the user has moved
  // is not centred again later.
  if (visible && !was_shown_) {
    was_shown_ = true;
    if (position_ == poScreenCenter || position_ == poDesktopCenter) CenterOnDesktop();
  }
  // Must be read before the base call changes the visibility. FormShown runs even for a form
  // already visible, so showing it again can activate it; FormHidden runs only on a real change.
  const bool changed = visible != Visible();
  Control::SetVisible(visible);
  if (visible) {
    app_->FormShown(*this);
  } else if (changed) {
    app_->FormHidden(*this);
  }
}

bool Form::Active() const { return app_->ActiveForm() == this; }

void Form::Close() {
  // The handler can replace this default. caFree does the same as caHide here: the form is hidden,
  // not destroyed. The main form is not hidden but ends the program.
  CloseAction action = caHide;
  if (OnClose) OnClose(action);
  switch (action) {
    case caNone:
      return;
    case caMinimize:
      SetWindowState(wsMinimized);
      return;
    case caHide:
    case caFree:
      if (app_->MainForm() == this) {
        app_->Terminate();
      } else {
        Hide();
      }
      return;
  }
}

void Form::SetActiveControl(Control* control) {
  if (control == active_control_) return;
  Control* old = active_control_;
  // The new control is stored before the handlers run, so they already see it. If FocusLeft moves
  // the focus again, the check below keeps this call from telling a control it has the focus when
  // it no longer does.
  active_control_ = control;
  Notify(Property::kFocus);
  if (old != nullptr) old->FocusLeft();
  if (control != nullptr && active_control_ == control) control->FocusEntered();
}

void Form::SelectNext(bool forward) {
  std::vector<Control*> all;
  CollectInTabOrder(*this, all);
  std::vector<Control*> stops;
  for (Control* c : all) {
    if (c->TabStop() && c->CanFocus()) stops.push_back(c);
  }
  if (stops.empty()) return;
  auto it = std::find(stops.begin(), stops.end(), active_control_);
  std::size_t next;
  if (it == stops.end()) {
    next = forward ? 0 : stops.size() - 1;
  } else {
    const std::size_t i = static_cast<std::size_t>(it - stops.begin());
    // Wraps at both ends. With three stops, forward from 2 gives 3 % 3 = 0 and back from 0 gives
    // (0 + 3 - 1) % 3 = 2; adding the size first keeps the unsigned index from going below zero.
    // If the focused control is not a stop, the move starts at the first or last one.
    next = forward ? (i + 1) % stops.size() : (i + stops.size() - 1) % stops.size();
  }
  stops[next]->SetFocus();
}

void Form::SetMenu(MainMenu* menu) {
  if (menu == menu_) return;
  // The client size stays as designed; the frame grows by the menu bar.
  menu_ = menu;
  Notify(Property::kMenu);
  Notify(Property::kBounds);
}

Button* Form::DefaultButton() const {
  return FindButton(*this, [](const Button& b) { return b.Default(); });
}

Button* Form::CancelButton() const {
  return FindButton(*this, [](const Button& b) { return b.Cancel(); });
}

void Form::Loaded() {
  // Iterates over a copy, so a component that registers another while loading does not disturb the
  // loop.
  const std::vector<Component*> components = components_;
  for (Component* component : components) component->Loaded();
}

bool Form::HandleDialogKey(int key, ShiftState shift) {
  // Enter and Escape count only without modifiers. Tab passes through here because Shift reverses
  // its direction; Ctrl and Alt are ruled out below.
  if (!shift.Empty() && key != VK_TAB) return false;
  Button* target = nullptr;
  if (key == VK_RETURN) {
    // A focused button takes Enter for itself, ahead of the form's default button.
    if (active_control_ != nullptr && active_control_->Kind() == ControlKind::kButton) {
      target = static_cast<Button*>(active_control_);
    } else {
      target = DefaultButton();
    }
  } else if (key == VK_ESCAPE) {
    target = CancelButton();
  } else if (key == VK_TAB) {
    if (shift.Contains(ssAlt) || shift.Contains(ssCtrl)) return false;
    SelectNext(!shift.Contains(ssShift));
    return true;
  }
  // The button is pressed even where it lies outside the visible area, as long as it could take the
  // focus: it, its parents and the form visible and enabled.
  if (target == nullptr || !target->CanFocus()) return false;
  target->Click();
  return true;
}

MenuItem* Form::FindShortCut(ShortCut shortcut) const {
  if (menu_ == nullptr) return nullptr;
  MenuItem* item = menu_->FindItem(shortcut);
  // An item under a disabled parent counts as disabled, so switching off a whole submenu also
  // stops its shortcuts.
  if (item == nullptr || !item->EnabledWithParents()) return nullptr;
  return item;
}

}  // namespace forms
