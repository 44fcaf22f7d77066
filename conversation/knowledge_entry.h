// Reading the lines of the knowledge base Base\Words.Dat: "_"-marks of depth, the key up to its "^",
// the replies each ended by ";", and the leave marker "@" as the last character. Every function reads
// a line as a view and copies nothing, since the searches walk every line of a large file.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "textfiles/line_list.h"

namespace conversation {

// Line i of a rich-text list as Strings(i) reads it (cut at the read limit), without a copy.
inline std::string_view ReadLine(const forms::RichLines& list, int index) {
  return std::string_view(list.Line(index)).substr(0, forms::RichLines::kWholeLineLimit);
}

// A key as it stands in a line: the text from `start` up to the separator "^".
struct EntryKey {
  std::string_view key;
  std::size_t separator = 0;  // position of the "^" in the line
};

// The key that starts at `start`: up to the first "^" found from the key's second character on.
// Nothing when the line holds no such "^" (the line is then not an entry).
inline std::optional<EntryKey> KeyAt(std::string_view line, std::size_t start) {
  if (start >= line.size()) return std::nullopt;
  // A "^" that stands first in the key belongs to the key.
  const std::size_t separator = line.find('^', start + 1);
  if (separator == std::string_view::npos) return std::nullopt;
  return EntryKey{line.substr(start, separator - start), separator};
}

// Whether the key's "^" is the line's last character: a learned key without replies.
inline bool IsWithoutReplies(std::string_view line, const EntryKey& key) {
  return key.separator + 1 == line.size();
}

// The number of leading "_" (the entry's depth; 0 for a main entry).
int DepthMarks(std::string_view line);

// The number of ";" in the whole line: the number of replies.
int ReplyCount(std::string_view line);

// Reply j (from 1) of the line whose key ends with the "^" at `separator`: up to its ";", or to the
// line's end when no ";" ends it; an empty reply is the empty text. Never reads past the line.
std::string_view ReplyText(std::string_view line, std::size_t separator, int j);

// Whether the line's last character is the leave marker "@".
bool HasLeaveMarker(std::string_view line);

// The words of a key for the word-by-word search, one at a time: a word begins at the key's first
// character or right after the blank that ended the one before (its first character always belongs
// to it) and runs up to the next blank. An empty last word (a key that ends with a blank) is no word.
class KeyWords {
 public:
  explicit KeyWords(std::string_view key) : key_(key) {}
  // The next word, or nothing after the last one.
  std::optional<std::string_view> Next();

 private:
  std::string_view key_;
  std::size_t start_ = 0;
};

}  // namespace conversation
