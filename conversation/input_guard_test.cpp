/*
 * Table-driven checks of the reserved-character functions, called directly with plain strings, so
 * no window or timer takes part. The single-tick table supplies each starting position itself,
 * while the full-cycle test passes every returned position into the next call, which is how the
 * guard keeps its place.
 */
#include "conversation/input_guard.h"

#include <gtest/gtest.h>

#include <string>

namespace conversation {
namespace {

// Runs through all 256 byte values because phrases are Windows-1251: where char is signed, the
// upper half becomes negative, and none of it may count as reserved.
TEST(InputGuardTest, ReservedCharacters) {
  for (int c = 0; c < 256; ++c) {
    const char ch = static_cast<char>(c);
    EXPECT_EQ(IsReservedCharacter(ch), ch == '^' || ch == '_' || ch == ';' || ch == '@') << c;
  }
}

TEST(InputGuardTest, WholeTextCheckAndBlanking) {
  const struct {
    const char* text;
    bool holds;
    const char* blanked;
  } kCases[] = {
      {"", false, ""},
      {"plain text.", false, "plain text."},
      {"key^reply", true, "key reply"},
      {"phrase;", true, "phrase "},
      {"_branch", true, " branch"},
      {"a_b", true, "a b"},
      {"bye@", true, "bye "},
      {"^;@_", true, ""},
      {"^. ?", true, ""},
      {"7^", true, "7 "},
      {"x;", true, "x "},
      {" . ", false, " . "},
  };
  // Blanking alone turns "^. ?" into " . ?", which has no letter or digit and so becomes empty; "
  // . " had nothing reserved and stays as it is.
  for (const auto& c : kCases) {
    EXPECT_EQ(HoldsReservedCharacter(c.text), c.holds) << c.text;
    EXPECT_EQ(BlankReservedCharacters(c.text), c.blanked) << c.text;
  }
}

TEST(InputGuardTest, Ticks) {
  const struct {
    const char* text;
    int position;
    // The expected position is the 1-based place just examined, except that a clean last character
    // gives 0.
    GuardStep expected;
  } kCases[] = {
      {"", 0, {0, false}},                             // empty: nothing, the position stays
      {"", 7, {7, false}},    {"abc", 0, {1, false}},  // the first character
      {"abc", 1, {2, false}}, {"abc", 2, {0, false}},  // the last character: the next tick starts again
      {"abc", 7, {1, false}},  // beyond the end (the text was shortened): the first character
      {"abc", 3, {1, false}}, {"ab^", 2, {3, true}},  // a hit keeps its position
      {"^bc", 7, {1, true}},  {"a", 0, {0, false}},   // one character: first and last at once
      {"x@", 1, {2, true}},   {"x_y", 1, {2, true}},  {"x;y", 1, {2, true}},
  };
  for (const auto& c : kCases) {
    const GuardStep step = GuardTick(c.text, c.position);
    EXPECT_EQ(step.position, c.expected.position) << c.text << " at " << c.position;
    EXPECT_EQ(step.reserved, c.expected.reserved) << c.text << " at " << c.position;
  }
}

TEST(InputGuardTest, OneCycleOverTheLongestTypedLineTakesAsManyTicks) {
  // The only reserved character stands last, so tick n examines character n and the hit returns
  // 255, not the wrapped 0. Without that "@" the loop would never end.
  std::string line(255, 'a');
  line.back() = '@';
  int position = 0;
  int ticks = 0;
  GuardStep step;
  do {
    step = GuardTick(line, position);
    position = step.position;
    ++ticks;
  } while (!step.reserved);
  EXPECT_EQ(ticks, 255);
  EXPECT_EQ(position, 255);
}

}  // namespace
}  // namespace conversation
