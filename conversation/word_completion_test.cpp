/*
 * Runs the word completion functions over tables of cases, with no state shared between tests.
 * Cyrillic literals are written in UTF-8 and converted to Windows-1251 before each call, because
 * the functions compare and cut single bytes. The search and key hook cases pass in the index a
 * previous step would have left, so each step is checked alone.
 */
#include "conversation/word_completion.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/keys.h"
#include "textfiles/text.h"

namespace conversation {
namespace {

std::string W(std::string_view utf8) { return forms::Utf8ToCp1251(utf8); }

std::vector<std::string> Entries(std::initializer_list<const char*> utf8) {
  std::vector<std::string> entries;
  for (const char* e : utf8) entries.push_back(W(e));
  return entries;
}

TEST(WordCompletionTest, DictionaryEntries) {
  using namespace std::string_literals;
  // The s suffix keeps the bytes after an embedded NUL; a plain literal would end there and never
  // test the cut. In the last case the cut leaves "abc\r", whose lone CR still ends the line,
  // giving one entry.
  const struct {
    std::string bytes;
    std::vector<std::string> entries;
  } kCases[] = {
      {"", {}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\rb\nc", {"a", "b", "c"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a b\r\n", {"a b"}},
      {"abc\0def\r\nghi"s, {"abc"}},
      {"abc\r\n\0xyz"s, {"abc"}},
      {"\0abc"s, {}},
      {"abc\r\0\nxyz"s, {"abc"}},
  };
  for (const auto& c : kCases) EXPECT_EQ(DictionaryEntries(c.bytes), c.entries) << c.bytes;
}

TEST(WordCompletionTest, Separators) {
  // The counter is an int because a char cannot reach 256 and the loop would not end.
  for (int c = 0; c < 256; ++c) {
    const char ch = static_cast<char>(c);
    EXPECT_EQ(IsWordSeparator(ch), ch == ' ' || ch == ',' || ch == '.' || ch == '!' || ch == '?') << c;
  }
}

TEST(WordCompletionTest, TypedWord) {
  const struct {
    const char* line;
    const char* word;
  } kCases[] = {
      {"при", "при"},   {"как дела,при", "при"},        {"как дела, ", ""}, {"", ""},
      {"a.b!c?d", "d"}, {"x:y;z-\"(1)", "x:y;z-\"(1)"}, {"слово ", ""},
  };
  for (const auto& c : kCases) EXPECT_EQ(TypedWordOf(W(c.line)), W(c.word)) << c.line;
}

// Ё and Ў lie outside the main Windows-1251 alphabet block, so a fixed upper-case offset would
// fail on them. A leading blank in an entry is significant.
TEST(WordCompletionTest, EntryMatches) {
  const struct {
    const char* entry;
    const char* word;
    bool matches;
  } kCases[] = {
      {"привет", "при", true}, {"привет", "ПРИ", true},    {"Москва", "мос", true},
      {"ёлка", "Ё", true},     {"привет", "привет", true}, {"при", "привет", false},
      {"", "п", false},        {"пример", "прb", false},   {"Hello", "hEL", true},
      {"ўа", "Ўа", true},      {" привет", "при", false},
  };
  for (const auto& c : kCases) EXPECT_EQ(EntryMatches(W(c.entry), W(c.word)), c.matches) << c.entry;
}

TEST(WordCompletionTest, FindCompletion) {
  const auto dictionary = Entries({"привет", "привычка", "пример", "слово"});
  // The search starts at index + 1 and does not wrap: from 0, "при" skips "привет" and finds entry
  // 1, leaving "вычка". A full match and a miss both give an empty suffix, so only the index tells
  // them apart.
  const struct {
    int index;
    const char* word;
    int found;
    const char* suffix;
  } kCases[] = {
      {-1, "при", 0, "вет"},  {0, "при", 1, "вычка"}, {1, "при", 2, "мер"},  {2, "при", -1, ""},
      {-1, "ПРИ", 0, "вет"},  {-1, "привет", 0, ""},  {0, "привет", -1, ""}, {-1, "сл", 3, "ово"},
      {-1, "москва", -1, ""}, {3, "при", -1, ""},     {10, "при", -1, ""},
  };
  for (const auto& c : kCases) {
    const CompletionResult result = FindCompletion(dictionary, c.index, W(c.word));
    EXPECT_EQ(result.index, c.found) << c.word << " after " << c.index;
    EXPECT_EQ(result.Found(), c.found >= 0);
    EXPECT_EQ(result.suffix, W(c.suffix)) << c.word << " after " << c.index;
  }
}

// Entries shorter than the word are passed over, not treated as partial matches.
TEST(WordCompletionTest, ShortAndEmptyEntriesNeverMatch) {
  const auto dictionary = Entries({"", "пр", "при", "привет"});
  EXPECT_EQ(FindCompletion(dictionary, -1, W("прив")).index, 3);
  EXPECT_EQ(FindCompletion(dictionary, -1, W("при")).index, 2);
  EXPECT_EQ(FindCompletion({}, -1, W("при")).index, -1);
}

// The step comes before the clamp: Up from 0 gives -2, then 0. As the next search starts one
// later, Up from 3 leaves 1 and entry 2 is tried first. Other keys are clamped too, so 9 becomes
// 3.
TEST(WordCompletionTest, HookIndex) {
  const struct {
    int index;
    int key;
    int count;
    int expected;
  } kCases[] = {
      {0, forms::VK_SHIFT, 4, 0},
      {-1, forms::VK_SHIFT, 4, 0},
      {2, forms::VK_UP, 4, 0},
      {3, forms::VK_UP, 4, 1},
      {0, forms::VK_UP, 4, 0},
      {-1, forms::VK_DOWN, 4, 0},
      {0, forms::VK_DOWN, 4, 1},
      {3, forms::VK_DOWN, 4, 3},
      {9, forms::VK_LEFT, 4, 3},
      {-1, forms::VK_UP, 1, 0},
      {5, 'A', 1, 0},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(HookIndex(c.index, c.key, c.count), c.expected) << c.index << " " << c.key << " " << c.count;
  }
}

// Changed letter case or a trailing blank makes a status text count as a completion, and so does
// the loading message.
TEST(WordCompletionTest, ShowsCompletion) {
  const struct {
    const char* text;
    bool shows;
  } kCases[] = {
      {"", false},
      {"[NONE]", false},
      {"Загрузка окончена", false},
      {"привет", true},
      {"[none]", true},
      {"загрузка окончена", true},
      {"[NONE] ", true},
      {"Идёт загрузка подождите...", true},
  };
  for (const auto& c : kCases) EXPECT_EQ(ShowsCompletion(W(c.text)), c.shows) << c.text;
}

}  // namespace
}  // namespace conversation
