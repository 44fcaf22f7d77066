// TForm1: opening the about box.
#include "conversation/unit1.h"
#include "conversation/unit3.h"

namespace conversation {

void TForm1::N12Click() {
  // The pump goes off first and the box is collapsed before the main window is disabled and the box
  // shown, so it opens collapsed whatever state it was closed in.
  T1.SetEnabled(false);
  Form3->Collapse();
  // The rest of the auxiliary-window opening; its first step, T1 off, is already done.
  OpenAuxiliaryWindow(*Form3);
}

}  // namespace conversation
