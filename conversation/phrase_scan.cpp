// Phrase normalisation and the pattern scan.
#include "conversation/phrase_scan.h"

#include <cstring>

#include "textfiles/text.h"

namespace conversation {
namespace {

// The steps of the scan one by one, from any state. `upper` is the upper-cased phrase of n characters
// with its NUL end mark at index n.
bool StepByStep(const char* upper, int n, std::string_view pattern, ScanState& state) {
  const int length = static_cast<int>(pattern.size());
  int i = state.i;
  int m = state.m;
  int k = state.k;
  bool found = false;
  for (;;) {
    ++i;
    ++k;
    if (k > length) k = 1;
    if (i > n + 1) break;
    if (upper[i - 1] == pattern[static_cast<std::size_t>(k - 1)]) {
      ++m;
    } else {
      m = 0;
      k = 0;
      // After the reset the end mark meets the position before the pattern, which counts as NUL.
      if (i == n + 1) m = 1;
    }
    if (m == length) {
      found = true;
      break;
    }
    if (i == n + 1) break;
  }
  state = ScanState{i, m, k};
  return found;
}

// The same scan from a state with no run under way (m = 0, k = 0, i <= n), the case of every fresh
// scan: jump to the next character equal to the pattern's first, follow the run, and after a mismatch
// go on after the character that failed, which is never compared with the first again.
bool FromNoRun(const char* upper, int n, std::string_view pattern, ScanState& state) {
  const int length = static_cast<int>(pattern.size());
  int pos = state.i;  // index of the next character; n is the end mark
  for (;;) {
    const void* hit = std::memchr(upper + pos, pattern[0], static_cast<std::size_t>(n + 1 - pos));
    if (hit == nullptr) {
      // Every character and the end mark mismatched; the end mark then counts as one matched character.
      state = ScanState{n + 1, 1, 0};
      return length == 1;
    }
    const int j = static_cast<int>(static_cast<const char*>(hit) - upper);
    int t = 1;
    while (t < length && j + t <= n && upper[j + t] == pattern[static_cast<std::size_t>(t)]) ++t;
    if (t == length) {
      state = ScanState{j + length, length, length};
      return true;
    }
    const int q = j + t;  // the comparison that failed, or n + 1 after a matched end mark
    if (q > n) {
      state = ScanState{n + 1, t, t};
      return false;
    }
    if (q == n) {
      state = ScanState{n + 1, 1, 0};
      return false;
    }
    pos = q + 1;
  }
}

}  // namespace

std::string NormalisePhrase(std::string_view phrase) {
  std::string result(phrase);
  if (result.empty()) return result;
  // The first-letter table covers the 33 Russian letters only and does not follow the locale.
  const auto first = static_cast<unsigned char>(result.front());
  if (first >= 0xE0) {
    result.front() = static_cast<char>(first - 32);
  } else if (first == 0xB8) {
    result.front() = static_cast<char>(0xA8);
  }
  const char last = result.back();
  if (last == ',') {
    result.back() = '.';
  } else if (last != '!' && last != '?' && last != '.') {
    result.push_back('.');
  }
  return result;
}

ScanPhrase::ScanPhrase(std::string_view phrase) : text_(phrase), upper_(forms::AnsiUpperCase(phrase)) {}

bool ScanPhrase::MayHold(std::string_view pattern) const {
  if (pattern.size() < 2) return true;
  const auto pair = [](char a, char b) {
    return static_cast<std::size_t>(static_cast<unsigned char>(a)) << 8 | static_cast<unsigned char>(b);
  };
  if (pairs_.empty()) {
    pairs_.assign(65536 / 64, 0);
    // upper_ holds n characters and, right after them, the NUL end mark: n + 1 characters, n pairs.
    const char* upper = upper_.c_str();
    for (std::size_t i = 0; i < upper_.size(); ++i) {
      const std::size_t p = pair(upper[i], upper[i + 1]);
      pairs_[p / 64] |= std::uint64_t{1} << (p % 64);
    }
  }
  const auto held = [this, &pair](std::size_t at, std::string_view text) {
    const std::size_t p = pair(text[at], text[at + 1]);
    return (pairs_[p / 64] >> (p % 64) & 1) != 0;
  };
  // The first, a middle and the last pair.
  const std::size_t last = pattern.size() - 2;
  return held(0, pattern) && held(last / 2, pattern) && held(last, pattern);
}

bool ScanMatch(std::string_view phrase, std::string_view pattern, ScanState& state) {
  return ScanMatch(ScanPhrase(phrase), pattern, state);
}

bool ScanMatch(const ScanPhrase& phrase, std::string_view pattern, ScanState& state) {
  if (pattern.empty()) return false;
  const char* upper = phrase.Upper().c_str();
  const int n = static_cast<int>(phrase.Upper().size());
  if (state.m == 0 && state.k == 0 && state.i >= 0 && state.i <= n)
    return FromNoRun(upper, n, pattern, state);
  return StepByStep(upper, n, pattern, state);
}

std::optional<int> ScanList(const std::vector<std::string>& lines, const ScanPhrase& phrase) {
  for (std::size_t line = 1; line < lines.size(); ++line) {
    ScanState state;
    if (ScanMatch(phrase, lines[line], state)) return static_cast<int>(line);
  }
  return std::nullopt;
}

std::optional<int> ScanList(const forms::LineList& lines, const ScanPhrase& phrase) {
  for (int line = 1; line < lines.Count(); ++line) {
    ScanState state;
    if (ScanMatch(phrase, lines.Strings(line), state)) return line;
  }
  return std::nullopt;
}

std::optional<int> ScanList(const std::vector<std::string>& lines, std::string_view phrase) {
  return ScanList(lines, ScanPhrase(phrase));
}

std::optional<int> ScanList(const forms::LineList& lines, std::string_view phrase) {
  return ScanList(lines, ScanPhrase(phrase));
}

}  // namespace conversation
