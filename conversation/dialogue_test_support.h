// For the main window's tests of the dialogue log, the remarks and the effects: a phrase said through the
// input line and Enter, and the lines of the block an exit appends to Base\Log.Bralto (UTF-8).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "conversation/zorvtalk_test_fixture.h"

namespace conversation::testing {

class DialogueWindowTest : public ZorvtalkTest {
 protected:
  // Types the phrase and presses Enter once the pump has enabled it (one tick later).
  void Say(std::string_view utf8) {
    Type(utf8);
    Advance(1);
    PressEnter();
  }

  // The footer's first line with the exit's date and time.
  static std::string FooterLine(const std::string& date, const std::string& time) {
    return "Конец диалога:           Дата - " + date + "   |   Время - " + time;
  }
  // The block an exit appends after a run whose log holds these lines.
  static std::vector<std::string> ExitBlock(const std::vector<std::string>& log, const std::string& date,
                                            const std::string& time) {
    std::vector<std::string> block{""};
    block.insert(block.end(), log.begin(), log.end());
    block.push_back("");
    block.push_back(FooterLine(date, time));
    block.push_back(std::string(53, '='));
    return block;
  }
};

}  // namespace conversation::testing
