// Word completion ("Speed Word"): the dictionary file and the steps of the search, apart from the window.
// The word being typed is what follows the last separator of the input line (blank , . ! ?); the search
// walks the dictionary in its file order from the entry after the one found last and offers the first
// entry that begins with the word, letter case aside. The key hook moves that place (Up back by two, Down
// on by one, any other key-down not at all) and keeps it within the dictionary.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace conversation {

// The dictionary, one entry per line, plain Windows-1251 text; the program only reads it.
inline constexpr char kDictionaryFile[] = "Base\\dictionary.dat";

// What panel 0 shows when a search found nothing.
inline constexpr char kNoCompletionText[] = "[NONE]";

// The entries of a dictionary file's bytes: lines end at CR LF, a lone CR or a lone LF, a line end after
// the last line adds no entry, and a NUL byte ends the content.
std::vector<std::string> DictionaryEntries(std::string_view bytes);

// True for the word separators: blank, ",", ".", "!" and "?".
bool IsWordSeparator(char c);

// The characters of line after its last separator (all of it when it has none).
std::string TypedWordOf(std::string_view line);

// True when entry has at least as many characters as word and begins with it, compared upper-cased with
// the locale-aware conversion.
bool EntryMatches(std::string_view entry, std::string_view word);

// The outcome of a search: the index of the entry found, or -1 when it ran off the end of the dictionary.
struct CompletionResult {
  int index = -1;
  // The characters of the entry found after the typed word's length; empty when none was found.
  std::string suffix;
  bool Found() const { return index >= 0; }
};

// Searches entries from index + 1 on for the first one that matches word.
CompletionResult FindCompletion(const std::vector<std::string>& entries, int index, std::string_view word);

// The place the key hook leaves for a key-down: Up moves it back by two, Down on by one, then it is held
// within 0 .. count - 1 (count must be at least 1).
int HookIndex(int index, int key, int count);

// True when a status text shows a dictionary entry, that is anything but the empty text, "[NONE]" and
// "Загрузка окончена" (exact comparisons): F5 is enabled exactly then.
bool ShowsCompletion(std::string_view panel_text);

}  // namespace conversation
