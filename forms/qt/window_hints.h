// What a form's frame means to an X11 window manager, and what frame it puts around a window. Qt derives the Motif window-manager hints from its
// window flags in its own way (a dialog gets no decoration hints at all, so the window manager draws
// every title-bar button); these are set here from the form's design instead: a fixed frame can be
// neither resized nor maximised, a frame with the caption alone has no button and no window menu, and
// the close box comes with the system menu. On other platforms nothing is done.
#pragma once

#include <QMargins>
#include <cstdint>
#include <optional>

#include "forms/form.h"

class QWidget;

namespace forms::qt {

// The five words of the _MOTIF_WM_HINTS property: flags, functions, decorations, input mode, status.
struct MotifHints {
  std::uint32_t flags = 0;
  std::uint32_t functions = 0;
  std::uint32_t decorations = 0;
  std::uint32_t input_mode = 0;
  std::uint32_t status = 0;
  friend bool operator==(const MotifHints&, const MotifHints&) = default;
};

// Function and decoration bits of the Motif hints.
inline constexpr std::uint32_t kMwmHintsFunctions = 1;
inline constexpr std::uint32_t kMwmHintsDecorations = 2;
inline constexpr std::uint32_t kMwmFuncResize = 2;
inline constexpr std::uint32_t kMwmFuncMove = 4;
inline constexpr std::uint32_t kMwmFuncMinimize = 8;
inline constexpr std::uint32_t kMwmFuncMaximize = 16;
inline constexpr std::uint32_t kMwmFuncClose = 32;
inline constexpr std::uint32_t kMwmDecorBorder = 2;
inline constexpr std::uint32_t kMwmDecorResizeHandle = 4;
inline constexpr std::uint32_t kMwmDecorTitle = 8;
inline constexpr std::uint32_t kMwmDecorMenu = 16;
inline constexpr std::uint32_t kMwmDecorMinimize = 32;
inline constexpr std::uint32_t kMwmDecorMaximize = 64;

// The hints that a frame kind and its title-bar buttons mean.
MotifHints MotifHintsFor(BorderStyle style, BorderIcons icons);

// Sets the hints on a top-level window whose native window exists (X11 only).
void ApplyMotifHints(QWidget& window, const MotifHints& hints);

// The frame the window manager will put around a top-level window that is not shown yet, asked of it
// (_NET_REQUEST_FRAME_EXTENTS) so that the window can be placed by its outer frame from its first show;
// no frame when no window manager runs; nullopt off X11 or when the window manager does not answer.
std::optional<QMargins> RequestFrameExtents(QWidget& window);

}  // namespace forms::qt
