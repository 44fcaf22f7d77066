// System colours resolved to the classic window system's values; point sizes as pixel heights.
#include "forms/graphics.h"

#include <algorithm>

namespace forms {

int PointsToPixels(int points) {
  // In 64 bits: a size from the settings may be as large as an int holds.
  const std::int64_t pixels = (static_cast<std::int64_t>(points) * 96 + 36) / 72;
  return static_cast<int>(std::clamp<std::int64_t>(pixels, 1, kMaxPixelHeight));
}

Color ColorToRgb(Color color) {
  if (!IsSystemColor(color)) return color & 0xFFFFFF;
  switch (color & 0xFF) {
    case 5:  // window background
      return clWhite;
    case 8:   // window text
    case 18:  // button text
      return clBlack;
    case 13:  // highlight
      return clNavy;
    case 14:  // highlight text
      return clWhite;
    case 15:  // button face
      return clSilver;
    case 24:  // tooltip background
      return Rgb(255, 255, 225);
    default:
      return clBlack;
  }
}

}  // namespace forms
