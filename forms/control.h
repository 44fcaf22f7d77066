// The base of every visible thing of a form: a node of the form's parent/child tree with position and
// size (pixels, relative to the parent's client area), visibility, enabled state, hint, mouse pointer,
// colour, font, tab order and the events that the platform gives every control. Controls are plain
// members of their form, declared parent before child, and built with their parent:
//   forms::TabControl TabControl2{this};
//   forms::Edit Input{&TabControl2};
// They never take input while they, a parent or their form is hidden or disabled; the application object
// feeds them keys and clicks (Application::DispatchKeyDown, Application::ClickControl).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/cursor.h"
#include "forms/graphics.h"
#include "forms/keys.h"
#include "forms/peer.h"

namespace forms {

class Application;
class Form;

// Which kind of control an object is, for backends that create one widget per kind.
enum class ControlKind {
  kForm,
  kEdit,
  kSpinEdit,
  kMemo,
  kRichEdit,
  kListBox,
  kComboBox,
  kValueListEditor,
  kStatusBar,
  kButton,
  kSpeedButton,
  kCheckBox,
  kRadioButton,
  kGroupBox,
  kPanel,
  kTabControl,
  kLabel,
  kImage,
  kBevel,
};

// Docking of a control within its parent (a status bar sits along the bottom edge).
enum Align { alNone, alTop, alBottom, alLeft, alRight, alClient };

class Control {
 public:
  // Adds the control as the last child of parent (a form or another control); parent must not be null.
  explicit Control(Control* parent);
  virtual ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  // The kind of control.
  virtual ControlKind Kind() const = 0;

  // The parent control; null for a form.
  Control* Parent() const { return parent_; }
  // The form the control belongs to (the form itself for a form).
  Form& OwnerForm() const { return *form_; }
  // The application object of the form.
  Application& App() const;
  // The children, in creation order.
  const std::vector<Control*>& Controls() const { return children_; }

  // Position and size in pixels; a form's are the outer frame's, in screen coordinates.
  virtual int Left() const { return bounds_.left; }
  virtual int Top() const { return bounds_.top; }
  virtual int Width() const { return bounds_.width; }
  virtual int Height() const { return bounds_.height; }
  Rect BoundsRect() const { return Rect{Left(), Top(), Width(), Height()}; }
  void SetLeft(int left) { SetBounds(left, Top(), Width(), Height()); }
  void SetTop(int top) { SetBounds(Left(), top, Width(), Height()); }
  void SetWidth(int width) { SetBounds(Left(), Top(), width, Height()); }
  void SetHeight(int height) { SetBounds(Left(), Top(), Width(), height); }
  // Sets all four at once; one change notification.
  virtual void SetBounds(int left, int top, int width, int height);
  // Docking within the parent.
  forms::Align Align() const { return align_; }
  void SetAlign(forms::Align align);

  // The control's own visibility; a control is on screen only while it and every parent are visible.
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  void Show() { SetVisible(true); }
  void Hide() { SetVisible(false); }
  // True when the control, every parent and the form are visible.
  bool Showing() const;
  // The control's own enabled state.
  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);
  // True when the control, every parent and the form are enabled.
  bool EnabledWithParents() const;
  // True when the control can take input now: showing and enabled with every parent and its form.
  bool AcceptsInput() const { return Showing() && EnabledWithParents(); }

  // Tooltip text and whether it is shown when the mouse rests on the control.
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string_view hint);
  bool ShowHint() const { return show_hint_; }
  void SetShowHint(bool show);
  // Mouse pointer over the control.
  forms::Cursor Cursor() const { return cursor_; }
  void SetCursor(forms::Cursor cursor);
  // Background colour.
  forms::Color Color() const { return color_; }
  void SetColor(forms::Color color);
  // Font of the control's text.
  const forms::Font& Font() const { return font_; }
  virtual void SetFont(const forms::Font& font);
  void SetFontColor(forms::Color color);
  void SetFontName(std::string_view name);
  void SetFontSize(int size);
  void SetFontStyle(FontStyles style);
  void SetFontCharset(int charset);
  // Position in the parent's tab order (0-based), and whether Tab stops at the control.
  int TabOrder() const { return tab_order_; }
  void SetTabOrder(int order);
  bool TabStop() const { return tab_stop_; }
  void SetTabStop(bool stop) { tab_stop_ = stop; }
  // A free integer for the program's use.
  int Tag() const { return tag_; }
  void SetTag(int tag) { tag_ = tag; }

  // True when the control can hold the keyboard focus now (a windowed control that accepts input).
  bool CanFocus() const { return TakesFocus() && AcceptsInput(); }
  // Gives the control the keyboard focus; throws forms::Exception "Cannot focus a disabled or invisible
  // window" when it cannot take it.
  void SetFocus();
  // True when the control is its form's focused control and the form is the active window.
  bool Focused() const;

  // Events as the platform names them. OnKeyDown may set key to 0 to stop its handling; OnKeyPress may
  // set the character to 0 to swallow it.
  std::function<void()> OnClick;
  std::function<void(int& key, ShiftState shift)> OnKeyDown;
  std::function<void(char& key)> OnKeyPress;
  std::function<void()> OnEnter;
  std::function<void()> OnExit;

  // The backend's peer (may be null).
  Peer* GetPeer() const { return peer_; }
  void SetPeer(Peer* peer) { peer_ = peer; }

  // The text the user has selected in the control (empty for none, and for controls without a selection).
  virtual std::string SelectionText() const { return {}; }

  // True for controls that can hold the focus at all (edits, lists, push buttons, check boxes...).
  virtual bool TakesFocus() const { return false; }
  // True when the control uses Enter itself (a multi-line memo), so Enter does not reach the default
  // button.
  virtual bool WantsReturn() const { return false; }

 protected:
  // Tells the peer, if any.
  void Notify(Property property) const {
    if (peer_ != nullptr) peer_->Changed(property);
  }
  // Sets a property's field and tells the peer, unless it already holds the value.
  template <class T, class V>
  void Update(T& field, const V& value, Property property) {
    if (field == value) return;
    field = T(value);
    Notify(property);
  }
  // A key-down that reached the focused control after its OnKeyDown; true when the control used it.
  virtual bool HandleKeyDown(int /*key*/, ShiftState /*shift*/) { return false; }
  // A typed character (Windows-1251; below 0x20 the control character that Ctrl with a letter types)
  // after OnKeyPress; true when used.
  virtual bool HandleChar(char /*c*/) { return false; }
  // The user clicked the control (the application has checked that it accepts input).
  virtual void UserClick();
  // The control gained or lost its form's focus.
  virtual void FocusEntered();
  virtual void FocusLeft();

  Form* form_ = nullptr;

 private:
  friend class Application;
  friend class Form;

  Control* parent_ = nullptr;
  std::vector<Control*> children_;
  Rect bounds_;
  forms::Align align_ = alNone;
  bool visible_ = true;
  bool enabled_ = true;
  std::string hint_;
  bool show_hint_ = false;
  forms::Cursor cursor_ = crDefault;
  forms::Color color_ = clBtnFace;
  forms::Font font_;
  int tab_order_ = 0;
  bool tab_stop_ = false;
  int tag_ = 0;
  Peer* peer_ = nullptr;
};

}  // namespace forms
