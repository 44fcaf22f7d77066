// Windows-1251 text. Inside the programs every text is a std::string of Windows-1251 bytes, one byte per
// character; UTF-8 appears only at the toolkit boundary and in source literals, which `_cp1251` converts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace forms {

// Converts UTF-8 to Windows-1251; characters the code page lacks (and malformed bytes) become "?".
std::string Utf8ToCp1251(std::string_view utf8);

// Converts Windows-1251 to UTF-8; the undefined byte 0x98 becomes "?".
std::string Cp1251ToUtf8(std::string_view cp1251);

// The Unicode code point of one Windows-1251 byte (0 for the undefined byte 0x98).
char32_t Cp1251ToUnicode(unsigned char byte);

// The Windows-1251 byte of a code point, or '?' when the code page has none.
unsigned char UnicodeToCp1251(char32_t code_point);

// Locale-aware case conversion over the whole code page: Latin, Russian with Ё/ё and the other Cyrillic
// letters of Windows-1251.
char AnsiUpperChar(char c);
char AnsiLowerChar(char c);
std::string AnsiUpperCase(std::string_view text);
std::string AnsiLowerCase(std::string_view text);

// Case-insensitive equality under the same conversion.
bool AnsiSameText(std::string_view a, std::string_view b);

namespace literals {
// "Привет"_cp1251: a UTF-8 source literal as Windows-1251 bytes.
std::string operator""_cp1251(const char* utf8, std::size_t size);
}  // namespace literals

}  // namespace forms
