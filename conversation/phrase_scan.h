// The standard form of a phrase and the one scanning routine with which the dialogue engine finds keys,
// key words and listed patterns in it. Both work on Windows-1251 text, one byte per character, and touch
// no file or window. The scan is deliberately simple: it never steps back after a mismatch, counts the
// phrase's end mark as one matched character, and can go on from the state in which an earlier scan
// stopped (the word-by-word key search relies on all three).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "textfiles/line_list.h"

namespace conversation {

// Where a scan stands: i the phrase position last examined (from 1; n + 1 is the end mark), m the run
// of matched pattern characters, k the pattern position of the last comparison. Fresh: all 0.
struct ScanState {
  int i = 0;
  int m = 0;
  int k = 0;
  bool operator==(const ScanState&) const = default;
};

// The phrase with a lower-case Russian first letter raised (fixed table, Ё included) and its end put in
// order: a final "," becomes ".", a final "!", "?" or "." stays, anything else gets "." appended.
// An empty text is given back as it is.
std::string NormalisePhrase(std::string_view phrase);

// A phrase together with its upper-cased copy, made once and handed to every scan, comparison and
// learning step of one run (upper-casing is per character, so scanning the copy is scanning the phrase).
class ScanPhrase {
 public:
  explicit ScanPhrase(std::string_view phrase);
  // The phrase as given.
  const std::string& Text() const { return text_; }
  // The upper-cased phrase; its std::string keeps the NUL end mark right after the last character.
  const std::string& Upper() const { return upper_; }
  // False when a fresh scan cannot find the pattern: one of two or more characters is found only where
  // all its characters stand in a row in the phrase (the end mark counted), so a pair of its characters
  // that nowhere stands in the phrase rules it out. A quick test before the scan of many keys.
  bool MayHold(std::string_view pattern) const;

 private:
  std::string text_;
  std::string upper_;
  // Which pairs of adjacent characters the phrase holds, end mark included; made at the first test.
  mutable std::vector<std::uint64_t> pairs_;
};

// Scans the phrase for the pattern from `state` on, upper-casing phrase characters (never the
// pattern's); true when found. The state is left where the scan stopped. An empty pattern is never found.
bool ScanMatch(std::string_view phrase, std::string_view pattern, ScanState& state);
bool ScanMatch(const ScanPhrase& phrase, std::string_view pattern, ScanState& state);

// The first line from line 1 on whose pattern a fresh scan finds in the phrase; line 0 is never scanned.
std::optional<int> ScanList(const std::vector<std::string>& lines, const ScanPhrase& phrase);
std::optional<int> ScanList(const forms::LineList& lines, const ScanPhrase& phrase);
std::optional<int> ScanList(const std::vector<std::string>& lines, std::string_view phrase);
std::optional<int> ScanList(const forms::LineList& lines, std::string_view phrase);

}  // namespace conversation
