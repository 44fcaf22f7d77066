// The bevel.
#include "forms/bevel.h"

#include "forms/peer.h"

namespace forms {

void Bevel::SetShape(BevelShape shape) {
  // Setting the present shape returns here, so the peer hears of real changes and not of repeats.
  if (shape == shape_) return;
  shape_ = shape;
  Notify(Property::kBorder);
}

void Bevel::SetStyle(BevelStyle style) {
  if (style == style_) return;
  style_ = style;
  Notify(Property::kBorder);
}

}  // namespace forms
