// Feeds arbitrary bytes to both programs as their Config.ini: Zorvtalk's main window applies rows 7 to 28
// (colours, faces, styles, sizes) as it is created, its start-up shake reads row 3, its exchange-file
// dialog row 31 and its repeat option writes row 33; Zorvset reads rows 2 and 3 and saves by key. The
// colours and fonts that result are then converted as the Qt drawing converts them. Whatever the file
// holds, errors are boxes, never a crash or undefined behaviour.
#include <QGuiApplication>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "configuration/config.h"
#include "conversation/unit1.h"
#include "conversation/zorvtalk_program.h"
#include "forms/application.h"
#include "forms/headless_backend.h"
#include "forms/qt/conversions.h"
#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication app(*argc, *argv);  // fonts need the toolkit's font database
  fuzz::EnterAssetCopy();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::WriteFile("Config.ini", bytes);
  {
    fuzz::StartedZorvtalk started;  // the start-up shake reads row 3
    conversation::TForm1& form1 = started.form1;
    started.app.RunHandler([&] { form1.N38Click(); });
    started.app.RunHandler([&] { form1.N15Click(); });
    for (const forms::Font* font : {&form1.FontDialog1.Font(), &form1.FontDialog2.Font(), &form1.FontDialog3.Font(),
                                    &form1.Input.Font(), &form1.Speak.Font(), &form1.Cancel.Font(), &form1.EnRus.Font()}) {
      static_cast<void>(forms::qt::ToQFont(*font).pointSize());
      static_cast<void>(forms::qt::ToQColor(font->color).rgb());
    }
    for (const forms::Color color : {form1.Color(), form1.RE1.Color(), form1.Input.Color(), form1.ColorDialog2.Color(),
                                     form1.ColorDialog3.Color()}) {
      static_cast<void>(forms::qt::ToQColor(color).rgb());
    }
  }
  {
    fuzz::WriteFile("Config.ini", bytes);
    forms::HeadlessBackend backend;
    forms::Application app(backend);
    app.CreateForm<configuration::TForm1>();
  }
  return 0;
}
