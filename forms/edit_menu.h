// The context menu of the text controls, in the platform's Russian: "Отменить", "Вырезать",
// "Копировать", "Вставить", "Удалить", "Выделить все", with separators where the platform's edit has
// them. Each entry says whether it can be chosen now and what choosing it does; the backend draws the
// entries as a popup menu and runs the chosen one under the application's error handler. In a read-only
// control (the dialogue view) only copying and selecting everything can be chosen.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace forms {

class Edit;
class RichEdit;

struct EditMenuEntry {
  std::string caption;  // Windows-1251, "&" before the access letter; empty for a separator
  bool enabled = false;
  std::function<void()> action;
};

// The entries for an edit (clipboard_has_text: whether a paste would find text).
std::vector<EditMenuEntry> EditMenuFor(Edit& edit, bool clipboard_has_text);
// The entries for the rich-text view.
std::vector<EditMenuEntry> EditMenuFor(RichEdit& view);

}  // namespace forms
