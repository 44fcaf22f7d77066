// The layout conversion behind the button "E/R": text typed while the keyboard was on the Latin layout is
// rewritten into the characters that the same keys give on the Russian layout. A fixed table of 71
// single-character pairs, in keyboard-row order, maps each key character to its result; a character that
// is no key stays as it is, and no character is converted twice.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace conversation {

// One pair of the table: the character typed and the character it becomes (Windows-1251).
struct LayoutPair {
  char key;
  char result;
};

// Number of pairs in the table.
inline constexpr int kLayoutPairs = 71;

// The table, in its keyboard-row order.
const std::array<LayoutPair, kLayoutPairs>& LayoutTable();

// The text with every key character of the table replaced by its result.
std::string ConvertLayout(std::string_view text);

}  // namespace conversation
