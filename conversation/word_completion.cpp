// Dictionary reading, word extraction and the search step of word completion.
#include "conversation/word_completion.h"

#include <cstddef>

#include "forms/keys.h"
#include "textfiles/line_list.h"
#include "textfiles/text.h"

namespace conversation {

using namespace forms::literals;

std::vector<std::string> DictionaryEntries(std::string_view bytes) {
  // The list box takes its text as a C string, so nothing after a NUL byte reaches it.
  const std::size_t nul = bytes.find('\0');
  if (nul != std::string_view::npos) bytes = bytes.substr(0, nul);
  return forms::SplitPlainText(bytes);
}

bool IsWordSeparator(char c) { return c == ' ' || c == ',' || c == '.' || c == '!' || c == '?'; }

std::string TypedWordOf(std::string_view line) {
  std::size_t start = line.size();
  while (start > 0 && !IsWordSeparator(line[start - 1])) --start;
  return std::string(line.substr(start));
}

bool EntryMatches(std::string_view entry, std::string_view word) {
  if (entry.size() < word.size()) return false;
  for (std::size_t i = 0; i < word.size(); ++i) {
    if (forms::AnsiUpperChar(entry[i]) != forms::AnsiUpperChar(word[i])) return false;
  }
  return true;
}

CompletionResult FindCompletion(const std::vector<std::string>& entries, int index, std::string_view word) {
  const int count = static_cast<int>(entries.size());
  // Only the search and the hook move the index, and neither leaves it below -1.
  if (index < -1) index = -1;
  for (int i = index + 1; i < count; ++i) {
    const std::string& entry = entries[static_cast<std::size_t>(i)];
    if (EntryMatches(entry, word)) return CompletionResult{i, entry.substr(word.size())};
  }
  return CompletionResult{};
}

int HookIndex(int index, int key, int count) {
  if (key == forms::VK_UP) index -= 2;
  if (key == forms::VK_DOWN) index += 1;
  if (index >= count) index = count - 1;
  if (index < 0) index = 0;
  return index;
}

bool ShowsCompletion(std::string_view panel_text) {
  static const std::string kLoadDone = "Загрузка окончена"_cp1251;
  return !panel_text.empty() && panel_text != kNoCompletionText && panel_text != kLoadDone;
}

}  // namespace conversation
