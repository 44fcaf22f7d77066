// Zorvtalk: the conversation program. It takes no command-line arguments; every file it uses is named
// relative to the working directory.
#include <cstdio>
#include <cstdlib>

#include "conversation/clock.h"
#include "conversation/random_generator.h"
#include "conversation/zorvtalk_icon.h"
#include "conversation/zorvtalk_program.h"
#include "forms/application.h"
#include "forms/qt/qt_backend.h"

int main(int argc, char** argv) {
  int code = 0;
  {
    forms::qt::QtBackend backend(argc, argv);
    forms::qt::QtBackend::SetProgramIcon(kZorvtalkIcon);
    forms::Application app(backend);
    conversation::ClockRandom random;
    conversation::LocaleClock clock;
    code = conversation::RunZorvtalk(app, {random, clock});
  }  // the sounds were closed as the loop ended; now the windows, the application object, the toolkit
  // Every file is written and closed and the sound output is closed. What remains is the audio library's
  // teardown of its own connection at exit, which can race the sound client's thread: the program ends
  // here without it, and the sound server closes the connection.
  std::fflush(nullptr);
  std::_Exit(code);
}
