// The text controls' context menu drawn as a Qt popup menu: one action per entry of forms::EditMenuFor
// (separators as separators, disabled entries greyed), run where the user clicked.
#pragma once

#include <QMenu>
#include <QPoint>
#include <functional>
#include <vector>

#include "forms/edit_menu.h"

namespace forms::qt {

// Builds the popup for the entries; each action's data is its entry's index.
QMenu* BuildEditMenu(QWidget* parent, const std::vector<EditMenuEntry>& entries);
// Shows the popup at a screen position and waits for the choice; runs the chosen entry's action through
// run (the control's user-action path). Nothing runs when the menu is dismissed.
void RunEditMenu(QWidget* parent, const std::vector<EditMenuEntry>& entries, const QPoint& at,
                 const std::function<void(const std::function<void()>&)>& run);

}  // namespace forms::qt
