/*
 * Checks the layout table first and the conversion over it second. The table's structure matters
 * because ConvertLayout looks each byte up once, which equals replacing pair after pair only while
 * keys are distinct and no result is a later key. Expected texts are written in UTF-8 and brought
 * to Windows-1251 by W, so that one character is one byte and can be compared by index.
 */
#include "conversation/layout_conversion.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "textfiles/text.h"

namespace conversation {
namespace {

std::string W(std::string_view utf8) { return forms::Utf8ToCp1251(utf8); }

// A repeated key would let the later pair overwrite the earlier one in the mapping. A result may
// be an earlier key: "$" gives ";", whose own pair stands further up, so the inner loop starts at
// i + 1.
TEST(LayoutConversionTest, TableHasDistinctKeysAndNoResultIsALaterKey) {
  const auto& table = LayoutTable();
  std::set<char> keys;
  for (int i = 0; i < kLayoutPairs; ++i) {
    EXPECT_TRUE(keys.insert(table[i].key).second) << "key " << i;
    for (int j = i + 1; j < kLayoutPairs; ++j) EXPECT_NE(table[i].result, table[j].key) << i << " " << j;
  }
}

TEST(LayoutConversionTest, TableOrderAndSpecialResults) {
  const auto& table = LayoutTable();
  EXPECT_EQ(table.front().key, '`');
  EXPECT_EQ(table.front().result, '\xB8');  // ё
  EXPECT_EQ(table[1].result, '\xA8');       // Ё
  EXPECT_EQ(table[2].key, 'q');
  EXPECT_EQ(table.back().key, '|');
  EXPECT_EQ(table.back().result, '/');
  bool has_number_sign = false;
  for (const auto& pair : table) has_number_sign |= pair.key == '#' && pair.result == '\xB9';  // №
  EXPECT_TRUE(has_number_sign);
}

TEST(LayoutConversionTest, EveryCharacterOfTheTable) {
  const std::string keys = "`~qQwWeErRtTyYuUiIoOpP[{]}aAsSdDfFgGhHjJkKlL;:\"zZxXcCvVbBnNmM<>/@#$^&\\|";
  const std::string results = W("ёЁйЙцЦуУкКеЕнНгГшШщЩзЗхХъЪфФыЫвВаАпПрРоОлЛдДжЖЭяЯчЧсСмМиИтТьЬбю.\"№;:?\\/");
  // Both lengths are asserted before the loop, which indexes the two strings by pair number.
  ASSERT_EQ(keys.size(), static_cast<std::size_t>(kLayoutPairs));
  ASSERT_EQ(results.size(), static_cast<std::size_t>(kLayoutPairs));
  for (int i = 0; i < kLayoutPairs; ++i) {
    EXPECT_EQ(LayoutTable()[i].key, keys[i]) << i;
    EXPECT_EQ(LayoutTable()[i].result, results[i]) << i;
  }
  // The same keys as one text: the ";" made from "$" must stay, although ";" is itself a key here.
  EXPECT_EQ(ConvertLayout(keys), results);
}

// The comma, full stop and apostrophe are no keys, so they stay, and "б" and "ю" come from "<" and
// ">". Cyrillic input stays too, since no Cyrillic byte is a key.
TEST(LayoutConversionTest, Texts) {
  const struct {
    const char* typed;
    const char* converted;
  } kCases[] = {
      {"ghbdtn", "привет"},
      {"Ghbdtn? Rfr ltkf!", "Привет? Как дела!"},
      {"z yt pyf.", "я не зна."},
      {"b ,tp", "и ,ез"},
      {"<>", "бю"},
      {"$", ";"},
      {"'", "'"},
      {"0123456789 !%*()-_=+,.?", "0123456789 !%*()-_=+,.?"},
      {"Привет, как дела?", "Привет, как дела?"},
      {"", ""},
      {"@#^&|\\", "\"№:?/\\"},
  };
  for (const auto& c : kCases) EXPECT_EQ(ConvertLayout(W(c.typed)), W(c.converted)) << c.typed;
}

TEST(LayoutConversionTest, NoCharacterIsConvertedTwice) {
  // ";" is a result ("$") and a key ("ж"); one conversion gives ";" and only a second one "ж".
  EXPECT_EQ(ConvertLayout("$"), ";");
  EXPECT_EQ(ConvertLayout(ConvertLayout("$")), W("ж"));
}

TEST(LayoutConversionTest, BytesOutsideTheTableStay) {
  std::string all;
  // The byte value equals its position, so converted[c] is the result for byte c, the zero byte
  // included.
  for (int c = 0; c < 256; ++c) all.push_back(static_cast<char>(c));
  const std::string converted = ConvertLayout(all);
  std::set<char> keys;
  for (const auto& pair : LayoutTable()) keys.insert(pair.key);
  for (int c = 0; c < 256; ++c) {
    if (keys.count(static_cast<char>(c)) == 0) {
      EXPECT_EQ(converted[c], static_cast<char>(c)) << c;
    }
  }
}

}  // namespace
}  // namespace conversation
