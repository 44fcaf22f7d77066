// The two fixed pattern lists of the dialogue engine: `Cenzura`, the censor list (a hit is answered from
// Base\X.Dat and collected), and `Filter_nr`, the do-not-learn list (a hit keeps the phrase out of the
// fallback files). Each is 100 lines as the window's hidden memos hold them: line 0 empty, lines 1 to 99
// the upper-case patterns, blanks and punctuation included. The window fills its memos from these.
#pragma once

#include <string>
#include <vector>

namespace conversation {

// Number of lines of each list, the empty line 0 included.
inline constexpr int kPatternListLines = 100;

// The lines of `Cenzura`, Windows-1251.
const std::vector<std::string>& CenzuraLines();

// The lines of `Filter_nr`, Windows-1251.
const std::vector<std::string>& FilterNrLines();

}  // namespace conversation
