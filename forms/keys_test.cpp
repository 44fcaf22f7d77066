/*
 * Checks KeyForChar with a table of characters, covering letters, digits, shifted signs and
 * Cyrillic letters that fall on both letter and punctuation keys.
 */
#include "forms/keys.h"

#include <gtest/gtest.h>

#include "textfiles/text.h"

namespace forms {
namespace {

using namespace forms::literals;

TEST(KeyForCharTest, CharactersComeFromTheirKeys) {
  struct Case {
    std::string c;
    ShortCut key;
  } cases[] = {
      {"a", ShortCut('A')},
      {"A", ShortCut('A', ssShift)},
      {"7", ShortCut('7')},
      {" ", ShortCut(VK_SPACE)},
      {"&", ShortCut('7', ssShift)},
      {",", ShortCut(VK_OEM_COMMA)},
      {"?", ShortCut(VK_OEM_2, ssShift)},
      {"й"_cp1251, ShortCut('Q')},
      {"Я"_cp1251, ShortCut('Z', ssShift)},
      {"ё"_cp1251, ShortCut(VK_OEM_3)},
      {"ж"_cp1251, ShortCut(VK_OEM_1)},
      {"б"_cp1251, ShortCut(VK_OEM_COMMA)},
  };
  for (const auto& c : cases) {
    // The first byte is the whole character, since the Cyrillic cases are converted to
    // Windows-1251, one byte a letter.
    const ShortCut key = KeyForChar(c.c[0]);
    EXPECT_EQ(key.key, c.key.key) << c.c;
    EXPECT_EQ(key.shift, c.key.shift) << c.c;
  }
}

}  // namespace
}  // namespace forms
