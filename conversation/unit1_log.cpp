// TForm1: the dialogue log, the exit, the new dialogue and the undo.
#include "conversation/dialogue_log.h"
#include "conversation/unit1.h"
#include "textfiles/file_names.h"

namespace conversation {

void TForm1::T12Timer() {
  RE1.Lines().Clear();
  for (const std::string& line : LogHeaderLines(WallClock().DateText(), WallClock().TimeText())) {
    Log.Lines().Add(line);
  }
  T12.SetEnabled(false);
}

void TForm1::N4Click() {
  // A run that finds no log file starts it; one that exists but cannot be read stops the exit here,
  // with the window open and the log kept for a later try.
  if (forms::FindExisting(kLogFile)) {
    RE2.Lines().LoadFromFile(kLogFile);
  } else {
    RE2.Lines().Clear();
  }
  AppendLogBlock(RE2.Lines(), Log.Lines(), WallClock().DateText(), WallClock().TimeText());
  RE2.Lines().SaveToFile(kLogFile);
  Close();
}

void TForm1::N2Click() {
  RE1.Lines().Clear();
  // The header goes too: the block of the next exit begins with the new dialogue's own lines.
  Log.Lines().Clear();
  Input.SetText("");
  T7.SetEnabled(true);
  T10.SetEnabled(true);
}

void TForm1::CancelClick() {
  if (RE1.Lines().Count() > 0) RE1.Lines().Delete(RE1.Lines().Count() - 1);
  if (Log.Lines().Count() > 0) Log.Lines().Delete(Log.Lines().Count() - 1);
  T7.SetEnabled(true);
}

void TForm1::N3Click() { Cancel.Click(); }

}  // namespace conversation
