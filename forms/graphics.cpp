// System colours resolved to the classic window system's values.
#include "forms/graphics.h"

namespace forms {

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
