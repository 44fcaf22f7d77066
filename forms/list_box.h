// The list box: a plain line list of items and the index of the selected item (-1: none).
#pragma once

#include <functional>

#include "forms/control.h"
#include "forms/line_control.h"
#include "textfiles/line_list.h"

namespace forms {

class ListBox : public Control {
 public:
  explicit ListBox(Control* parent);
  ~ListBox() override;

  ControlKind Kind() const override { return ControlKind::kListBox; }
  bool TakesFocus() const override { return true; }

  PlainLines& Items() { return items_; }
  const PlainLines& Items() const { return items_; }
  // The selected item, -1 for none; an index out of range selects none.
  int ItemIndex() const;
  void SetItemIndex(int index);

 private:
  PlainLines items_;
  PeerLineObserver observer_{*this};
  int item_index_ = -1;
};

}  // namespace forms
