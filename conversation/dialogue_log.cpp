// The dialogue log's header, footer and exit block.
#include "conversation/dialogue_log.h"

#include "textfiles/text.h"

namespace conversation {

using namespace forms::literals;

namespace {

// "Дата - <date>   |   Время - <time>", after the title and its eleven blanks.
std::string DateTimeLine(const std::string& title, std::string_view date, std::string_view time) {
  return title + "           " + "Дата - "_cp1251 + std::string(date) + "   |   " + "Время - "_cp1251 +
         std::string(time);
}

}  // namespace

std::vector<std::string> LogHeaderLines(std::string_view date, std::string_view time) {
  return {"", std::string(80, '-'), DateTimeLine("Начало диалога:"_cp1251, date, time), ""};
}

std::vector<std::string> LogFooterLines(std::string_view date, std::string_view time) {
  // The footer's rule is shorter than the header's on purpose: 53 "=" against 80 "-".
  return {DateTimeLine("Конец диалога:"_cp1251, date, time), std::string(53, '=')};
}

void AppendLogBlock(forms::LineList& file, const forms::LineList& log, std::string_view date,
                    std::string_view time) {
  file.Add("");
  // Whole lines: the log's text goes over as one piece, however long a line is.
  for (const std::string& line : log.Lines()) file.Add(line);
  file.Add("");
  for (const std::string& line : LogFooterLines(date, time)) file.Add(line);
}

}  // namespace conversation
