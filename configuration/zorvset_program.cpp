// Zorvset's start.
#include "configuration/zorvset_program.h"

#include "textfiles/file_save.h"

namespace configuration {

int RunZorvset(forms::Application& app) {
  // What a save of Config.ini killed part-way left goes first.
  forms::RemoveLeftoverSaves({"."});
  // No title is set: error boxes and the task bar carry the program file's name.
  return app.Start([&] { app.CreateForm<TForm1>(); });
}

}  // namespace configuration
