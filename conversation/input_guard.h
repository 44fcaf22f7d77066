// The reserved-character guard of the input line. The characters "^", "_", ";" and "@" carry meaning in
// the entry grammar of the knowledge base, so a phrase that holds one must never reach it. The guard looks
// at one character of the line per timer tick and keeps its place between ticks; a hit empties the whole
// line. This unit holds the step itself, apart from the window that applies it.
#pragma once

#include <string_view>

namespace conversation {

// True for "^", "_", ";" and "@".
bool IsReservedCharacter(char c);

// What one tick of the guard found: the position to keep (1-based, 0 for "start again at the first
// character") and whether the character it examined is reserved.
struct GuardStep {
  int position = 0;
  bool reserved = false;
};

// One tick over text with the position kept from the last tick; an empty text leaves the position.
GuardStep GuardTick(std::string_view text, int position);

}  // namespace conversation
