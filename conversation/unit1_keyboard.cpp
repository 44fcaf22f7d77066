// TForm1: opening the on-screen keyboard.
#include "conversation/unit1.h"
#include "conversation/unit4.h"

namespace conversation {

void TForm1::N22Click() {
  // Talk's caption carries the completion rest over to the keyboard's F5; nothing else writes it.
  Talk.SetCaption(CompletionSuffix);
  OpenAuxiliaryWindow(*Form4);
  Form4->T1.SetEnabled(true);
}

}  // namespace conversation
