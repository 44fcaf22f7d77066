// The list box.
#include "forms/list_box.h"

namespace forms {

ListBox::ListBox(Control* parent) : Control(parent) {
  SetColor(clWindow);
  SetTabStop(true);
  items_.SetObserver(&observer_);
}

// Detaches observer_, which is declared after items_ and so destroyed before it.
ListBox::~ListBox() { items_.SetObserver(nullptr); }

// The stored index can outlast its item: 3 with three items left reads as -1.
int ListBox::ItemIndex() const { return item_index_ < items_.Count() ? item_index_ : -1; }

void ListBox::SetItemIndex(int index) {
  if (index < -1 || index >= items_.Count()) index = -1;
  if (index == item_index_) return;
  item_index_ = index;
  Notify(Property::kItemIndex);
}

}  // namespace forms
