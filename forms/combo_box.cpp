// The editable drop-down box.
#include "forms/combo_box.h"

namespace forms {

ComboBox::ComboBox(Control* parent) : Edit(parent) { items_.SetObserver(&observer_); }

// observer_ is declared after items_ and so destroyed first; the list must let go of it before
// that.
ComboBox::~ComboBox() { items_.SetObserver(nullptr); }

int ComboBox::ItemIndex() const {
  for (int i = 0; i < items_.Count(); ++i) {
    if (items_.Line(i) == Text()) return i;
  }
  return -1;
}

void ComboBox::SetItemIndex(int index) {
  SetText(index >= 0 && index < items_.Count() ? items_.Line(index) : std::string());
  Notify(Property::kItemIndex);
}

void ComboBox::SetText(std::string_view text) {
  // Taking the handler out keeps Edit::SetText from running it.
  auto handler = std::move(OnChange);
  OnChange = nullptr;
  Edit::SetText(text);
  OnChange = std::move(handler);
}

void ComboBox::Pick(int index) {
  if (index < 0 || index >= items_.Count()) return;
  // Calls the base version, which leaves OnChange in place, so the user's pick runs it.
  Edit::SetText(items_.Line(index));
  Notify(Property::kItemIndex);
}

}  // namespace forms
