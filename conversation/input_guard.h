// The reserved-character guard of the input line. The characters "^", "_", ";" and "@" carry meaning in
// the entry grammar of the knowledge base, so a phrase that holds one must never reach it. The guard looks
// at one character of the line per timer tick and keeps its place between ticks; a hit empties the whole
// line. Since a phrase can be sent before the guard has reached its reserved character, sending checks
// the whole text at once, and a phrase read from the exchange file has its reserved characters blanked.
// This unit holds the steps themselves, apart from the window that applies them.
#pragma once

#include <string>
#include <string_view>

namespace conversation {

// True for "^", "_", ";" and "@".
bool IsReservedCharacter(char c);

// True when any character of the text is reserved.
bool HoldsReservedCharacter(std::string_view text);

// The text with every reserved character replaced by a blank, so that it keeps the entry grammar. A text
// that had reserved characters and holds no letter or digit besides them gives the empty text: what is
// left ("    .") would be learned as a key that matches nearly every phrase.
std::string BlankReservedCharacters(std::string_view text);

// What one tick of the guard found: the position to keep (1-based, 0 for "start again at the first
// character") and whether the character it examined is reserved.
struct GuardStep {
  int position = 0;
  bool reserved = false;
};

// One tick over text with the position kept from the last tick; an empty text leaves the position.
GuardStep GuardTick(std::string_view text, int position);

}  // namespace conversation
