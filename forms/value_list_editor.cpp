// The key/value list.
#include "forms/value_list_editor.h"

namespace forms {

ValueListEditor::ValueListEditor(Control* parent) : Control(parent) {
  SetColor(clWindow);
  SetTabStop(true);
  strings_.SetObserver(&observer_);
}

// Detached here because observer_, declared after strings_, is destroyed before it and would leave
// a dangling pointer.
ValueListEditor::~ValueListEditor() { strings_.SetObserver(nullptr); }

}  // namespace forms
