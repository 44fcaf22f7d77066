// The platform's text-to-integer rule, as settings and spin edits read numbers.
#pragma once

#include <optional>
#include <string_view>

namespace forms {

// Leading blanks and a sign are allowed, and a hexadecimal form after "$", "x" or "0x"; an empty text,
// any character after the digits (a trailing blank too) and a value outside 32 bits give nothing.
std::optional<int> TryStrToInt(std::string_view text);

// As TryStrToInt; throws EConvertError "'%s' is not a valid integer value" with the text.
int StrToInt(std::string_view text);

}  // namespace forms
