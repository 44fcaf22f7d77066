// TForm1: the idle remark, the delayed remark and the greeting.
#include "conversation/unit1.h"

namespace conversation {

void TForm1::T2Timer() {}

void TForm1::T9Timer() {}

void TForm1::T10Timer() {}

}  // namespace conversation
