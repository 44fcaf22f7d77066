// Learning from a phrase that no knowledge-base entry answered: as a fallback reply (Base\W1.Dat or
// Base\W2.Dat), as a new key of Base\Words.Dat without replies, and as a reply attached to the entry
// whose key equals the program's previous reply, which then moves to the end of the file (before its
// leave marker, if it has one). Every change is loaded, made and saved through the scratch list at once,
// under the file's lock, so that another program learning in the same folder loses nothing; a failed
// load or save ends learning there (the exception goes on to the caller) and what was saved stays saved.
#pragma once

#include <string>
#include <string_view>

#include "textfiles/line_list.h"

namespace conversation {

struct LearningInput {
  const std::string& phrase;      // the normalised phrase
  bool filter_hit = false;        // a do-not-learn pattern was found in it
  const std::string& last_reply;  // the previous reply of the engine, empty before the first
  // The phrase upper-cased, as the engine's scans hold it already; empty: Learn upper-cases it itself.
  std::string_view upper_phrase = {};
};

// Learns from the phrase. `re2` must hold the reply file from which the fallback reply was drawn.
void Learn(forms::RichLines& re2, const LearningInput& input);

}  // namespace conversation
