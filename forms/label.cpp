// The label.
#include "forms/label.h"

namespace forms {

// Wrapping and transparency are both passed as kOther, not as separate properties.
void Label::SetWordWrap(bool wrap) { Update(word_wrap_, wrap, Property::kOther); }

void Label::SetTransparent(bool transparent) { Update(transparent_, transparent, Property::kOther); }

}  // namespace forms
