// Text to 32-bit integer, decimal or hexadecimal.
#include "forms/str_to_int.h"

#include <cstdint>

#include "forms/exception.h"

namespace forms {

// Takes blanks, sign, prefix and digits in that order, so "-$10" gives -16 while "$-10" gives
// nothing.
std::optional<int> TryStrToInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  bool hex = false;
  if (i < text.size() && text[i] == '$') {
    hex = true;
    ++i;
  } else if (i < text.size() && (text[i] == 'x' || text[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  // Refuses an empty or blank text, and also a sign or prefix with no digits after it, such as "-"
  // or "0x".
  if (i >= text.size()) return std::nullopt;
  std::uint64_t value = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (hex && c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (hex && c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return std::nullopt;
    }
    value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
    // Checked after each digit, so value fits 32 bits before the next multiplication and the
    // 64-bit sum cannot wrap, however long the text.
    if (value > 0xFFFFFFFFULL) return std::nullopt;
  }
  if (hex) {
    // Hexadecimal covers the 32 bits whole, as the platform reads "$FFFFFFFF" as -1.
    const auto bits = static_cast<std::uint32_t>(value);
    const auto as_int = static_cast<std::int32_t>(bits);
    // The sign applies after the bits are read as signed: "-$FFFFFFFF" turns -1 into 1.
    return negative ? static_cast<int>(-static_cast<std::int64_t>(as_int)) : static_cast<int>(as_int);
  }
  if (negative) {
    // The negative side reaches one further: "-2147483648" passes, while "2147483648" is refused
    // below.
    if (value > 2147483648ULL) return std::nullopt;
    return static_cast<int>(-static_cast<std::int64_t>(value));
  }
  if (value > 2147483647ULL) return std::nullopt;
  return static_cast<int>(value);
}

int StrToInt(std::string_view text) {
  const auto value = TryStrToInt(text);
  if (!value) throw EConvertError(text);
  return *value;
}

}  // namespace forms
