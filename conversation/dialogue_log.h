// The dialogue log's fixed lines and the block a run leaves in the log file: the header written once at
// start, the footer written at exit, and the exit's block (an empty line, the run's log, an empty line,
// the footer). The texts carry the date and time the caller takes from the clock.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "textfiles/line_list.h"

namespace conversation {

// The log file, relative to the working directory.
inline constexpr char kLogFile[] = "Base\\Log.Bralto";

// The four header lines: an empty line, 80 "-", the "Начало диалога" line, an empty line.
std::vector<std::string> LogHeaderLines(std::string_view date, std::string_view time);
// The two footer lines: the "Конец диалога" line and 53 "=".
std::vector<std::string> LogFooterLines(std::string_view date, std::string_view time);
// Appends one run's block to the file's lines: an empty line, every line of log whole, an empty line,
// the footer.
void AppendLogBlock(forms::LineList& file, const forms::LineList& log, std::string_view date,
                    std::string_view time);

}  // namespace conversation
