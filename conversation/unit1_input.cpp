// TForm1: the user-interface pump, the reserved-character guard, the change handler and the layout
// conversion.
#include "conversation/input_guard.h"
#include "conversation/layout_conversion.h"
#include "conversation/unit1.h"
#include "conversation/word_completion.h"

namespace conversation {

void TForm1::T1Timer() {
  const bool has_text = !Input.Text().empty();
  Speak.SetEnabled(has_text);
  EnRus.SetEnabled(has_text);
  // With the default button disabled, Enter sends nothing.
  Talk.SetEnabled(has_text);
  const bool has_lines = RE1.Lines().Count() >= 1;
  Cancel.SetEnabled(has_lines);
  N3.SetEnabled(has_lines);
  // An empty line keeps word completion at "[NONE]" and its place at the first entry.
  if (!has_text && N24.Checked()) T11.SetEnabled(true);
  N23.SetEnabled(ShowsCompletion(SB1.Panel(0).Text()));
  // Whatever the user clicks, the keys come back to the input line.
  Input.SetFocus();
}

void TForm1::T5Timer() {
  const GuardStep step = GuardTick(Input.Text(), T5.Tag());
  T5.SetTag(step.position);
  if (step.reserved) RefuseReservedInput();
}

void TForm1::RefuseReservedInput() {
  // Nothing enables the view again: after a reserved character it only shows the dialogue.
  RE1.SetEnabled(false);
  Input.SetText("");
}

void TForm1::InputChange() {
  SpeedWordIndex = -1;
  MP1.Play();
  T11.SetEnabled(N24.Checked());
}

void TForm1::EnRusClick() {
  MP3.Play();
  // One write of the whole converted text, so the change handler runs once (and not at all when no
  // character was converted).
  Input.SetText(ConvertLayout(Input.Text()));
}

void TForm1::N36Click() { EnRus.Click(); }

}  // namespace conversation
