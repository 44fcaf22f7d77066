// TForm1: the load banner, the statistics, the start-up shake and the leaving animation.
#include "conversation/unit1.h"

namespace conversation {

void TForm1::T3Timer() {}

void TForm1::T8Timer() {}

void TForm1::T7Timer() {}

void TForm1::T4Timer() {}

}  // namespace conversation
