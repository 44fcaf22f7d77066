// The keys and value texts of Zorvset's controls, without a window.
#include "configuration/config_keys.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "textfiles/text.h"

namespace configuration {
namespace {

using namespace forms::literals;
using forms::FontStyles;

// SwitchIsOn upper-cases the whole value and compares it with the upper-cased "Yes". Letter case
// therefore drops out, while a blank on either side or any extra text still counts: "yEs" becomes
// "YES" and matches, but "Yes " keeps its blank and reads as off.
TEST(ConfigKeysTest, ASwitchIsOnOnlyWhenItUpperCasesToYes) {
  struct Case {
    std::string value;
    bool on;
  };
  for (const Case& c : std::vector<Case>{{"Yes", true},
                                         {"yes", true},
                                         {"YES", true},
                                         {"yEs", true},
                                         {"", false},
                                         {"No", false},
                                         {"Yes ", false},
                                         {" Yes", false},
                                         {"Y", false},
                                         {"Да"_cp1251, false},
                                         {"Yes=Yes", false}}) {
    EXPECT_EQ(SwitchIsOn(c.value), c.on) << c.value;
  }
  // Both texts must read back through SwitchIsOn as the state they were written for; the table
  // above has "Yes" as on and "No" as off.
  EXPECT_EQ(SwitchText(true), "Yes");
  EXPECT_EQ(SwitchText(false), "No");
}

// The number packs red in the lowest byte, then green, then blue. Rgb(1, 2, 3) is 1 + 2 * 256 + 3
// * 65536 = 197121, so swapping red and blue would show here, while the grey and white cases would
// not notice it.
TEST(ConfigKeysTest, ColoursAreWrittenAsDecimalDigits) {
  EXPECT_EQ(ColourText(0), "0");
  EXPECT_EQ(ColourText(forms::clSilver), "12632256");
  EXPECT_EQ(ColourText(forms::Rgb(255, 255, 255)), "16777215");
  EXPECT_EQ(ColourText(forms::Rgb(1, 2, 3)), "197121");
}

TEST(ConfigKeysTest, SelectionsAreComparedExactly) {
  struct Case {
    std::string selection;
    std::optional<std::string> button_key;
    std::optional<std::string> line_key;
  };
  // The spelling "Cansel" is part of the key, so "Cancel" finds nothing. Correcting it in the
  // table alone would break the match with the selection box's item.
  for (const Case& c : std::vector<Case>{
           {"To speak", "Colour fonts push buttons on panels \"To speak\"", std::nullopt},
           {"Cansel", "Colour fonts push buttons on panels \"Cansel\"", std::nullopt},
           {"En/Rus", "Colour fonts push buttons on panels \"En/Rus\"", std::nullopt},
           {"User", std::nullopt, "Colour Strings \"User\""},
           {"Cpu", std::nullopt, "Colour Strings \"Cpu\""},
           {"My String", std::nullopt, "Colour Strings \"My String\""},
           {"to speak", std::nullopt, std::nullopt},
           {"Cancel", std::nullopt, std::nullopt},
           {"En/Rus ", std::nullopt, std::nullopt},
           {"user", std::nullopt, std::nullopt},
           {"My string", std::nullopt, std::nullopt},
           {"CPU", std::nullopt, std::nullopt},
           {"", std::nullopt, std::nullopt},
       }) {
    // Every selection goes through both lookups, which also proves that an item of one box never
    // yields a key of the other.
    EXPECT_EQ(ButtonColourKey(c.selection), c.button_key) << c.selection;
    EXPECT_EQ(LineColourKey(c.selection), c.line_key) << c.selection;
  }
}

TEST(ConfigKeysTest, OnlyTheFiveStyleSetsHaveAText) {
  struct Case {
    FontStyles style;
    std::optional<std::string> text;
  };
  // Sets are compared whole, so a set that merely contains bold does not fall back to "[fsBold]".
  // The text "[fsUnderLine]" has a capital L, unlike the constant fsUnderline.
  for (const Case& c : std::vector<Case>{
           {FontStyles{}, "[]"},
           {FontStyles{forms::fsBold}, "[fsBold]"},
           {FontStyles{forms::fsItalic}, "[fsItalic]"},
           {FontStyles{forms::fsUnderline}, "[fsUnderLine]"},
           {FontStyles{forms::fsBold, forms::fsItalic}, "[fsBold,fsItalic]"},
           {FontStyles{forms::fsStrikeOut}, std::nullopt},
           {FontStyles{forms::fsBold, forms::fsUnderline}, std::nullopt},
           {FontStyles{forms::fsItalic, forms::fsUnderline}, std::nullopt},
           {FontStyles{forms::fsBold, forms::fsStrikeOut}, std::nullopt},
           {FontStyles{forms::fsBold, forms::fsItalic, forms::fsUnderline}, std::nullopt},
       }) {
    EXPECT_EQ(StyleText(c.style), c.text) << c.style.Bits();
  }
}

TEST(ConfigKeysTest, TheFontButtonWritesTheKeyOfItsTwoSelections) {
  // Bold with italic is one of the sets that have a text, so the Style rows below give a value.
  const forms::Font font{"Times New Roman", 12, FontStyles{forms::fsBold, forms::fsItalic}, forms::clBlack,
                         forms::DEFAULT_CHARSET};
  struct Case {
    std::string target;
    std::string property;
    std::optional<KeyValue> write;
  };
  // The target picks the digit and the property picks the word before it and the font's field:
  // "Cpu" with "Size" gives "Size 2" and "12". Either selection failing its exact match leaves no
  // write at all.
  for (const Case& c : std::vector<Case>{
           {"User", "Font", KeyValue{"Font 1", "Times New Roman"}},
           {"Cpu", "Font", KeyValue{"Font 2", "Times New Roman"}},
           {"My String", "Font", KeyValue{"Font 3", "Times New Roman"}},
           {"User", "Style", KeyValue{"Style 1", "[fsBold,fsItalic]"}},
           {"Cpu", "Style", KeyValue{"Style 2", "[fsBold,fsItalic]"}},
           {"My String", "Style", KeyValue{"Style 3", "[fsBold,fsItalic]"}},
           {"User", "Size", KeyValue{"Size 1", "12"}},
           {"Cpu", "Size", KeyValue{"Size 2", "12"}},
           {"My String", "Size", KeyValue{"Size 3", "12"}},
           {"user", "Font", std::nullopt},
           {"User", "font", std::nullopt},
           {"User", "Size ", std::nullopt},
           {"Me", "Size", std::nullopt},
           {"", "", std::nullopt},
       }) {
    EXPECT_EQ(FontWrite(c.target, c.property, font), c.write) << c.target << " / " << c.property;
  }
}

TEST(ConfigKeysTest, AStyleSetWithoutATextWritesNothing) {
  forms::Font font;
  font.style = FontStyles{forms::fsBold, forms::fsUnderline};
  // Both selections are valid here, so the empty result can come only from StyleText.
  EXPECT_EQ(FontWrite("Cpu", "Style", font), std::nullopt);
  // The face and the size are written whatever the style.
  EXPECT_EQ(FontWrite("Cpu", "Size", font), (KeyValue{"Size 2", "8"}));
  EXPECT_EQ(FontWrite("Cpu", "Font", font), (KeyValue{"Font 2", "MS Sans Serif"}));
}

TEST(ConfigKeysTest, TheFaceIsWrittenUnchanged) {
  forms::Font font;
  // The blanks and the equals sign check that the face is neither trimmed nor split, since key and
  // value stay separate strings.
  font.name = " Courier New=x ";
  EXPECT_EQ(FontWrite("User", "Font", font), (KeyValue{"Font 1", " Courier New=x "}));
}

}  // namespace
}  // namespace configuration
