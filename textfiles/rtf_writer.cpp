// Rich-text writer: the header a rich-edit control writes for a plain Windows-1251 document, then each
// line as one paragraph. Only printable ASCII goes out as it stands; backslash and braces are escaped, a
// tab is \tab, and every other byte (Cyrillic, control characters, CR and LF, NUL) is \'hh, which needs no
// delimiter, so a line's bytes (leading and trailing blanks included) come back exactly.
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "textfiles/rtf.h"

namespace forms {
namespace {

constexpr std::string_view kHeader =
    "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl{\\f0\\fnil\\fcharset204 Arial;}}\r\n"
    "\\viewkind4\\uc1\\pard\\f0\\fs20 ";
constexpr std::string_view kLineEnd = "\\par\r\n";
constexpr std::string_view kTrailer = "}\r\n";

// How one byte is written: up to 5 characters, stored in 8 so that a fixed-size copy can write it.
struct Escape {
  char text[8];
  std::size_t size;
};

constexpr std::array<Escape, 256> kEscapes = [] {
  std::array<Escape, 256> t{};
  constexpr char kDigits[] = "0123456789abcdef";
  for (int b = 0; b < 256; ++b) {
    Escape& e = t[b];
    if (b == '\t') {
      e = {{'\\', 't', 'a', 'b', ' '}, 5};  // the blank ends the word, whatever follows
    } else if (b == '\\' || b == '{' || b == '}') {
      e = {{'\\', static_cast<char>(b)}, 2};
    } else if (b >= 0x20 && b < 0x7F) {
      e = {{static_cast<char>(b)}, 1};
    } else {
      e = {{'\\', '\'', kDigits[b >> 4], kDigits[b & 15]}, 4};
    }
  }
  return t;
}();

char* Put(char* out, std::string_view text) {
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

}  // namespace

std::string WriteRichText(const std::vector<std::string>& lines) {
  std::size_t size = kHeader.size() + kTrailer.size() + lines.size() * kLineEnd.size();
  for (const std::string& line : lines) {
    for (char c : line) size += kEscapes[static_cast<unsigned char>(c)].size;
  }
  // Every escape is copied as 8 bytes; the slack past the end takes the overrun of the last one.
  constexpr std::size_t kSlack = sizeof(Escape::text);
  std::string out(size + kSlack, '\0');
  char* w = Put(out.data(), kHeader);
  for (const std::string& line : lines) {
    for (char c : line) {
      const Escape& e = kEscapes[static_cast<unsigned char>(c)];
      std::memcpy(w, e.text, sizeof(e.text));
      w += e.size;
    }
    w = Put(w, kLineEnd);
  }
  Put(w, kTrailer);
  out.resize(size);
  return out;
}

}  // namespace forms
