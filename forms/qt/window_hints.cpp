// Window-manager hints of a form's frame.
#include "forms/qt/window_hints.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QThread>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace forms::qt {
namespace {

xcb_connection_t* Connection() {
  // The native interface is null when Qt runs on a platform other than X11; callers take a null
  // connection as the sign to do nothing.
  auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 != nullptr ? x11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* connection, const char* name) {
  // Waits for the server's answer. The 0 lets the server create a name it does not know yet, so
  // XCB_ATOM_NONE here means that the request failed. The reply is allocated by xcb and must be
  // freed by the caller.
  xcb_intern_atom_reply_t* reply =
      xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr);
  if (reply == nullptr) return XCB_ATOM_NONE;
  const xcb_atom_t atom = reply->atom;
  std::free(reply);
  return atom;
}

// The 32-bit words of a window property; empty when it is not set.
std::vector<std::uint32_t> Words(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t property) {
  std::vector<std::uint32_t> words;
  // The length is counted in 32-bit units, so at most 16 words are read; the first 0 leaves the
  // property in place.
  xcb_get_property_reply_t* reply = xcb_get_property_reply(
      connection, xcb_get_property(connection, 0, window, property, XCB_ATOM_ANY, 0, 16), nullptr);
  if (reply == nullptr) return words;
  // A property that is not set comes back with format 0 and so gives the empty result.
  if (reply->format == 32) {
    const auto* data = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
    // The value length is in bytes: 16 bytes make 4 words. They are copied because the data lies
    // inside the reply freed below.
    words.assign(data, data + xcb_get_property_value_length(reply) / 4);
  }
  std::free(reply);
  return words;
}

}  // namespace

// For example, bsDialog with the system menu gives functions 4 + 32 = 36 and decorations 2 + 8 +
// 16 = 26; the minimise and maximise icons would not change either number.
MotifHints MotifHintsFor(BorderStyle style, BorderIcons icons) {
  MotifHints hints;
  // Both flags are set even for bsNone, where decorations stays 0: that asks for a bare window
  // instead of leaving the choice to the window manager.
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
  // The other two buttons are nested here because they depend on the system menu: without it their
  // icons have no effect.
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
  xcb_connection_t* connection = Connection();
  // Tested before winId() is called, since that call makes Qt create a native window for a widget
  // that has none.
  if (connection == nullptr || !window.isWindow()) return;
  const xcb_atom_t atom = Atom(connection, "_MOTIF_WM_HINTS");
  if (atom == XCB_ATOM_NONE) return;
  const std::uint32_t words[5] = {hints.flags, hints.functions, hints.decorations, hints.input_mode,
                                  hints.status};
  // The property's type is the same atom as its name. Replacing the value lets the hints be set
  // again after a style change.
  xcb_change_property(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()), atom, atom,
                      32, 5, words);
  xcb_flush(connection);
}

std::optional<QMargins> RequestFrameExtents(QWidget& window) {
  xcb_connection_t* connection = Connection();
  if (connection == nullptr || !window.isWindow()) return std::nullopt;
  const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
  if (screen == nullptr) return std::nullopt;
  // Without a window manager nobody would answer, so zero margins are returned at once instead of
  // after the full wait below.
  if (Words(connection, screen->root, Atom(connection, "_NET_SUPPORTING_WM_CHECK")).empty()) return QMargins();
  const auto id = static_cast<xcb_window_t>(window.winId());
  const xcb_atom_t extents = Atom(connection, "_NET_FRAME_EXTENTS");
  xcb_client_message_event_t request{};
  request.response_type = XCB_CLIENT_MESSAGE;
  request.format = 32;
  request.window = id;
  request.type = Atom(connection, "_NET_REQUEST_FRAME_EXTENTS");
  // Sent to the root window with these masks, the message reaches the client that manages the
  // root's children, which is the window manager.
  xcb_send_event(connection, 0, screen->root,
                 XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT,
                 reinterpret_cast<const char*>(&request));
  xcb_flush(connection);
  // The window manager answers by setting the property on the window; a few milliseconds as a rule.
  for (int attempt = 0; attempt < 100; ++attempt) {
    // The calling thread blocks while it polls, for about half a second (100 tries of 5 ms) before
    // giving up.
    const std::vector<std::uint32_t> words = Words(connection, id, extents);
    if (words.size() >= 4) {
      // The property's order is left, right, top, bottom, while QMargins takes left, top, right,
      // bottom; words 4, 4, 24, 4 become QMargins(4, 24, 4, 4).
      return QMargins(static_cast<int>(words[0]), static_cast<int>(words[2]), static_cast<int>(words[1]),
                      static_cast<int>(words[3]));
    }
    QThread::msleep(5);
  }
  return std::nullopt;
}

}  // namespace forms::qt
