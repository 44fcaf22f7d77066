// Shortcut texts and the key that types a character.
#include "forms/keys.h"

#include <string_view>

namespace forms {
namespace {

// Letters and digits are their own names, because their virtual-key codes equal their ASCII codes.
// A key without a name here gives an empty string.
std::string KeyName(int key) {
  if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9')) return std::string(1, static_cast<char>(key));
  // The function keys have consecutive codes: VK_F5 is 0x74, and 0x74 - 0x70 + 1 gives "F5".
  if (key >= VK_F1 && key <= VK_F12) return "F" + std::to_string(key - VK_F1 + 1);
  switch (key) {
    case VK_BACK:
      return "BkSp";
    case VK_TAB:
      return "Tab";
    case VK_RETURN:
      return "Enter";
    case VK_ESCAPE:
      return "Esc";
    case VK_SPACE:
      return "Space";
    case VK_PRIOR:
      return "PgUp";
    case VK_NEXT:
      return "PgDn";
    case VK_END:
      return "End";
    case VK_HOME:
      return "Home";
    case VK_LEFT:
      return "Left";
    case VK_UP:
      return "Up";
    case VK_RIGHT:
      return "Right";
    case VK_DOWN:
      return "Down";
    case VK_INSERT:
      return "Ins";
    case VK_DELETE:
      return "Del";
    default:
      return "";
  }
}

// The Russian layout's letters on the US keys, in the order of the keys of kLatinKeys.
constexpr std::string_view kLatinKeys = "`QWERTYUIOP[]ASDFGHJKL;'ZXCVBNM,.";
// Windows-1251 lower-case letters ё й ц у к е н г ш щ з х ъ ф ы в а п р о л д ж э я ч с м и т ь б ю.
constexpr unsigned char kCyrillicLower[] = {0xB8, 0xE9, 0xF6, 0xF3, 0xEA, 0xE5, 0xED, 0xE3, 0xF8, 0xF9, 0xE7,
                                            0xF5, 0xFA, 0xF4, 0xFB, 0xE2, 0xE0, 0xEF, 0xF0, 0xEE, 0xEB, 0xE4,
                                            0xE6, 0xFD, 0xFF, 0xF7, 0xF1, 0xEC, 0xE8, 0xF2, 0xFC, 0xE1, 0xFE};

// Letters fall through to the default, being their own key codes. Punctuation has to be mapped,
// because its character codes mean other keys: '.' is 0x2E, which is VK_DELETE.
int OemKey(char latin) {
  switch (latin) {
    case '`':
      return VK_OEM_3;
    case '[':
      return VK_OEM_4;
    case ']':
      return VK_OEM_6;
    case ';':
      return VK_OEM_1;
    case '\'':
      return VK_OEM_7;
    case ',':
      return VK_OEM_COMMA;
    case '.':
      return VK_OEM_PERIOD;
    default:
      return latin;
  }
}

}  // namespace

std::string ShortCutToText(ShortCut shortcut) {
  if (!shortcut.Defined()) return "";
  std::string text;
  // The modifiers are tested in a fixed order, so the text does not depend on how the state was
  // combined.
  if (shortcut.shift.Contains(ssShift)) text += "Shift+";
  if (shortcut.shift.Contains(ssCtrl)) text += "Ctrl+";
  if (shortcut.shift.Contains(ssAlt)) text += "Alt+";
  return text + KeyName(shortcut.key);
}

ShortCut KeyForChar(char c) {
  // Where char is signed, a Cyrillic letter is negative and would never equal the table's values
  // from 0x80 up.
  const auto byte = static_cast<unsigned char>(c);
  // Lower-case codes must not pass through as keys: 'p' is 0x70, the code of VK_F1.
  if (byte >= 'a' && byte <= 'z') return ShortCut(byte - 'a' + 'A');
  if (byte >= 'A' && byte <= 'Z') return ShortCut(byte, ssShift);
  if (byte >= '0' && byte <= '9') return ShortCut(byte);
  if (byte == ' ') return ShortCut(VK_SPACE);
  // The two strings and kOem run in parallel: '?' is at index 10 of kShifted, and kOem[10] is
  // VK_OEM_2.
  static constexpr std::string_view kUnshifted = "`-=[]\\;',./";
  static constexpr std::string_view kShifted = "~_+{}|:\"<>?";
  static constexpr int kOem[] = {VK_OEM_3, VK_OEM_MINUS, VK_OEM_PLUS,  VK_OEM_4,      VK_OEM_6, VK_OEM_5,
                                 VK_OEM_1, VK_OEM_7,     VK_OEM_COMMA, VK_OEM_PERIOD, VK_OEM_2};
  if (auto i = kUnshifted.find(c); i != std::string_view::npos) return ShortCut(kOem[i]);
  if (auto i = kShifted.find(c); i != std::string_view::npos) return ShortCut(kOem[i], ssShift);
  // The position of each sign is its digit: '&' is at index 7, so it gives Shift with '7'.
  static constexpr std::string_view kShiftedDigits = ")!@#$%^&*(";
  if (auto i = kShiftedDigits.find(c); i != std::string_view::npos)
    return ShortCut('0' + static_cast<int>(i), ssShift);
  for (std::size_t i = 0; i < sizeof kCyrillicLower; ++i) {
    const unsigned char lower = kCyrillicLower[i];
    // Windows-1251 capitals lie 0x20 below their small letters, except ё (0xB8, capital 0xA8).
    // Thus Я, 0xDF, matches 0xFF - 0x20 at index 24, where kLatinKeys has 'Z'.
    const unsigned char upper = lower == 0xB8 ? 0xA8 : static_cast<unsigned char>(lower - 0x20);
    if (byte == lower) return ShortCut(OemKey(kLatinKeys[i]));
    if (byte == upper) return ShortCut(OemKey(kLatinKeys[i]), ssShift);
  }
  return ShortCut();
}

}  // namespace forms
