// The reserved-character guard: one tick, the check at sending, the blanking of exchange phrases.
#include "conversation/input_guard.h"

#include <cstddef>

#include "textfiles/text.h"

namespace conversation {

bool IsReservedCharacter(char c) { return c == '^' || c == '_' || c == ';' || c == '@'; }

bool HoldsReservedCharacter(std::string_view text) {
  for (const char c : text) {
    if (IsReservedCharacter(c)) return true;
  }
  return false;
}

std::string BlankReservedCharacters(std::string_view text) {
  std::string blanked(text);
  bool had_reserved = false;
  bool has_word_character = false;
  for (char& c : blanked) {
    if (IsReservedCharacter(c)) {
      c = ' ';
      had_reserved = true;
    } else if ((c >= '0' && c <= '9') || forms::AnsiUpperChar(c) != forms::AnsiLowerChar(c)) {
      has_word_character = true;
    }
  }
  if (had_reserved && !has_word_character) return std::string();
  return blanked;
}

GuardStep GuardTick(std::string_view text, int position) {
  if (text.empty()) return GuardStep{position, false};
  const int length = static_cast<int>(text.size());
  // The text may have been emptied or shortened since the last tick: start again at its first character.
  // A position below 1 cannot be kept by the guard itself; it starts at the first character as well.
  ++position;
  if (position > length || position < 1) position = 1;
  if (IsReservedCharacter(text[static_cast<std::size_t>(position - 1)])) return GuardStep{position, true};
  if (position == length) position = 0;
  return GuardStep{position, false};
}

}  // namespace conversation
