// Window-manager hints of a form's frame.
#include "forms/qt/window_hints.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWidget>
#include <cstring>

namespace forms::qt {

MotifHints MotifHintsFor(BorderStyle style, BorderIcons icons) {
  MotifHints hints;
  hints.flags = kMwmHintsFunctions | kMwmHintsDecorations;
  if (style == bsNone) {
    hints.functions = kMwmFuncMove;
    return hints;
  }
  const bool sizeable = style == bsSizeable || style == bsSizeToolWin;
  const bool dialog_like = style == bsDialog || style == bsToolWindow || style == bsSizeToolWin;
  const bool system_menu = (icons & biSystemMenu) != 0;
  hints.functions = kMwmFuncMove;
  hints.decorations = kMwmDecorBorder | kMwmDecorTitle;
  if (sizeable) {
    hints.functions |= kMwmFuncResize;
    hints.decorations |= kMwmDecorResizeHandle;
  }
  if (system_menu) {
    hints.functions |= kMwmFuncClose;
    hints.decorations |= kMwmDecorMenu;
    // Dialog frames have no minimise or maximise box, whatever the icons say.
    if (!dialog_like && (icons & biMinimize) != 0) {
      hints.functions |= kMwmFuncMinimize;
      hints.decorations |= kMwmDecorMinimize;
    }
    if (!dialog_like && sizeable && (icons & biMaximize) != 0) {
      hints.functions |= kMwmFuncMaximize;
      hints.decorations |= kMwmDecorMaximize;
    }
  }
  return hints;
}

void ApplyMotifHints(QWidget& window, const MotifHints& hints) {
  auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (x11 == nullptr || !window.isWindow()) return;
  xcb_connection_t* connection = x11->connection();
  if (connection == nullptr) return;
  const char* name = "_MOTIF_WM_HINTS";
  xcb_intern_atom_reply_t* atom =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
  if (atom == nullptr) return;
  const std::uint32_t words[5] = {hints.flags, hints.functions, hints.decorations, hints.input_mode,
                                  hints.status};
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), atom->atom,
                      atom->atom, 32, 5, words);
  xcb_flush(connection);
  std::free(atom);
}

}  // namespace forms::qt
