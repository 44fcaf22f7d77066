// The knowledge-base counts of the start-up.
#include "conversation/knowledge_counts.h"

#include <algorithm>

#include "textfiles/integer_text.h"
#include "textfiles/text.h"

namespace conversation {

using namespace forms::literals;

EntryCounts CountEntries(const forms::LineList& words) {
  EntryCounts counts;
  for (int i = 1; i < words.Count(); ++i) {
    const std::string line = words.Strings(i);
    // An empty line is no entry of either kind.
    if (line.empty()) continue;
    // Reading line[0] relies on the empty-line check above. Only the first character decides, so
    // "__KEY^" adds one branch, not two.
    if (line[0] == '_') {
      ++counts.branch;
    } else {
      ++counts.main;
    }
  }
  return counts;
}

// Can exceed main plus branch from CountEntries, which skips empty lines: a header, two entries
// and an empty line give 3 here but 2 there.
int EntryLineCount(const forms::LineList& words) { return std::max(words.Count() - 1, 0); }

int CountReplySeparators(const forms::LineList& words) {
  int count = 0;
  for (int i = 1; i < words.Count(); ++i) {
    const std::string line = words.Strings(i);
    // Counts terminators, not texts: "KEY^a;b;" adds 2, while "KEY^a;b" adds 1.
    count += static_cast<int>(std::count(line.begin(), line.end(), ';'));
  }
  return count;
}

std::string KnowledgeBaseCountsText(EntryCounts counts) {
  return "Программе известно:   [главные фразы - "_cp1251 + forms::IntToStr(counts.main) +
         "   ветки - "_cp1251 + forms::IntToStr(counts.branch) + "]";
}

std::string CaptionCount(int n) { return " [" + forms::IntToStr(n) + "]"; }

}  // namespace conversation
