// The platform's integer rule.
#include "textfiles/integer_text.h"

#include <cstdint>

#include "textfiles/exception.h"

namespace forms {

// Reads integer text in one pass from left to right: blanks, sign, base prefix, then digits
// gathered in 64 bits and checked against a limit chosen from base and sign. StrToInt only turns
// an empty answer of TryStrToInt into an exception, so both accept the same texts.
std::optional<int> TryStrToInt(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
    negative = text[i] == '-';
    ++i;
  }
  bool hex = false;
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  if (i == text.size()) return std::nullopt;
  std::uint64_t value = 0;
  const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 2147483648ull : 2147483647ull);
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
    // Checked after each digit, so value is at most limit before the next multiplication and 64
    // bits cannot overflow, however long the text.
    if (value > limit) return std::nullopt;
  }
  auto result = static_cast<std::uint32_t>(value);
  // Negated while unsigned, where wrapping is defined: "-$10" gives 0xFFFFFFF0, which reads as
  // -16.
  if (negative) result = 0u - result;
  return static_cast<int>(result);
}

int StrToInt(std::string_view text) {
  if (auto value = TryStrToInt(text)) return *value;
  throw EConvertError(text);
}

std::string IntToStr(int value) { return std::to_string(value); }

}  // namespace forms
