// The key/value list: a grid whose row 0 is its title row and whose row N shows line N-1 of Strings as
// "name=value". The settings-file unit reads and writes rows through Strings; the grid itself only holds
// them (the programs never show it).
#pragma once

#include "forms/control.h"
#include "forms/line_control.h"
#include "textfiles/line_list.h"

namespace forms {

class ValueListEditor : public Control {
 public:
  explicit ValueListEditor(Control* parent);
  ~ValueListEditor() override;

  ControlKind Kind() const override { return ControlKind::kValueListEditor; }
  bool TakesFocus() const override { return true; }

  // The "name=value" lines, one per grid row after the title row.
  PlainLines& Strings() { return strings_; }
  const PlainLines& Strings() const { return strings_; }

 private:
  PlainLines strings_;
  PeerLineObserver observer_{*this};
};

}  // namespace forms
