// Zorvtalk's start: the four windows built in their order (the main window, the exchange-file dialog,
// the about box and the on-screen keyboard, the last three hidden), the main window told where the
// others are, and the message loop run until the main window closes.
#pragma once

#include "conversation/unit1.h"
#include "forms/application.h"

namespace conversation {

// Builds the four windows in their order and tells the main window where the others are; gives it.
// Errors in a window's create handler are shown and the building goes on; a sound file that cannot be
// opened throws.
TForm1& CreateZorvtalkWindows(forms::Application& app, Services services);

// Runs Zorvtalk on the application object; gives the exit code: 1 when the start stopped (a sound file
// that cannot be opened, shown in an error box), otherwise 0 once the loop has ended (headless: at once,
// the caller then drives the loop).
int RunZorvtalk(forms::Application& app, Services services);

}  // namespace conversation
