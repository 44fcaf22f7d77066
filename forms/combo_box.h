// The editable drop-down box: a text the user types or picks from its items. OnChange runs when the user
// changes the text (typing or picking an item); setting Text or ItemIndex by code runs nothing.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "forms/edit.h"
#include "forms/line_control.h"
#include "textfiles/line_list.h"

namespace forms {

class ComboBox : public Edit {
 public:
  explicit ComboBox(Control* parent);
  ~ComboBox() override;

  ControlKind Kind() const override { return ControlKind::kComboBox; }

  PlainLines& Items() { return items_; }
  const PlainLines& Items() const { return items_; }
  // The index of the item the text equals exactly, -1 when none.
  int ItemIndex() const;
  // Code: shows item index (-1 empties the text); runs nothing.
  void SetItemIndex(int index);
  // Code: replaces the text; runs nothing.
  void SetText(std::string_view text);
  // The user picks item index from the list: the text becomes it and OnChange runs.
  void Pick(int index);

 private:
  PlainLines items_;
  PeerLineObserver observer_{*this};
};

}  // namespace forms
