#include "conversation/pattern_lists.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "textfiles/text.h"

namespace conversation {
namespace {

std::string W(std::string_view utf8) { return forms::Utf8ToCp1251(utf8); }

int CountIf(const std::vector<std::string>& lines, bool (*test)(const std::string&)) {
  int count = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) count += test(lines[i]) ? 1 : 0;
  return count;
}

bool HasBlankOrPunctuation(const std::string& p) { return p.find_first_of(" ,.!?") != std::string::npos; }
bool BeginsWithBlank(const std::string& p) { return p.front() == ' '; }
bool EndsWithBlank(const std::string& p) { return p.back() == ' '; }
bool EndsWithPunctuation(const std::string& p) {
  return std::string(",.!?").find(p.back()) != std::string::npos;
}
// Exactly one blank with text on both sides: "МЕНЯ ЗОВУТ" counts, " ЛОХ" and "ГАД " do not.
bool IsTwoWords(const std::string& p) {
  const auto blank = p.find(' ');
  return blank != std::string::npos && blank > 0 && blank + 1 < p.size() &&
         p.find(' ', blank + 1) == std::string::npos;
}

TEST(PatternListsTest, HundredLinesWithAnEmptyFirstOne) {
  for (const auto* lines : {&CenzuraLines(), &FilterNrLines()}) {
    ASSERT_EQ(lines->size(), static_cast<std::size_t>(kPatternListLines));
    EXPECT_EQ(lines->front(), "");
    for (std::size_t i = 1; i < lines->size(); ++i) {
      const std::string& p = (*lines)[i];
      EXPECT_GE(p.size(), 3u) << i;
      // Patterns must already be in upper case, the form in which the engine scans a phrase.
      EXPECT_EQ(forms::AnsiUpperCase(p), p) << i;
    }
  }
}

TEST(PatternListsTest, CensorListShape) {
  const auto& lines = CenzuraLines();
  // The groups below overlap: 6, 4, 14 and 4 add up to 28, more than these 24.
  EXPECT_EQ(CountIf(lines, HasBlankOrPunctuation), 24);
  EXPECT_EQ(CountIf(lines, BeginsWithBlank), 6);
  EXPECT_EQ(CountIf(lines, EndsWithBlank), 4);
  EXPECT_EQ(CountIf(lines, EndsWithPunctuation), 14);
  EXPECT_EQ(CountIf(lines, IsTwoWords), 4);
  EXPECT_EQ(lines[1], W(" ЛОХ"));
  EXPECT_EQ(lines[25], W("ГАД "));
  EXPECT_EQ(lines[52], W("МУДАЁБ"));
  EXPECT_EQ(lines[82], W("УЁБИЩ"));
  EXPECT_EQ(lines[99], W("Я СОТРУ"));
  // One byte per letter, so index 4 is the fifth letter.
  EXPECT_EQ(static_cast<unsigned char>(lines[52][4]), 0xA8);  // Ё
}

TEST(PatternListsTest, DoNotLearnListShape) {
  const auto& lines = FilterNrLines();
  EXPECT_EQ(CountIf(lines, HasBlankOrPunctuation), 11);
  EXPECT_EQ(CountIf(lines, EndsWithPunctuation), 0);
  EXPECT_EQ(CountIf(lines, BeginsWithBlank), 3);
  EXPECT_EQ(CountIf(lines, EndsWithBlank), 2);
  EXPECT_EQ(CountIf(lines, IsTwoWords), 6);
  EXPECT_EQ(lines[1], "FUCK");
  EXPECT_EQ(lines[45], W("МЕНЯ ЗОВУТ"));
  EXPECT_EQ(lines[68], W("ПОЁБЫ"));
  EXPECT_EQ(lines[69], W("ПОЙДЁМ"));
  EXPECT_EQ(lines[76], W("РОЖДЁН"));
  EXPECT_EQ(lines[99], W("ШЕРСТ"));
}

TEST(PatternListsTest, EveryPatternIsInCyrillicCapitalsExceptOne) {
  int latin = 0;
  for (const auto* lines : {&CenzuraLines(), &FilterNrLines()}) {
    for (std::size_t i = 1; i < lines->size(); ++i) {
      bool has_latin = false;
      for (char c : (*lines)[i]) {
        // A plain char may be signed; without the cast a Cyrillic byte could be negative and pass
        // for one below 0x80.
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x80) {
          has_latin = has_latin || (b >= 'A' && b <= 'Z');
          EXPECT_TRUE((b >= 'A' && b <= 'Z') || std::string(" ,.!?").find(c) != std::string::npos) << i;
        } else {
          // The capitals А to Я are 0xC0 to 0xDF; Ё lies apart at 0xA8 and needs its own test.
          EXPECT_TRUE((b >= 0xC0 && b <= 0xDF) || b == 0xA8) << i;
        }
      }
      latin += has_latin ? 1 : 0;
    }
  }
  // Counts patterns, not letters: the four Latin letters of one pattern add 1.
  EXPECT_EQ(latin, 1);  // FUCK
}

}  // namespace
}  // namespace conversation
