// The counts the start-up shows of the knowledge base: the main and branch entries of Base\Words.Dat
// for the status bar, and the entry and reply figures added to the menu captions. Line 0 of
// Base\Words.Dat is a header line and is never counted; lines are read as the line list reads them.
#pragma once

#include <string>

#include "textfiles/line_list.h"

namespace conversation {

struct EntryCounts {
  int main = 0;    // lines from line 1 on whose first character is not "_" (empty lines excluded)
  int branch = 0;  // lines from line 1 on whose first character is "_", at any depth
};

// Main and branch entries of the lines of Base\Words.Dat.
EntryCounts CountEntries(const forms::LineList& words);
// The statistics' entry count: the lines after line 0, empty ones included; 0 for a list without lines.
int EntryLineCount(const forms::LineList& words);
// The ";" characters of the lines after line 0: one per reply of an entry.
int CountReplySeparators(const forms::LineList& words);
// The status bar's text "Программе известно:   [главные фразы - M   ветки - B]".
std::string KnowledgeBaseCountsText(EntryCounts counts);
// What a menu caption gets appended: " [n]".
std::string CaptionCount(int n);

}  // namespace conversation
