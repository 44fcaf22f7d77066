// Windows-1251 conversion and case mapping.
#include "textfiles/text.h"

#include <gtest/gtest.h>

namespace forms {
namespace {

using namespace forms::literals;

TEST(TextTest, EveryDefinedByteSurvivesARoundTripThroughUtf8) {
  for (int b = 1; b < 256; ++b) {
    // 0x98 leaves as "?" and would come back as 0x3F, so it cannot make the round trip.
    if (b == 0x98) continue;
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(one)), one) << "byte " << b;
  }
}

TEST(TextTest, UndefinedByteAndForeignCharactersBecomeQuestionMarks) {
  EXPECT_EQ(Cp1251ToUtf8("\x98"), "?");
  // The literal is split before "b" because a hex escape takes every hex digit that follows, and b
  // is one.
  EXPECT_EQ(Utf8ToCp1251("a\xE4\xB8\xAD" "b"), "a?b");      // a CJK character
  // A well-formed four-byte sequence is one character and gives one mark, not four.
  EXPECT_EQ(Utf8ToCp1251("\xF0\x9F\x98\x80"), "?");          // an emoji
  EXPECT_EQ(Utf8ToCp1251("x\xC3"), "x?");                    // cut-off sequence
  EXPECT_EQ(Utf8ToCp1251("\x80z"), "?z");                    // stray continuation byte
}

TEST(TextTest, LiteralGivesWindows1251Bytes) {
  EXPECT_EQ("Привет"_cp1251, "\xCF\xF0\xE8\xE2\xE5\xF2");
  EXPECT_EQ("Ёё№"_cp1251, "\xA8\xB8\xB9");
}

TEST(TextTest, CaseConversionCoversTheWholeCodePage) {
  struct Case {
    std::string lower, upper;
  } cases[] = {
      {"abcxyz", "ABCXYZ"},
      {"абвгдеёжзийклмнопрстуфхцчшщъыьэюя"_cp1251, "АБВГДЕЁЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЫЬЭЮЯ"_cp1251},
      {"ђѓљњќћџўјґєїіѕ"_cp1251, "ЂЃЉЊЌЋЏЎЈҐЄЇІЅ"_cp1251},
      {"1,.?! -"_cp1251, "1,.?! -"_cp1251},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(AnsiUpperCase(c.lower), c.upper);
    EXPECT_EQ(AnsiLowerCase(c.upper), c.lower);
  }
  EXPECT_TRUE(AnsiSameText("Привет"_cp1251, "пРИВЕТ"_cp1251));
  EXPECT_FALSE(AnsiSameText("Привет"_cp1251, "Привет!"_cp1251));
}

}  // namespace
}  // namespace forms
