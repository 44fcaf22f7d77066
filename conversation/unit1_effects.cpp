// TForm1: the load banner, the statistics, the start-up shake and the leaving animation.
#include <algorithm>

#include "conversation/base_files.h"
#include "conversation/knowledge_counts.h"
#include "conversation/redraw.h"
#include "conversation/unit1.h"
#include "conversation/unit2.h"
#include "conversation/unit3.h"
#include "conversation/unit4.h"
#include "forms/screen.h"
#include "textfiles/exception.h"
#include "textfiles/text.h"

namespace conversation {

using namespace forms::literals;

namespace {

// Settings row 3 switches the start-up shake off when it reads "NO" in any letter case.
constexpr int kShakeSwitchRow = 3;

// The leaving animation leaves on this tick and plays its closing sound from the other.
constexpr int kLeaveTick = 80;
constexpr int kClosingSoundTick = 10;

// The reply lists whose lines the statistics count, in the order they are loaded.
constexpr const char* kReplyLists[] = {kLongPhraseFile,        kPauseFile,
                                       kRepetitionFile,        kQuestionFallbackFile,
                                       kStatementFallbackFile, kCensorReplyFile};

// Runs a one-shot timer's steps and switches the timer off after them, also when one of them fails, so
// that a failure is reported once by the error handler and not again at every tick.
template <class Steps>
void RunOnce(forms::Timer& timer, const Steps& steps) {
  try {
    steps();
  } catch (...) {
    timer.SetEnabled(false);
    throw;
  }
  timer.SetEnabled(false);
}

// The animation hides the keyboard without its closing steps, which would leave this window disabled
// with no other window to enable it again once the exit has failed and the program goes on. The
// keyboard's closing steps give it back, as closing the keyboard would have done.
void RestoreAfterHiddenKeyboard(TForm1& form) {
  if (form.Enabled() || form.Form4 == nullptr || form.Form4->Visible()) return;
  if ((form.Form2 != nullptr && form.Form2->Visible()) || (form.Form3 != nullptr && form.Form3->Visible())) {
    return;
  }
  form.CloseAuxiliaryWindow(*form.Form4);
}

}  // namespace

void TForm1::T3Timer() {
  RunOnce(T3, [this] {
    SB1.Panel(0).SetText("Идёт загрузка подождите..."_cp1251);
    Input.SetReadOnly(true);
    Speak.SetEnabled(false);
    try {
      RE2.Lines().LoadFromFile(kWordsFile);
    } catch (...) {
      // A knowledge base that cannot be read ends the banner here, but must not keep the user from
      // typing for the rest of the run.
      Input.SetReadOnly(false);
      throw;
    }
    SB1.Panel(1).SetText(KnowledgeBaseCountsText(CountEntries(RE2.Lines())));
    Input.SetReadOnly(false);
    Speak.SetEnabled(true);
    SB1.Panel(0).SetText("Загрузка окончена"_cp1251);
  });
}

void TForm1::T8Timer() {
  // A list that cannot be loaded leaves the captions as far as they got.
  RunOnce(T8, [this] {
    RE2.Lines().LoadFromFile(kWordsFile);
    const int entries = EntryLineCount(RE2.Lines());
    N18.SetCaption(N18.Caption() + CaptionCount(entries));
    int replies = 0;
    for (const char* list : kReplyLists) {
      RE2.Lines().LoadFromFile(list);
      replies += RE2.Lines().Count();
    }
    RE2.Lines().LoadFromFile(kWordsFile);
    replies += CountReplySeparators(RE2.Lines());
    N19.SetCaption(N19.Caption() + CaptionCount(replies));
    N20.SetCaption(N20.Caption() + CaptionCount(entries + replies));
  });
}

void TForm1::T7Timer() {
  std::string shake_switch;
  try {
    shake_switch = Settings().ReadRow(kShakeSwitchRow);
  } catch (...) {
    // A settings list too short for the row: no shake, and no report at every tick.
    T7.SetEnabled(false);
    throw;
  }
  // T7 stays on: the same test runs again at every tick.
  if (forms::AnsiUpperCase(shake_switch) == "NO") return;

  SetBusyPointer();
  Random().Seed();
  MP4.Play();
  Input.SetReadOnly(true);
  for (forms::MenuItem* menu : {&N1, &N5, &N11, &N25}) menu->SetEnabled(false);
  // The window jumps about near the top left corner of the screen without returning to the loop.
  const int moves = DrawAtLeast(Random(), 1, 250, 125);
  for (int i = 0; i < moves; ++i) {
    const int left = DrawAtLeast(Random(), 1, 105, 95);
    const int top = DrawAtLeast(Random(), 1, 105, 95);
    SetTop(top);
    SetLeft(left);
  }
  CenterOnDesktop();
  Input.SetReadOnly(false);
  for (forms::MenuItem* menu : {&N1, &N5, &N11}) menu->SetEnabled(true);
  T7.SetEnabled(false);
  T10.SetEnabled(true);
  N25.SetEnabled(true);
  RE1.Lines().Clear();
  SetNormalPointer();
}

bool TForm1::StartUpShakeDue() const {
  if (!T7.Enabled()) return false;
  try {
    return forms::AnsiUpperCase(settings_.ReadRow(kShakeSwitchRow)) != "NO";
  } catch (const forms::Exception&) {
    // A row that cannot be read stops T7 at its next tick without a shake; T7 reports it.
    return false;
  }
}

void TForm1::T4Timer() {
  // A plain hide: the keyboard's timer and this window's enabled state stay as they are.
  if (Form4 != nullptr && Form4->Visible()) Form4->Hide();
  SetTag(Tag() + 1);
  if (Tag() >= kLeaveTick) {
    // Off first, so that a failed exit is reported once and the animation does not go on.
    T4.SetEnabled(false);
    try {
      N4Click();
    } catch (...) {
      RestoreAfterHiddenKeyboard(*this);
      throw;
    }
  }
  const forms::Size smallest = forms::Screen().MinimumWindowSize();
  SetBounds(Left() - 3, Top() - 2, std::max(Width() - 10, smallest.width),
            std::max(Height() - 8, smallest.height));
  if (Tag() >= kClosingSoundTick) MP6.Play();
}

}  // namespace conversation
