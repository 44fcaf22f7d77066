// TForm1: the on-screen keyboard and the about box.
#include "conversation/unit1.h"

namespace conversation {

void TForm1::N22Click() {}

void TForm1::N12Click() {}

}  // namespace conversation
