// Phrase normalisation and the pattern scan.
#include "conversation/phrase_scan.h"

#include <array>

#include "forms/text.h"

namespace conversation {
namespace {

// The scan upper-cases every phrase character it looks at; a table keeps that to one load on the hot
// path of the knowledge-base search.
struct UpperTable {
  std::array<unsigned char, 256> upper{};
  UpperTable() {
    for (int b = 0; b < 256; ++b) {
      upper[static_cast<std::size_t>(b)] =
          static_cast<unsigned char>(forms::AnsiUpperChar(static_cast<char>(b)));
    }
  }
};

const std::array<unsigned char, 256>& Upper() {
  static const UpperTable table;
  return table.upper;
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

bool ScanMatch(std::string_view phrase, std::string_view pattern, ScanState& state) {
  const int n = static_cast<int>(phrase.size());
  const int length = static_cast<int>(pattern.size());
  if (length == 0) return false;
  const auto& upper = Upper();
  const auto* p = reinterpret_cast<const unsigned char*>(phrase.data());
  const auto* w = reinterpret_cast<const unsigned char*>(pattern.data());
  int i = state.i;
  int m = state.m;
  int k = state.k;
  bool found = false;
  for (;;) {
    ++i;
    ++k;
    if (k > length) k = 1;
    if (i > n + 1) break;
    // Position n + 1 is the end mark, NUL.
    const unsigned char c = i <= n ? upper[p[i - 1]] : 0;
    if (c == w[k - 1]) {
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

std::optional<int> ScanList(const std::vector<std::string>& lines, std::string_view phrase) {
  for (std::size_t line = 1; line < lines.size(); ++line) {
    ScanState state;
    if (ScanMatch(phrase, lines[line], state)) return static_cast<int>(line);
  }
  return std::nullopt;
}

std::optional<int> ScanList(const forms::LineList& lines, std::string_view phrase) {
  for (int line = 1; line < lines.Count(); ++line) {
    ScanState state;
    if (ScanMatch(phrase, lines.Strings(line), state)) return line;
  }
  return std::nullopt;
}

}  // namespace conversation
