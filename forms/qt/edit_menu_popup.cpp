// The context menu as a popup.
#include "forms/qt/edit_menu_popup.h"

#include <QPointer>

#include "forms/qt/conversions.h"

namespace forms::qt {

// Turns a list of menu entries into a popup and runs the picked one: each action carries its
// entry's index in the list, which leads from the choice back to the entry.
QMenu* BuildEditMenu(QWidget* parent, const std::vector<EditMenuEntry>& entries) {
  auto* menu = new QMenu(parent);
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const EditMenuEntry& entry = entries[i];
    if (entry.caption.empty()) {
      menu->addSeparator();
      continue;
    }
    QAction* action = menu->addAction(ToQString(entry.caption));
    action->setEnabled(entry.enabled);
    // Separators are counted too: with a separator as the second entry, the third entry's action
    // carries 2.
    action->setData(static_cast<int>(i));
  }
  return menu;
}

void RunEditMenu(QWidget* parent, const std::vector<EditMenuEntry>& entries, const QPoint& at,
                 const std::function<void(const std::function<void()>&)>& run) {
  QPointer<QWidget> owner = parent;
  // The menu is a child of parent and dies with it, so a guarded pointer tells whether it is still
  // there to delete.
  QPointer<QMenu> menu = BuildEditMenu(parent, entries);
  menu->setAttribute(Qt::WA_DeleteOnClose, false);
  QAction* chosen = menu->exec(at);
  const int index = chosen != nullptr ? chosen->data().toInt() : -1;
  if (menu != nullptr) menu->deleteLater();
  // The control may have gone while the menu was open (its window closed by a timer).
  if (owner == nullptr || index < 0 || index >= static_cast<int>(entries.size())) return;
  const EditMenuEntry& entry = entries[static_cast<std::size_t>(index)];
  if (entry.enabled && entry.action) run(entry.action);
}

}  // namespace forms::qt
