// The modal things of the backend: the error box (a QMessageBox with the error icon and OK), the colour
// dialog (Qt's QColorDialog, a colour without alpha) and the font dialog (FontChooser). Each is
// application-modal, so the program's windows take no input while it is open, and runs a nested loop in
// which the program's timers keep firing. In an unattended run (ZORVANE_UNATTENDED set) none is shown:
// the error box counts as answered, the dialogs as cancelled. The error box's text also goes to standard
// error, always.
#pragma once

#include <QString>

#include "forms/dialogs.h"
#include "forms/graphics.h"

class QWidget;

namespace forms::qt {

// Shows the error box over parent (may be null).
void RunErrorBox(QWidget* parent, const QString& title, const QString& text, bool unattended);
// Runs the colour dialog opening with color; true on OK, color then being the choice.
bool RunColorDialog(QWidget* parent, Color& color, bool unattended);
// Runs the font dialog; true on OK, font then being the choice.
bool RunFontDialog(QWidget* parent, const FontDialogRequest& request, Font& font, bool unattended);

}  // namespace forms::qt
