// Zorvtalk's start.
#include "conversation/zorvtalk_program.h"

#include "conversation/unit2.h"
#include "conversation/unit3.h"
#include "conversation/unit4.h"
#include "textfiles/file_save.h"

namespace conversation {

TForm1& CreateZorvtalkWindows(forms::Application& app, Services services) {
  TForm1& form1 = app.CreateForm<TForm1>(services);
  form1.Form2 = &app.CreateForm<TForm2>(form1);
  form1.Form3 = &app.CreateForm<TForm3>(form1);
  form1.Form4 = &app.CreateForm<TForm4>(form1);
  return form1;
}

int RunZorvtalk(forms::Application& app, Services services) {
  // What saves killed part-way left beside the settings file and the knowledge base goes first.
  forms::RemoveLeftoverSaves({".", "Base"});
  return app.Start([&] { CreateZorvtalkWindows(app, services); });
}

}  // namespace conversation
