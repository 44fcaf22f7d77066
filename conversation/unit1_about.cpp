// TForm1: opening the about box.
#include "conversation/unit1.h"

namespace conversation {

void TForm1::N12Click() {}

}  // namespace conversation
