// Zorvset's start: its one window built as the main window (which loads Config.ini and sets the two
// switches), then shown, and the message loop run until it closes.
#pragma once

#include "configuration/config.h"
#include "forms/application.h"

namespace configuration {

// Runs Zorvset on the application object; gives the exit code: 0 once the loop has ended (headless: at
// once, the caller then drives the loop), 1 when the window could not be built.
int RunZorvset(forms::Application& app);

}  // namespace configuration
