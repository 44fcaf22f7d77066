// The text controls' context menu.
#include "forms/edit_menu.h"

#include "forms/edit.h"
#include "forms/rich_edit.h"
#include "textfiles/text.h"

namespace forms {
namespace {

using namespace forms::literals;

// Builds the fixed rows without actions. The separators take up places 1 and 6, so callers attach
// actions at 0, 2 to 5 and 7; inserting a row here means renumbering them in both EditMenuFor
// functions.
std::vector<EditMenuEntry> Entries(bool undo, bool cut, bool copy, bool paste, bool clear, bool select_all) {
  return {
      {"&Отменить"_cp1251, undo, nullptr},
      {"", false, nullptr},
      {"Вы&резать"_cp1251, cut, nullptr},
      {"&Копировать"_cp1251, copy, nullptr},
      {"Вст&авить"_cp1251, paste, nullptr},
      {"&Удалить"_cp1251, clear, nullptr},
      {"", false, nullptr},
      {"Выделить &все"_cp1251, select_all, nullptr},
  };
}

}  // namespace

// The flags are a snapshot, so the menu must be rebuilt whenever it opens. The actions hold the
// edit by reference, so it must outlive the entries.
std::vector<EditMenuEntry> EditMenuFor(Edit& edit, bool clipboard_has_text) {
  const bool selected = edit.SelLength() > 0;
  const bool writable = !edit.ReadOnly();
  const int size = static_cast<int>(edit.Text().size());
  // Selecting everything needs text that is not yet fully selected: with 5 characters, 2 selected
  // enables it and 5 disables it.
  std::vector<EditMenuEntry> entries =
      Entries(edit.CanUndo(), selected && writable, selected, clipboard_has_text && writable,
              selected && writable, size > 0 && edit.SelLength() < size);
  entries[0].action = [&edit] { edit.Undo(); };
  entries[2].action = [&edit] { edit.CutToClipboard(); };
  entries[3].action = [&edit] { edit.CopyToClipboard(); };
  entries[4].action = [&edit] { edit.PasteFromClipboard(); };
  entries[5].action = [&edit] { edit.ClearSelection(); };
  entries[7].action = [&edit] { edit.SelectAll(); };
  return entries;
}

std::vector<EditMenuEntry> EditMenuFor(RichEdit& view) {
  std::vector<EditMenuEntry> entries =
      Entries(false, false, view.HasSelection(), false, false, view.Lines().Count() > 0);
  // The disabled rows keep an empty function, and calling one would throw, so check enabled before
  // running an action.
  entries[3].action = [&view] { view.CopyToClipboard(); };
  entries[7].action = [&view] { view.SelectAll(); };
  return entries;
}

}  // namespace forms
