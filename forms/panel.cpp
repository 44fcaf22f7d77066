// Containers.
#include "forms/panel.h"

namespace forms {

// Reports kCaption, so an attached peer knows to reread the caption.
void CaptionedContainer::SetCaption(std::string_view caption) {
  Update(caption_, caption, Property::kCaption);
}

}  // namespace forms
