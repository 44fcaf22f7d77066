// The keys and value texts of Zorvset's controls.
#include "configuration/config_keys.h"

#include <array>
#include <span>

#include "textfiles/text.h"

namespace configuration {
namespace {

// An item of a selection box and the key it selects.
struct Choice {
  std::string_view item;
  std::string_view key;
};

std::optional<std::string> KeyOf(std::span<const Choice> choices, std::string_view selection) {
  // The box's text is compared as it stands: another letter case or a blank selects nothing.
  for (const Choice& choice : choices) {
    if (choice.item == selection) return std::string(choice.key);
  }
  return std::nullopt;
}

constexpr std::array<Choice, 3> kButtonColours{{
    {"To speak", "Colour fonts push buttons on panels \"To speak\""},
    {"Cansel", "Colour fonts push buttons on panels \"Cansel\""},
    {"En/Rus", "Colour fonts push buttons on panels \"En/Rus\""},
}};

constexpr std::array<Choice, 3> kLineColours{{
    {"User", "Colour Strings \"User\""},
    {"Cpu", "Colour Strings \"Cpu\""},
    {"My String", "Colour Strings \"My String\""},
}};

// The target selections, giving the digit of the font keys.
constexpr std::array<Choice, 3> kFontTargets{{{"User", "1"}, {"Cpu", "2"}, {"My String", "3"}}};

}  // namespace

bool SwitchIsOn(std::string_view value) { return forms::AnsiUpperCase(value) == forms::AnsiUpperCase("Yes"); }

std::string SwitchText(bool checked) { return checked ? "Yes" : "No"; }

std::string ColourText(forms::Color colour) { return std::to_string(colour); }

std::optional<std::string> ButtonColourKey(std::string_view selection) {
  return KeyOf(kButtonColours, selection);
}

std::optional<std::string> LineColourKey(std::string_view selection) {
  return KeyOf(kLineColours, selection);
}

std::optional<std::string> StyleText(forms::FontStyles style) {
  using forms::FontStyles;
  struct Named {
    FontStyles set;
    std::string_view text;
  };
  // The whole set must equal one of these: bold with underline, or anything with strike-out, has no text.
  const std::array<Named, 5> kStyles{{
      {FontStyles{}, "[]"},
      {FontStyles{forms::fsBold}, "[fsBold]"},
      {FontStyles{forms::fsItalic}, "[fsItalic]"},
      {FontStyles{forms::fsUnderline}, "[fsUnderLine]"},
      {FontStyles{forms::fsBold, forms::fsItalic}, "[fsBold,fsItalic]"},
  }};
  for (const Named& named : kStyles) {
    if (named.set == style) return std::string(named.text);
  }
  return std::nullopt;
}

std::optional<KeyValue> FontWrite(std::string_view target, std::string_view property,
                                  const forms::Font& font) {
  const std::optional<std::string> digit = KeyOf(kFontTargets, target);
  if (!digit) return std::nullopt;
  if (property == "Font") return KeyValue{"Font " + *digit, font.name};
  if (property == "Style") {
    const std::optional<std::string> text = StyleText(font.style);
    if (!text) return std::nullopt;
    return KeyValue{"Style " + *digit, *text};
  }
  if (property == "Size") return KeyValue{"Size " + *digit, std::to_string(font.size)};
  return std::nullopt;
}

}  // namespace configuration
