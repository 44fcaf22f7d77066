// The widget side of one control: a ControlPeer makes the widget that draws its control, shows the
// control's present state in it, and follows every change the control reports. It never changes the
// control from the widget's side except as the user's input, which goes through the application object
// (clicks, picks, caret moves). Each kind of control has a peer class of its own; this is their base,
// which handles what every control shares (place and size, docking, visibility, enabled state, hint,
// pointer, colour and font).
#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>

#include "forms/control.h"
#include "forms/peer.h"

namespace forms::qt {

class QtBackend;

class ControlPeer : public Peer {
 public:
  ControlPeer(QtBackend& backend, Control& control);
  ~ControlPeer() override;
  ControlPeer(const ControlPeer&) = delete;
  ControlPeer& operator=(const ControlPeer&) = delete;

  // Makes the widget inside parent (null for a form) and shows the control's present state.
  void Build(QWidget* parent);
  // The control (null once it is destroyed).
  Control* Model() const { return control_; }
  // The widget that draws the control.
  QWidget* Widget() const { return widget_; }
  // The widget that holds the control's children.
  virtual QWidget* Container() const { return widget_; }
  // The widget that shows the keyboard focus when the control holds it.
  virtual QWidget* FocusTarget() const { return widget_; }
  // True when a mouse press on the widget is the user's click on the control (buttons report their
  // clicks themselves, on release).
  virtual bool ClicksOnPress() const { return true; }
  // The user asked for the control's context menu at a screen position; true when the control has one
  // (it was shown and its choice carried out).
  virtual bool ShowContextMenu(const QPoint& /*global_pos*/) { return false; }
  // A double click at a screen position; true when the control took it.
  virtual bool DoubleClick(const QPoint& /*global_pos*/) { return false; }
  // Places the widget where the control lies in its parent (docked controls along their parent's edge).
  virtual void ApplyBounds();
  // Forgets the control and the widget without touching either (the form is being detached).
  void Release();

  void Changed(Property property) override;
  void Destroyed() override;

 protected:
  // Makes the kind's widget.
  virtual QWidget* Create(QWidget* parent) = 0;
  // The kind's own handling of a change; Build calls it once for every property.
  virtual void Update(Property /*property*/) {}
  // Applies the control's colour and font colour (default: a filled background).
  virtual void ApplyColors();
  // The caption the widget draws on one line ("&" access letters included), fitted to the designed box
  // (see caption_fit.h); empty for controls without one.
  virtual QString CaptionToFit() const { return {}; }
  // Draws the caption in the control's font, narrowed where the box would cut it.
  void FitCaption();
  // Applies the control's mouse pointer.
  void ApplyCursor();
  // Runs a user action under the application's error handler.
  void RunUserAction(const std::function<void()>& action);
  // Sets widget colours: the background role filled with the control's colour, the text roles in the
  // font colour.
  void SetPaletteColors(QWidget* widget, bool fill, QPalette::ColorRole background);
  // Keeps a part of a control that the platform draws in the system's colours (a scroll bar) from the
  // colours of the control and its window.
  static void KeepSystemColors(QWidget* widget);
  // For containers and labels: filled with the control's colour when it has one of its own (other
  // than the default button face), else unfilled, so that the parent's background shows through.
  void SetParentOrOwnColors(bool transparent = false);
  // True, and the content marked out of date, while the control is hidden. The windows pass whole files
  // through hidden line lists (a knowledge base of thousands of lines, many times a reply); laying them
  // out for nobody would cost most of the program's time. Line peers skip their content updates then, and
  // the content is rebuilt (as a kItems update) when the control is shown.
  bool DeferWhileHidden();

  QtBackend& backend_;
  Control* control_;
  QPointer<QWidget> widget_;
  // True while the peer itself changes the widget, so that the widget's signals are not taken for input.
  bool syncing_ = false;
  // The widget's content lags behind the hidden control's lines.
  bool content_stale_ = false;
};

// Makes the peer for a control of any kind but a form.
std::unique_ptr<ControlPeer> MakeControlPeer(QtBackend& backend, Control& control);

}  // namespace forms::qt
