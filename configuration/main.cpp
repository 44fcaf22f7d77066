// Zorvset: the configuration utility of Zorvtalk. It takes no command-line arguments and works on
// Config.ini in the working directory.
#include "configuration/zorvset_icon.h"
#include "configuration/zorvset_program.h"
#include "forms/application.h"
#include "forms/qt/qt_backend.h"

int main(int argc, char** argv) {
  forms::qt::QtBackend backend(argc, argv);
  forms::qt::QtBackend::SetProgramIcon(kZorvsetIcon);
  forms::Application app(backend);
  return configuration::RunZorvset(app);
}
