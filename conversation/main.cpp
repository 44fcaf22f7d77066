// Zorvtalk: the conversation program. It takes no command-line arguments; every file it uses is named
// relative to the working directory.
#include "conversation/clock.h"
#include "conversation/random_generator.h"
#include "conversation/zorvtalk_program.h"
#include "forms/application.h"
#include "forms/qt/qt_backend.h"

int main(int argc, char** argv) {
  forms::qt::QtBackend backend(argc, argv);
  forms::Application app(backend);
  conversation::ClockRandom random;
  conversation::LocaleClock clock;
  return conversation::RunZorvtalk(app, {random, clock});
}
