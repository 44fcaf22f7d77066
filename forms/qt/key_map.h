// Qt's key events as the programs see keys: the window system's virtual-key code of the key pressed (by
// its place on a US keyboard, so a Cyrillic letter gives the code of the Latin key it shares) and the
// modifiers held.
#pragma once

#include <Qt>

#include "forms/keys.h"

namespace forms::qt {

// The virtual-key code of a Qt key; text is the character the key typed (used for keys Qt names by
// their character, such as Cyrillic letters). 0 when the key has none.
int VirtualKeyOf(int qt_key, const QString& text);
// The shift state of Qt's modifiers.
ShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers);

}  // namespace forms::qt
