// Windows-1251 conversion tables and case mapping.
#include "textfiles/text.h"

#include <array>
#include <unordered_map>

namespace forms {
namespace {

// Code points of the bytes 0x80 to 0xFF; 0 marks the one byte the code page leaves undefined (0x98).
constexpr std::array<char16_t, 128> kHighHalf = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, 0x20AC, 0x2030, 0x0409, 0x2039, 0x040A,
    0x040C, 0x040B, 0x040F, 0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, 0x0000, 0x2122,
    0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, 0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6,
    0x00A7, 0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, 0x00B0, 0x00B1, 0x0406, 0x0456,
    0x0491, 0x00B5, 0x00B6, 0x00B7, 0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, 0x0410,
    0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C, 0x041D,
    0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429, 0x042A,
    0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436, 0x0437,
    0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444,
    0x0445, 0x0446, 0x0447, 0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F};

// Both tables are indexed by the byte value and yield a byte, so mapping a text never changes its
// length.
struct CaseTables {
  std::array<unsigned char, 256> upper{};
  std::array<unsigned char, 256> lower{};
  CaseTables() {
    // Every byte first maps to itself; digits, punctuation and letters without a partner in the
    // code page keep that entry, and the pairs below then overwrite two entries each.
    for (int b = 0; b < 256; ++b) upper[b] = lower[b] = static_cast<unsigned char>(b);
    auto pair = [this](int big, int small) {
      upper[small] = static_cast<unsigned char>(big);
      lower[big] = static_cast<unsigned char>(small);
    };
    for (int b = 'A'; b <= 'Z'; ++b) pair(b, b + 32);
    for (int b = 0xC0; b <= 0xDF; ++b) pair(b, b + 32);  // А-Я / а-я
    // The other Cyrillic letters of the code page, capital first.
    const int others[][2] = {{0x80, 0x90}, {0x81, 0x83}, {0x8A, 0x9A}, {0x8C, 0x9C}, {0x8D, 0x9D},
                             {0x8E, 0x9E}, {0x8F, 0x9F}, {0xA1, 0xA2}, {0xA3, 0xBC}, {0xA5, 0xB4},
                             {0xA8, 0xB8}, {0xAA, 0xBA}, {0xAF, 0xBF}, {0xB2, 0xB3}, {0xBD, 0xBE}};
    for (const auto& p : others) pair(p[0], p[1]);
  }
};

// The tables are built on the first call, so case mapping also works from the initialisers of
// other static objects.
const CaseTables& Cases() {
  static const CaseTables tables;
  return tables;
}

const std::unordered_map<char32_t, unsigned char>& ReverseTable() {
  // The map is built once and never deleted, so the reference stays valid even while static
  // objects are being destroyed.
  static const auto* table = [] {
    auto* map = new std::unordered_map<char32_t, unsigned char>();
    for (int i = 0; i < 128; ++i) {
      // The undefined entry is left out so that no code point converts to 0x98.
      if (kHighHalf[i] != 0) (*map)[kHighHalf[i]] = static_cast<unsigned char>(0x80 + i);
    }
    return map;
  }();
  return *table;
}

// Writes one to three bytes, enough for code points up to U+FFFF, which covers the whole code
// page. Ё (U+0401) takes the two-byte branch: 0xC0 | 0x10 and 0x80 | 0x01 give D0 81.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

char32_t Cp1251ToUnicode(unsigned char byte) { return byte < 0x80 ? byte : kHighHalf[byte - 0x80]; }

unsigned char UnicodeToCp1251(char32_t cp) {
  if (cp < 0x80) return static_cast<unsigned char>(cp);
  const auto& table = ReverseTable();
  auto it = table.find(cp);
  // A '?' result is ambiguous: it stands for a real question mark as well as for a character with
  // no match.
  return it == table.end() ? '?' : it->second;
}

std::string Utf8ToCp1251(std::string_view utf8) {
  std::string out;
  // Each pass consumes at least one byte and appends exactly one, so the result never outgrows the
  // input.
  out.reserve(utf8.size());
  std::size_t i = 0;
  const std::size_t n = utf8.size();
  while (i < n) {
    const auto b = static_cast<unsigned char>(utf8[i]);
    if (b < 0x80) {
      out.push_back(static_cast<char>(b));
      ++i;
      continue;
    }
    // The lead byte tells how many continuation bytes follow. Stray continuation bytes (0x80 to
    // 0xBF) and 0xC0 and 0xC1, which could only start overlong forms, get -1 and fail below.
    int extra = b >= 0xF0 && b < 0xF8 ? 3 : b >= 0xE0 ? 2 : b >= 0xC2 && b < 0xE0 ? 1 : -1;
    if (b >= 0xF8) extra = -1;
    // Keeps the payload bits of the lead byte; the loop shifts in six more per continuation byte.
    // For № (E2 84 96) cp goes 0x2, 0x84, 0x2116, which converts to the byte 0xB9.
    char32_t cp = extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    bool ok = extra > 0 && i + extra < n + 1;
    for (int k = 1; ok && k <= extra; ++k) {
      // This is the exact bounds check: it stops a sequence cut off by the end of the text before
      // the missing byte is read.
      if (i + k >= n) {
        ok = false;
        break;
      }
      const auto c = static_cast<unsigned char>(utf8[i + k]);
      if ((c & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (!ok) {
      out.push_back('?');
      ++i;
      continue;
    }
    out.push_back(static_cast<char>(UnicodeToCp1251(cp)));
    i += extra + 1;
  }
  return out;
}

std::string Cp1251ToUtf8(std::string_view cp1251) {
  std::string out;
  // Two bytes per character suffice for Cyrillic letters; signs such as № need three, and then the
  // string may grow.
  out.reserve(cp1251.size() * 2);
  for (char c : cp1251) {
    const char32_t cp = Cp1251ToUnicode(static_cast<unsigned char>(c));
    // Code point 0 means either a real NUL, which is kept, or the undefined byte, which is not
    // zero itself and becomes '?'.
    AppendUtf8(out, cp == 0 && c != 0 ? U'?' : cp);
  }
  return out;
}

// The cast to unsigned char matters where char is signed: a Cyrillic byte would otherwise be a
// negative index.
char AnsiUpperChar(char c) { return static_cast<char>(Cases().upper[static_cast<unsigned char>(c)]); }
char AnsiLowerChar(char c) { return static_cast<char>(Cases().lower[static_cast<unsigned char>(c)]); }

std::string AnsiUpperCase(std::string_view text) {
  const auto& up = Cases().upper;
  std::string out(text);
  for (char& c : out) c = static_cast<char>(up[static_cast<unsigned char>(c)]);
  return out;
}

std::string AnsiLowerCase(std::string_view text) {
  const auto& lo = Cases().lower;
  std::string out(text);
  for (char& c : out) c = static_cast<char>(lo[static_cast<unsigned char>(c)]);
  return out;
}

bool AnsiSameText(std::string_view a, std::string_view b) {
  // Case mapping keeps lengths, so unequal sizes settle the answer, and the loop can index b by
  // a's positions.
  if (a.size() != b.size()) return false;
  const auto& up = Cases().upper;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (up[static_cast<unsigned char>(a[i])] != up[static_cast<unsigned char>(b[i])]) return false;
  }
  return true;
}

namespace literals {
// The compiler passes the literal's length without its terminator, so embedded NULs are kept.
std::string operator""_cp1251(const char* utf8, std::size_t size) {
  return Utf8ToCp1251(std::string_view(utf8, size));
}
}  // namespace literals

}  // namespace forms
