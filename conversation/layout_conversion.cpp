// The Latin-to-Russian layout table and the conversion over it.
#include "conversation/layout_conversion.h"

#include <string>

#include "textfiles/text.h"

namespace conversation {
namespace {

// The table as source text: key and result alternate, one UTF-8 pair after the other.
std::array<LayoutPair, kLayoutPairs> BuildTable() {
  // One keyboard row per line, each key without and with Shift; the signs of the digit row and others last.
  // clang-format off
  static const char* const kPairs[kLayoutPairs] = {
      "`ё", "~Ё",
      "qй", "QЙ", "wц", "WЦ", "eу", "EУ", "rк", "RК", "tе", "TЕ", "yн", "YН", "uг", "UГ",
          "iш", "IШ", "oщ", "OЩ", "pз", "PЗ", "[х", "{Х", "]ъ", "}Ъ",
      "aф", "AФ", "sы", "SЫ", "dв", "DВ", "fа", "FА", "gп", "GП", "hр", "HР", "jо", "JО",
          "kл", "KЛ", "lд", "LД", ";ж", ":Ж", "\"Э",
      "zя", "ZЯ", "xч", "XЧ", "cс", "CС", "vм", "VМ", "bи", "BИ", "nт", "NТ", "mь", "MЬ",
          "<б", ">ю",
      "/.", "@\"", "#№", "$;", "^:", "&?", "\\\\", "|/",
  };
  // clang-format on
  std::array<LayoutPair, kLayoutPairs> table{};
  for (int i = 0; i < kLayoutPairs; ++i) {
    const std::string pair = forms::Utf8ToCp1251(kPairs[i]);
    table[i] = LayoutPair{pair.at(0), pair.at(1)};
  }
  return table;
}

// Result for every byte; a byte that is no key maps to itself. Since no result is a later key, looking
// each character up once gives the same text as replacing the keys one after the other in table order.
std::array<char, 256> BuildMapping() {
  std::array<char, 256> mapping{};
  for (int c = 0; c < 256; ++c) mapping[c] = static_cast<char>(c);
  for (const LayoutPair& pair : LayoutTable()) mapping[static_cast<unsigned char>(pair.key)] = pair.result;
  return mapping;
}

}  // namespace

const std::array<LayoutPair, kLayoutPairs>& LayoutTable() {
  static const std::array<LayoutPair, kLayoutPairs> table = BuildTable();
  return table;
}

std::string ConvertLayout(std::string_view text) {
  static const std::array<char, 256> mapping = BuildMapping();
  std::string converted(text);
  for (char& c : converted) c = mapping[static_cast<unsigned char>(c)];
  return converted;
}

}  // namespace conversation
