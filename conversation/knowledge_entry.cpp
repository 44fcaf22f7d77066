// Splitting knowledge-base lines into depth marks, key, replies and leave marker.
#include "conversation/knowledge_entry.h"

#include <algorithm>

namespace conversation {

int DepthMarks(std::string_view line) {
  const std::size_t marks = line.find_first_not_of('_');
  return static_cast<int>(marks == std::string_view::npos ? line.size() : marks);
}

int ReplyCount(std::string_view line) { return static_cast<int>(std::count(line.begin(), line.end(), ';')); }

// The result is a view into line and must not outlive it. For "K^a;b;" with separator 1, reply 2
// passes the ";" at 3, begins at 4 and ends before 5, giving "b"; reply 3 would begin at 6, the
// line's size, and is empty.
std::string_view ReplyText(std::string_view line, std::size_t separator, int j) {
  std::size_t begin = separator + 1;
  for (int passed = 1; passed < j; ++passed) {
    // Reply j begins after the (j-1)-th ";" of the line.
    const std::size_t semicolon = line.find(';', passed == 1 ? 0 : begin);
    if (semicolon == std::string_view::npos) return {};
    begin = semicolon + 1;
  }
  if (begin >= line.size()) return {};
  const std::size_t end = line.find(';', begin);
  return line.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin);
}

bool HasLeaveMarker(std::string_view line) { return !line.empty() && line.back() == '@'; }

std::optional<std::string_view> KeyWords::Next() {
  if (start_ >= key_.size()) return std::nullopt;
  // Searching from the second character keeps a leading blank in the word, so "A  B" with two
  // blanks yields "A" and then " B".
  const std::size_t blank = key_.find(' ', start_ + 1);
  const std::size_t end = blank == std::string_view::npos ? key_.size() : blank;
  const std::string_view word = key_.substr(start_, end - start_);
  start_ = blank == std::string_view::npos ? key_.size() : blank + 1;
  return word;
}

}  // namespace conversation
