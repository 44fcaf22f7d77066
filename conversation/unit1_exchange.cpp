// TForm1: the dialogue modes and the exchange-file poll.
#include "conversation/unit1.h"

namespace conversation {

void TForm1::CpuUser1Click() {}

void TForm1::Cpu31Click() {}

void TForm1::N38Click() {}

void TForm1::T6Timer() {}

}  // namespace conversation
