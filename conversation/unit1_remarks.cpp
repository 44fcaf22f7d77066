// TForm1: the idle remark, the delayed remark and the greeting.
#include "conversation/base_files.h"
#include "conversation/redraw.h"
#include "conversation/unit1.h"

namespace conversation {

namespace {

// The delayed remark comes when its count reaches the interval of T9, at the second tick.
constexpr int kRemarkDelayStep = 500;
constexpr int kRemarkDelay = 1000;

}  // namespace

void TForm1::T2Timer() {
  // A fresh threshold every tick: the remark comes between the 60th and the 90th silent tick.
  const int threshold = DrawReseededAtLeast(Random(), 1, 90, 60);
  ++IdleSeconds;
  if (IdleSeconds < threshold) return;
  try {
    RE2.Lines().LoadFromFile(kPauseFile);
  } catch (...) {
    // Count again from 0, so that an unreadable file is reported once per silence, not every second.
    IdleSeconds = 0;
    throw;
  }
  const std::string remark = RE2.Lines().Strings(Random().Random(0, RE2.Lines().Count() - 1));
  // Only the colour: the idle remark keeps the face, size and style of the line before it.
  RE1.SelAttributes().color = ColorDialog3.Color();
  RE1.Lines().Add(remark);
  Log.Lines().Add(ProgramLogLine(remark));
  MP5.Play();
  IdleSeconds = 0;
}

void TForm1::T9Timer() {
  RemarkDelayCount += kRemarkDelayStep;
  if (RemarkDelayCount != kRemarkDelay) return;
  // The lines of Base\AI.dat as the reply loaded them when it armed the remark; RE2 may hold another
  // file by now. When that load failed there is nothing to say.
  const forms::RichLines* lines = Engine().DelayedRemarkLines();
  if (lines != nullptr) {
    SetBusyPointer();
    // Line 0 is never said; with fewer than two lines the index lies past the end: an empty remark.
    const std::string remark = lines->Strings(Random().Random(1, lines->Count() - 1));
    MP5.Play();
    AddProgramViewLine(remark);
    Log.Lines().Add(ProgramLogLine(remark));
    SetNormalPointer();
  }
  RemarkDelayCount = 0;
  T9.SetEnabled(false);
}

void TForm1::T10Timer() {
  // The log header empties the view, and so does the end of a start-up shake, which arms the greeting
  // again: a greeting drawn before either would never be seen, or be logged above the header. So the
  // greeting waits, T10 still on, until the header is written and no shake is still to come.
  if (T12.Enabled() || StartUpShakeDue()) return;
  Random().Seed();
  if (Random().Random(1, 3) == 1) {
    // An unreadable file leaves T10 on: its next firing draws again.
    RE2.Lines().LoadFromFile(kGreetingFile);
    SetBusyPointer();
    const std::string greeting = RE2.Lines().Strings(Random().Random(0, RE2.Lines().Count() - 1));
    SetNormalPointer();
    MP5.Play();
    AddProgramViewLine(greeting);
    Log.Lines().Add(ProgramLogLine(greeting));
  }
  T10.SetEnabled(false);
}

}  // namespace conversation
