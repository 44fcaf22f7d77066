// TForm1: the user-interface pump, the reserved-character guard, the change handler and the layout conversion.
#include "conversation/unit1.h"

namespace conversation {

void TForm1::T1Timer() {}

void TForm1::T5Timer() {}

void TForm1::InputChange() {}

void TForm1::EnRusClick() {}

void TForm1::N36Click() {}

}  // namespace conversation
