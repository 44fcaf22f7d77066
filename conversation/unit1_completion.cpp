// TForm1: word completion (Speed Word).
#include "conversation/unit1.h"

namespace conversation {

void TForm1::T11Timer() {}

void TForm1::N23Click() {}

void TForm1::N24Click() {}

void TForm1::AppMessageHook(const forms::Message&, bool&) {}

}  // namespace conversation
