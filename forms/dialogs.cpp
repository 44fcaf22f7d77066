// Colour and font dialogs run through the backend's modal loop.
#include "forms/dialogs.h"

#include <algorithm>

#include "forms/application.h"
#include "forms/backend.h"

namespace forms {

bool ColorDialog::Execute() {
  // The backend works on a copy, so a cancelled run leaves color_ as it was even if the copy was
  // written to.
  forms::Color chosen = color_;
  bool ok = false;
  App().RunModal([&](Backend& backend) { ok = backend.ExecuteColorDialog(chosen); });
  // Only the low 24 bits are kept: 0x02123456 would become 0x123456.
  if (ok) color_ = chosen & 0xFFFFFF;
  return ok;
}

forms::Font FontDialog::Confirmed(const FontDialogRequest& request, const forms::Font& chosen) {
  forms::Font result = chosen;
  if ((request.options & fdEffects) == 0) {
    result.color = request.font.color;
    result.style.Set(fsUnderline, request.font.style.Contains(fsUnderline));
    result.style.Set(fsStrikeOut, request.font.style.Contains(fsStrikeOut));
  }
  // The limits count only when they form a usable range, which std::clamp also requires. With 8 to
  // 8 a chosen 14 becomes 8, while 0 to 0 or 12 to 8 leaves the size alone.
  if ((request.options & fdLimitSize) != 0 && request.max_size >= request.min_size && request.max_size > 0) {
    result.size = std::clamp(result.size, request.min_size, request.max_size);
  }
  return result;
}

bool FontDialog::Execute() {
  FontDialogRequest request{font_, min_size_, max_size_, options_};
  forms::Font chosen = font_;
  bool ok = false;
  App().RunModal([&](Backend& backend) { ok = backend.ExecuteFontDialog(request, chosen); });
  // The request still holds the font from before the run, from which Confirmed restores the
  // effects.
  if (ok) font_ = Confirmed(request, chosen);
  return ok;
}

}  // namespace forms
