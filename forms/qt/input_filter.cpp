// Keys and clicks to the model.
#include "forms/qt/input_filter.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>

#include "forms/application.h"
#include "forms/qt/control_peer.h"
#include "forms/qt/conversions.h"
#include "forms/qt/form_window.h"
#include "forms/qt/key_map.h"
#include "forms/qt/menu_peer.h"
#include "forms/qt/qt_backend.h"
#include "textfiles/text.h"

namespace forms::qt {
namespace {

FormWindow* FormWindowOf(QObject* watched) {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr) return nullptr;
  auto* window = qobject_cast<FormWindow*>(widget->window());
  return window != nullptr && window->Model() != nullptr ? window : nullptr;
}

bool InsideMenuBar(QWidget* widget) {
  for (QWidget* w = widget; w != nullptr && !w->isWindow(); w = w->parentWidget()) {
    if (qobject_cast<QMenuBar*>(w) != nullptr) return true;
  }
  return false;
}

// The Windows-1251 characters a key press types, as the window system would hand them on: Ctrl with a
// letter types its control character, Ctrl with anything else and Delete type nothing.
std::string TypedChars(const QKeyEvent& key, ShiftState shift) {
  std::string typed;
  for (char32_t code : key.text().toUcs4()) {
    if (code == 0x7F) continue;
    if (shift.Contains(ssCtrl)) {
      if ((code >= 'a' && code <= 'z') || (code >= 'A' && code <= 'Z')) {
        typed += static_cast<char>(code & 0x1F);
      } else if (code < 0x20) {
        typed += static_cast<char>(code);
      }
      continue;
    }
    typed += code < 0x20 ? static_cast<char>(code) : static_cast<char>(UnicodeToCp1251(code));
  }
  return typed;
}

}  // namespace

bool InputFilter::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
      break;
    default:
      return false;
  }
  FormWindow* window = FormWindowOf(watched);
  if (window == nullptr) return false;
  auto* widget = static_cast<QWidget*>(watched);
  switch (event->type()) {
    case QEvent::ShortcutOverride:
      // Taken by the window itself, so that no Qt shortcut (mnemonics included) acts on its own.
      event->accept();
      return true;
    case QEvent::KeyPress:
      return KeyPress(*window, widget, event);
    case QEvent::KeyRelease:
      return KeyRelease(*window, widget, event);
    case QEvent::InputMethod: {
      Application* app = backend_.App();
      const std::string typed = FromQString(static_cast<QInputMethodEvent*>(event)->commitString());
      if (app != nullptr) {
        for (char c : typed) app->DispatchChar(c);
      }
      return true;
    }
    default:
      return Mouse(*window, static_cast<QWidget*>(watched), event);
  }
}

bool InputFilter::KeyPress(FormWindow& window, QWidget* widget, QEvent* event) {
  Application* app = backend_.App();
  if (app == nullptr) return true;
  const auto& key = *static_cast<QKeyEvent*>(event);
  const int vk = VirtualKeyOf(key.key(), key.text());
  alt_alone_ = vk == VK_MENU && (key.modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
  if (InsideMenuBar(widget)) {
    // The selected menu bar: its keys are the menu loop's, and one it does not use goes nowhere else;
    // F10 (or Alt, at its release) leaves it.
    if (vk == VK_F10) {
      window.Menu().Leave();
    } else if (!alt_alone_) {
      static_cast<QObject*>(widget)->event(event);
    }
    event->accept();
    return true;
  }
  ShiftState shift = ShiftStateOf(key.modifiers());
  // A modifier key's own press counts it as held.
  if (vk == VK_SHIFT) shift = shift | ssShift;
  if (vk == VK_CONTROL) shift = shift | ssCtrl;
  if (vk == VK_MENU) shift = shift | ssAlt;
  const bool consumed = vk != 0 && app->DispatchKeyDown(vk, shift);
  if (consumed) return true;
  if (vk == VK_F10 && shift == ShiftState() && window.Model() != nullptr && window.Model()->AcceptsInput()) {
    window.Menu().SelectForKeyboard();
    return true;
  }
  if ((vk == VK_F10 && shift == ShiftState(ssShift)) || key.key() == Qt::Key_Menu) {
    // Shift+F10 and the menu key: the focused control's context menu, at the control.
    Form* form = window.Model();
    Control* control = form != nullptr && form->AcceptsInput() ? form->ActiveControl() : nullptr;
    ControlPeer* peer = control != nullptr && control->AcceptsInput() ? backend_.PeerOf(*control) : nullptr;
    if (peer != nullptr && peer->Widget() != nullptr) {
      QWidget* target = peer->FocusTarget() != nullptr ? peer->FocusTarget() : peer->Widget();
      peer->ShowContextMenu(target->mapToGlobal(QPoint(2, target->height())));
    }
    return true;
  }
  if (shift.Contains(ssAlt)) {
    // Alt with a letter is a system key: it types nothing, but may open a menu by its access letter.
    const std::string typed = FromQString(key.text().toLower());
    char letter = typed.size() == 1 ? typed[0] : 0;
    if (letter == 0 && vk >= 'A' && vk <= 'Z') letter = static_cast<char>(vk);
    if (letter != 0 && window.Model() != nullptr && window.Model()->AcceptsInput()) {
      window.Menu().OpenByAccessLetter(letter);
    }
    return true;
  }
  for (char c : TypedChars(key, shift)) app->DispatchChar(c);
  return true;
}

bool InputFilter::KeyRelease(FormWindow& window, QWidget* widget, QEvent* event) {
  Application* app = backend_.App();
  const auto& key = *static_cast<QKeyEvent*>(event);
  // The window system repeats a held key as key-downs alone.
  if (app == nullptr || key.isAutoRepeat()) return true;
  const int vk = VirtualKeyOf(key.key(), key.text());
  const bool alt_alone = vk == VK_MENU && alt_alone_;
  alt_alone_ = false;
  if (InsideMenuBar(widget)) {
    if (alt_alone) {
      window.Menu().Leave();
    } else {
      static_cast<QObject*>(widget)->event(event);
    }
    event->accept();
    return true;
  }
  if (vk != 0) app->DispatchKeyUp(vk, ShiftStateOf(key.modifiers()));
  if (alt_alone && window.Model() != nullptr && window.Model()->AcceptsInput())
    window.Menu().SelectForKeyboard();
  return true;
}

bool InputFilter::Mouse(FormWindow& window, QWidget* widget, QEvent* event) {
  Application* app = backend_.App();
  Form* form = window.Model();
  if (app == nullptr || form == nullptr) return false;
  if (event->type() == QEvent::MouseButtonPress) alt_alone_ = false;
  if (!form->Enabled() || app->InModal()) {
    // A press on a disabled window brings forward the open window that holds the input.
    if (event->type() == QEvent::MouseButtonPress) window.ForwardToOpenWindow();
    return true;
  }
  if (event->type() != QEvent::ContextMenu && event->type() != QEvent::Wheel &&
      static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
      qobject_cast<QLineEdit*>(widget) != nullptr) {
    // The desktop's middle-button paste would put text into the widget behind the edit's back; the edits
    // take text only through their model (typing, the clipboard keys and the context menu).
    return true;
  }
  if (event->type() == QEvent::ContextMenu || event->type() == QEvent::MouseButtonDblClick) {
    ControlPeer* peer = backend_.PeerAt(widget);
    if (peer == nullptr || peer->Model() == nullptr || !peer->Model()->AcceptsInput()) return false;
    if (event->type() == QEvent::ContextMenu) {
      return peer->ShowContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
    }
    const auto& mouse = *static_cast<QMouseEvent*>(event);
    return mouse.button() == Qt::LeftButton && peer->DoubleClick(mouse.globalPosition().toPoint());
  }
  if (event->type() != QEvent::MouseButtonPress) return false;
  const auto& mouse = *static_cast<QMouseEvent*>(event);
  if (mouse.button() != Qt::LeftButton || InsideMenuBar(widget)) return false;
  if (has_last_press_ && mouse.timestamp() == last_press_time_ && mouse.globalPosition() == last_press_pos_) {
    return false;
  }
  ControlPeer* peer = backend_.PeerAt(widget);
  if (peer == nullptr || peer->Model() == nullptr) return false;
  has_last_press_ = true;
  last_press_time_ = mouse.timestamp();
  last_press_pos_ = mouse.globalPosition();
  if (peer->ClicksOnPress()) app->ClickControl(*peer->Model());
  return false;
}

}  // namespace forms::qt
