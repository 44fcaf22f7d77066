// Zorvset's start.
#include "configuration/zorvset_program.h"

namespace configuration {

int RunZorvset(forms::Application& app) {
  // No title is set: error boxes and the task bar carry the program file's name.
  return app.Start([&] { app.CreateForm<TForm1>(); });
}

}  // namespace configuration
