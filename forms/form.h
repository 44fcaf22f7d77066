// A window of the program. A program's window is a class derived from Form whose members are its controls
// and components and whose constructor sets their design values and binds their events:
//
//   class TForm2 : public forms::Form {
//    public:
//     explicit TForm2(forms::Application& app) : Form(app) {
//       SetCaption("Редактор"_cp1251);
//       SetBorderStyle(forms::bsDialog);
//       SetClientSize(305, 185);
//       SetPosition(forms::poScreenCenter);
//       Button2.OnClick = [this] { Button2Click(); };
//       OnClose = [this](forms::CloseAction&) { Button2Click(); };
//     }
//     forms::Button Button2{this};
//   };
//
// Forms are built by Application::CreateForm, which owns them. A form starts hidden. Its position and size
// are those of the outer frame on the screen; the client size is the frame's inside (the backend's frame
// extents lie between them), and every outer size is held at or above the window system's smallest
// window size. A disabled form takes no mouse or keyboard input and its menu shortcuts do nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/control.h"

namespace forms {

class Button;
class Component;
class MainMenu;
class MenuItem;

enum BorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

// Title-bar buttons (a set: biSystemMenu | biMinimize). The close box comes with the system menu.
using BorderIcons = unsigned;
inline constexpr BorderIcons biSystemMenu = 1;
inline constexpr BorderIcons biMinimize = 2;
inline constexpr BorderIcons biMaximize = 4;
inline constexpr BorderIcons biHelp = 8;

// Where a form appears when it is first shown.
enum FormPosition { poDesigned, poDefault, poScreenCenter, poDesktopCenter };

enum WindowState { wsNormal, wsMinimized, wsMaximized };

// What closing does: caHide hides the form (the main form: ends the program), caNone keeps it open.
enum CloseAction { caNone, caHide, caFree, caMinimize };

class Form : public Control {
 public:
  explicit Form(Application& app);
  ~Form() override;

  ControlKind Kind() const override { return ControlKind::kForm; }
  // The application that owns the form.
  Application& App() const { return *app_; }

  // Title-bar text.
  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);
  // Frame kind and title-bar buttons (defaults: bsSizeable; system menu, minimise and maximise).
  forms::BorderStyle BorderStyle() const { return border_style_; }
  void SetBorderStyle(forms::BorderStyle style);
  forms::BorderIcons BorderIcons() const { return border_icons_; }
  void SetBorderIcons(forms::BorderIcons icons);
  // True when the frame lets the user resize the window.
  bool Resizable() const { return border_style_ == bsSizeable || border_style_ == bsSizeToolWin; }
  // True when the title bar has a close box (a system menu; a dialog frame without one has none).
  bool HasCloseBox() const { return (border_icons_ & biSystemMenu) != 0 && border_style_ != bsNone; }
  // Where the form appears when first shown (default poDesigned: at Left, Top).
  FormPosition Position() const { return position_; }
  void SetPosition(FormPosition position) { position_ = position; }

  // Outer frame position and size in screen pixels.
  int Left() const override;
  int Top() const override;
  int Width() const override;
  int Height() const override;
  // Moves and sizes the outer frame; width and height are held at or above MinimumWindowSize().
  void SetBounds(int left, int top, int width, int height) override;
  // The client area's size (inside the frame, caption and menu bar).
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientWidth(int width) { SetClientSize(width, ClientHeight()); }
  void SetClientHeight(int height) { SetClientSize(ClientWidth(), height); }
  void SetClientSize(int width, int height);
  // What the frame adds around the client area, as the backend reports it for this form.
  FrameExtents Frame() const;
  // Moves the form to the middle of the desktop, keeping its size.
  void CenterOnDesktop();
  // Normal, minimised or maximised; maximising takes the backend's maximised bounds, normal gives back
  // the bounds the form had before.
  forms::WindowState WindowState() const { return window_state_; }
  void SetWindowState(forms::WindowState state);

  // Showing a form activates it; the first show of a poScreenCenter form centres it on the desktop, later
  // shows keep where it was.
  void SetVisible(bool visible) override;
  // True once the form has been shown.
  bool WasShown() const { return was_shown_; }
  // True when the form is the application's active window.
  bool Active() const;

  // Closes the form as its own command: runs OnClose (action caHide unless it changes it); then caHide
  // hides the form, or ends the program when this is the main form; caNone keeps it.
  void Close();
  // Run by Close, and therefore also when the window system closes the window.
  std::function<void(CloseAction& action)> OnClose;
  // Run by Application::CreateForm after the form is built, under the application's error handler.
  std::function<void()> OnCreate;

  // The control that holds (or gets, when the form is activated) the keyboard focus; may be null.
  Control* ActiveControl() const { return active_control_; }
  // Sets the focused control without the checks of Control::SetFocus (as at design time).
  void SetActiveControl(Control* control);
  // The control in which a selection was last made (an edit's or the dialogue view's); null for none.
  // The copy key copies that selection while it is there, also when the focus has moved on.
  Control* UserSelectionControl() const { return selection_control_; }
  void NoteUserSelection(Control& control) { selection_control_ = &control; }
  // Moves the focus to the next (or previous) control in tab order that can take it.
  void SelectNext(bool forward = true);

  // The main menu shown in the window; its items' shortcuts act while this form is active and enabled.
  MainMenu* Menu() const { return menu_; }
  void SetMenu(MainMenu* menu);
  // The first button (in tree order) with Default set, or null.
  Button* DefaultButton() const;
  // The first button with Cancel set, or null.
  Button* CancelButton() const;
  // The non-visual components, in creation order.
  const std::vector<Component*>& Components() const { return components_; }

  // Backend: the window system moved or resized the outer frame (a drag by the user, the window manager);
  // updates the model without notifying the peer back.
  void ApplyWindowSystemBounds(const Rect& outer);

 private:
  friend class Application;
  friend class Component;
  friend class Control;

  // After construction: each component's Loaded, in creation order (media players open here).
  void Loaded();
  // Enter, Escape and Tab, when the focused control does not use them; true when used.
  bool HandleDialogKey(int key, ShiftState shift);
  // The enabled menu item carrying the shortcut, or null.
  MenuItem* FindShortCut(ShortCut shortcut) const;

  Application* app_;
  std::string caption_;
  forms::BorderStyle border_style_ = bsSizeable;
  forms::BorderIcons border_icons_ = biSystemMenu | biMinimize | biMaximize;
  FormPosition position_ = poDesigned;
  forms::WindowState window_state_ = wsNormal;
  // Outer left/top and client width/height before maximising.
  Rect restore_bounds_;
  bool was_shown_ = false;
  Control* selection_control_ = nullptr;
  Control* active_control_ = nullptr;
  MainMenu* menu_ = nullptr;
  std::vector<Component*> components_;
};

}  // namespace forms
