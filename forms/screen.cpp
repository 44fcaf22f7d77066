// The screen object.
#include "forms/screen.h"

#include "forms/backend.h"

namespace forms {

void ScreenObject::SetCursor(forms::Cursor cursor) {
  if (cursor == cursor_) return;
  cursor_ = cursor;
  if (backend_ != nullptr) backend_->SetScreenCursor(cursor);
}

Rect ScreenObject::DesktopRect() const {
  return backend_ != nullptr ? backend_->DesktopRect() : Rect{0, 0, 1280, 1024};
}

Size ScreenObject::MinimumWindowSize() const {
  // The fixed size lets callers work without a backend, as DesktopRect does.
  return backend_ != nullptr ? backend_->MinimumWindowSize() : Size{112, 27};
}

void ScreenObject::Bind(Backend* backend) {
  backend_ = backend;
  // A pointer chosen earlier does not carry over. The backend is called directly because SetCursor
  // would return early when the pointer is already crDefault.
  cursor_ = crDefault;
  if (backend_ != nullptr) backend_->SetScreenCursor(cursor_);
}

ScreenObject& Screen() {
  static ScreenObject screen;
  return screen;
}

}  // namespace forms
