// TForm1: word completion (Speed Word): the key hook, the search, F5 and the menu switch.
#include "conversation/unit1.h"
#include "conversation/word_completion.h"
#include "forms/screen.h"
#include "textfiles/file_names.h"
#include "textfiles/text.h"

namespace conversation {

using namespace forms::literals;

void TForm1::T11Timer() {
  const std::string& line = Input.Text();
  // Nothing is being typed: the suffix found last stays for the on-screen keyboard.
  const bool word_typed = !line.empty() && !IsWordSeparator(line.back());
  CompletionResult result;
  if (word_typed) {
    TypedWord = TypedWordOf(line);
    result = FindCompletion(SpeedWord.Items().Lines(), SpeedWordIndex, TypedWord);
    CompletionSuffix = result.suffix;
  }
  if (result.Found()) {
    SpeedWordIndex = result.index;
    SB1.Panel(0).SetText(SpeedWord.Items().Line(result.index));
  } else {
    SB1.Panel(0).SetText(kNoCompletionText);
    SpeedWordIndex = -1;
  }
  T11.SetEnabled(false);
}

void TForm1::N23Click() {
  Input.SetText(Input.Text() + forms::AnsiLowerCase(CompletionSuffix));
  T11.SetEnabled(true);
}

void TForm1::N24Click() {
  // The file is read first: when it cannot be, the switch, the entries held, panel 0 and T11 stay.
  SpeedWord.Items().Assign(DictionaryEntries(forms::ReadWholeFile(kDictionaryFile)));
  N24.SetChecked(!N24.Checked());
  if (N24.Checked()) {
    SB1.Panel(0).SetText(kNoCompletionText);
    T11.SetEnabled(true);
  } else {
    SB1.Panel(0).SetText("Загрузка окончена"_cp1251);
    T11.SetEnabled(false);
  }
}

void TForm1::AppMessageHook(const forms::Message& message, bool& /*handled*/) {
  // Every message of the program passes here: the two cheap tests come first.
  const int count = SpeedWord.Items().Count();
  if (count == 0 || !N24.Checked()) return;
  // Key-downs with Alt held come as system key-downs and do not count.
  if (message.message != forms::WM_KEYDOWN) return;
  forms::Screen().SetCursor(forms::crHourGlass);
  SpeedWordIndex = HookIndex(SpeedWordIndex, message.key, count);
  SB1.Panel(0).SetText(SpeedWord.Items().Line(SpeedWordIndex));
  T11.SetEnabled(true);
  forms::Screen().SetCursor(forms::crDefault);
  // handled stays false: the key goes on to its window.
}

}  // namespace conversation
