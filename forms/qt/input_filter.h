// The user's input to the program's windows, taken before any widget sees it. Installed on the
// QApplication, it turns every key press into Application::DispatchKeyDown with the key's virtual-key
// code and shift state and, when the model did not consume it, into Application::DispatchChar for each
// character it typed (Windows-1251); key releases into DispatchKeyUp. No key reaches a widget: the model
// types, moves the caret and presses buttons, and the widgets show it. Qt's own shortcuts never act in
// the program's windows. Alt with a letter that no shortcut took opens the menu with that access
// letter; F10, or Alt pressed and released alone, selects the menu bar, and while it is selected (or one
// of its menus is open) keys are the menu's own, as in the platform's menu loop. Mouse input to a
// disabled window is dropped (a press there brings the open window that disabled it forward); a press on
// a control is the user's click on it (Application::ClickControl); a double click and the context menu
// go to the control's peer. Windows that are not the program's forms (Qt's dialogs, popup menus) get
// their input as usual.
#pragma once

#include <QObject>
#include <QPointF>

namespace forms::qt {

class FormWindow;
class QtBackend;

class InputFilter : public QObject {
  Q_OBJECT

 public:
  explicit InputFilter(QtBackend& backend) : backend_(backend) {}
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool KeyPress(FormWindow& window, QWidget* widget, QEvent* event);
  bool KeyRelease(FormWindow& window, QWidget* widget, QEvent* event);
  bool Mouse(FormWindow& window, QWidget* widget, QEvent* event);

  QtBackend& backend_;
  // Alt is held and no other key or button was pressed since its press: its release selects the menu bar.
  bool alt_alone_ = false;
  // The last mouse press taken as a click: the same press reaches each parent of a widget that ignores it.
  quint64 last_press_time_ = 0;
  QPointF last_press_pos_;
  bool has_last_press_ = false;
};

}  // namespace forms::qt
