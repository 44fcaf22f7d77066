// TForm1: the dialogue modes, the exchange-file poll and the opening of the exchange-file dialog.
#include <string>

#include "conversation/unit1.h"
#include "conversation/unit2.h"
#include "textfiles/exception.h"
#include "textfiles/text.h"

namespace conversation {

using namespace forms::literals;

namespace {

// The colour of the mode switches' service lines (red 0, green 128, blue 128); only the colour is set,
// so the line keeps the face, size and style of the line before it.
constexpr forms::Color kServiceLineColor = 0x808000;

// The settings row that holds the key Adres.
constexpr int kAdresRow = 31;

}  // namespace

void TForm1::CpuUser1Click() {
  Input.SetText("");
  T1.SetEnabled(true);
  RE1.SelAttributes().color = kServiceLineColor;
  SB1.Panel(2).SetText("Режим Cpu\\User"_cp1251);
  RE1.Lines().Add("Сервис:   // Режим диалога Cpu\\User."_cp1251);
  RE1.Lines().Add("");
  CpuUser1.SetChecked(true);
  Cpu31.SetChecked(false);
  T6.SetEnabled(false);
}

void TForm1::Cpu31Click() {
  T1.SetEnabled(false);
  RE1.SelAttributes().color = kServiceLineColor;
  SB1.Panel(2).SetText("Режим Cpu\\Cpu"_cp1251);
  RE1.Lines().Add("Сервис:   // Режим диалога Cpu\\Cpu."_cp1251);
  CpuUser1.SetChecked(false);
  Cpu31.SetChecked(true);
  // Choosing the mode tells of a file that still cannot be read once more.
  Form2->ReadFailureReported = false;
  // On from off starts a full period of the interval it last had; already on, it goes on ticking.
  T6.SetEnabled(true);
}

void TForm1::N38Click() {
  // A settings list too short for the row fails here, before anything of the dialog has changed.
  Form2->Open(settings_.ReadRow(kAdresRow));
  OpenAuxiliaryWindow(*Form2);
}

void TForm1::T6Timer() {
  TForm2& dialog = *Form2;
  const std::string path = dialog.Edit1.Text();
  try {
    LoadtxtCpuCpu.Lines().LoadFromFile(path);
  } catch (const forms::Exception&) {
    // The tick ends here, leaving Talk, the interval and the copy as they were. At 1 ms an error box at
    // every tick would never let the user through, and while the dialog is open every keystroke in the
    // path field is a new path: nothing is told while it is open, and a run of failures once.
    if (dialog.Visible() || dialog.ReadFailureReported) return;
    dialog.ReadFailureReported = true;
    throw;
  }
  dialog.ReadFailureReported = false;

  if (dialog.RB1.Checked()) {
    // Enter reading: Enter in the main window answers line 0 of the copy.
    Talk.SetEnabled(true);
    return;
  }
  // Timer reading: the interval in force, then the answer within this tick.
  T6.SetInterval(dialog.PollInterval());
  Talk.SetEnabled(false);
  // A phrase whose reply could not be written is answered once: not again while the file holds it
  // unchanged.
  if (unwritten_exchange_ && *unwritten_exchange_ == LoadtxtCpuCpu.Lines().Lines()) return;
  Speak.Click();
}

}  // namespace conversation
