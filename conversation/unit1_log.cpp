// TForm1: the dialogue log, the exit, the new dialogue and the undo.
#include "conversation/unit1.h"

namespace conversation {

void TForm1::T12Timer() {}

void TForm1::N4Click() {}

void TForm1::N2Click() {}

void TForm1::CancelClick() {}

void TForm1::N3Click() {}

}  // namespace conversation
