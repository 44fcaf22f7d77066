// TForm1: the dialogue modes, the exchange-file poll and the opening of the exchange-file dialog.
#include <string>

#include "conversation/unit1.h"
#include "conversation/unit2.h"
#include "forms/exception.h"
#include "forms/text.h"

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
  Form2->ReportedReadFailure.clear();
  // On from off starts a full period of the interval it last had; already on, it goes on ticking.
  T6.SetEnabled(true);
}

void TForm1::N38Click() {
  // A settings list too short for the row fails here, before anything of the dialog has changed.
  Form2->Edit1.SetText(settings_.ReadRow(kAdresRow));
  Form2->SetIntervalSeconds(1);
  OpenAuxiliaryWindow(*Form2);
}

void TForm1::T6Timer() {
  TForm2& dialog = *Form2;
  const std::string path = dialog.Edit1.Text();
  try {
    LoadtxtCpuCpu.Lines().LoadFromFile(path);
  } catch (const forms::Exception& error) {
    // The tick ends here, leaving Talk, the interval and the copy as they were. At 1 ms an error box at
    // every tick would never let the user through: a failure is told once, until a read succeeds or the
    // failure changes (another path, another cause).
    if (error.Message() == dialog.ReportedReadFailure) return;
    dialog.ReportedReadFailure = error.Message();
    throw;
  }
  dialog.ReportedReadFailure.clear();

  if (dialog.RB1.Checked()) {
    // Enter reading: Enter in the main window answers line 0 of the copy.
    Talk.SetEnabled(true);
    return;
  }
  // Timer reading: the interval the field stands for, its typed seconds or the milliseconds "Хорошо" or
  // the restore command put into it.
  T6.SetInterval(dialog.PollInterval());
  Talk.SetEnabled(false);
  Speak.Click();
}

}  // namespace conversation
