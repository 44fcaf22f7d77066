// The screen: the program-wide mouse pointer (crHourGlass while a handler works, crDefault for each
// control's own), and the desktop's geometry and the window system's smallest window size, as the
// application's backend reports them.
#pragma once

#include "forms/cursor.h"
#include "forms/graphics.h"

namespace forms {

class Backend;

class ScreenObject {
 public:
  // The screen's pointer (crDefault at start).
  forms::Cursor Cursor() const { return cursor_; }
  void SetCursor(forms::Cursor cursor);
  // The desktop's rectangle (1280 x 1024 when no backend is bound).
  Rect DesktopRect() const;
  // The smallest outer window size (112 x 27 when no backend is bound).
  Size MinimumWindowSize() const;

  // The application object binds its backend here (null when it ends, which also resets the pointer).
  void Bind(Backend* backend);

 private:
  forms::Cursor cursor_ = crDefault;
  Backend* backend_ = nullptr;
};

// The program's screen.
ScreenObject& Screen();

}  // namespace forms
