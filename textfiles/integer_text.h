// Integer texts read by the platform's integer rule, as settings rows and spin boxes are read: leading
// blanks, then an optional sign, then decimal digits, or hexadecimal digits after "$", "x" or "0x"; nothing
// may follow the digits (a trailing blank neither); the value must fit in 32 bits (hexadecimal up to
// $FFFFFFFF, which wraps to a negative value).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace forms {

// The value of the text, or nothing when it is not a valid integer.
std::optional<int> TryStrToInt(std::string_view text);

// The value of the text; throws EConvertError ("'%s' is not a valid integer value").
int StrToInt(std::string_view text);

// The decimal text of a value.
std::string IntToStr(int value);

}  // namespace forms
