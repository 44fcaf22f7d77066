// TForm1: opening the on-screen keyboard.
#include "conversation/unit1.h"

namespace conversation {

void TForm1::N22Click() {}

}  // namespace conversation
