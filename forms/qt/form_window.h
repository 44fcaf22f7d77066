// A form's window: a top-level QWidget with the form's menu bar along its top and, below it, the client
// area that holds the controls' widgets at their designed pixel places. FormPeer keeps it in step with
// the form: caption, frame kind and title-bar buttons, outer position and client size (applied at once,
// also many times within one handler, and to fixed-size frames, whose size only the user cannot change),
// visibility, maximised state, activation and the focused control. The other way, the close box goes to
// Application::RequestClose (the model decides whether the window hides or the program ends), a move or
// resize by the user or the window manager to Form::ApplyWindowSystemBounds, and activation by the
// window system to Application::ActivateForm.
//
// Under a window manager every other form is transient for the main form's window, so that it stays
// above it and goes with it (minimised with it, restored with it). While a form is disabled because an
// auxiliary window is open, a click on it or its activation by the window system brings that open window
// forward instead (restoring it when the window manager had minimised it).
#pragma once

#include <QMargins>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>
#include <deque>
#include <memory>
#include <optional>

#include "forms/form.h"
#include "forms/qt/control_peer.h"

namespace forms::qt {

class FormPeer;
class MenuBarPeer;

class FormWindow : public QWidget {
  Q_OBJECT

 public:
  FormWindow(QtBackend& backend, FormPeer& peer, Form& form);
  ~FormWindow() override;

  // The form (null once it is detached).
  Form* Model() const { return form_; }
  void Forget() { form_ = nullptr; }
  // The client area and the menu bar.
  QWidget* Client() const { return client_; }
  QMenuBar* MenuBar() const { return menu_bar_; }
  MenuBarPeer& Menu() const { return *menu_; }
  // What the window system's frame adds around the window (measured once the window has been shown; the
  // classic frame's metrics before).
  QMargins SystemFrame() const;
  // The classic frame's metrics for a border style.
  static QMargins DefaultFrame(BorderStyle style);

  // Applies the form's outer position and client size.
  void ApplyGeometry();
  // Applies the frame kind and title-bar buttons.
  void ApplyBorder();
  // Makes the window transient for the main form's window (nothing for the main form itself).
  void ApplyOwner();
  // When the form is disabled: brings the program's open enabled window forward (restored, raised and
  // activated); true when there was one.
  bool ForwardToOpenWindow();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  // The outer frame's top left corner on the screen.
  QPoint FramePosition() const;
  // The window system moved or resized the window: tells the form, unless it is a geometry we asked for.
  void ReportGeometry();
  void LayOut();

  QtBackend& backend_;
  FormPeer& peer_;
  Form* form_;
  QWidget* client_;
  QMenuBar* menu_bar_;
  std::unique_ptr<MenuBarPeer> menu_;
  // Geometries (frame position, inner size) asked of the window system and not yet confirmed.
  std::deque<QRect> requested_;
  bool shown_ = false;
  // The frame the window manager said it will put around the window, asked before the first show.
  std::optional<QMargins> announced_frame_;
};

class FormPeer : public ControlPeer {
 public:
  FormPeer(QtBackend& backend, Form& form) : ControlPeer(backend, form) {}
  ~FormPeer() override;
  FormWindow* Window() const;
  QWidget* Container() const override;
  void ApplyBounds() override;
  void Changed(Property property) override;
  // Drops the peers of the form and its menu.
  void ReleaseAll();
  // Gives the keyboard focus to the form's focused control while the form is active.
  void ShowFocus();

 protected:
  QWidget* Create(QWidget* parent) override;
  void Update(Property property) override;
  void ApplyColors() override;

 private:
  Form* Model() const { return static_cast<Form*>(control_); }
};

}  // namespace forms::qt
