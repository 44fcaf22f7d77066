// TForm1: the colour and font items, the defaults, full screen and the repeat option. Colours and fonts
// chosen here hold until the program ends; none of them is written to the settings list.
#include "conversation/unit1.h"
#include "conversation/unit2.h"
#include "conversation/unit3.h"

namespace conversation {

namespace {

// The face and size of the line fonts after the defaults item.
constexpr char kDefaultFace[] = "MS Sans Serif";
constexpr int kDefaultSize = 8;

// The reading interval the defaults item puts into the exchange-file dialog, in seconds.
constexpr int kDefaultReadInterval = 1;

// Runs the shared colour dialog and hands its colour to `apply` on OK; a cancel sets nothing.
template <class Apply>
void RunSharedColor(forms::ColorDialog& dialog, Apply apply) {
  if (dialog.Execute()) apply(dialog.Color());
}

// A line-font item: on OK the view takes the font's face, size and style; on Cancel only its size and
// style, so the face of the next lines stays whatever the view held.
void RunLineFont(forms::FontDialog& dialog, forms::RichEdit& view) {
  const bool ok = dialog.Execute();
  forms::TextAttributes& attributes = view.SelAttributes();
  if (ok) attributes.name = dialog.Font().name;
  attributes.size = dialog.Font().size;
  attributes.style = dialog.Font().style;
}

}  // namespace

void TForm1::N6Click() {
  N13.SetChecked(false);
  RunSharedColor(ColorDialog1, [this](forms::Color color) { SetColor(color); });
}

void TForm1::N21Click() {
  N13.SetChecked(false);
  RunSharedColor(ColorDialog1, [this](forms::Color color) { RE1.SetColor(color); });
}

void TForm1::N16Click() {
  N13.SetChecked(false);
  RunSharedColor(ColorDialog1, [this](forms::Color color) { Input.SetColor(color); });
}

void TForm1::N9Click() {
  N13.SetChecked(false);
  // Three runs alike, one per button; each opens with what the run before it left in the dialog.
  for (forms::SpeedButton* button : {&Speak, &Cancel, &EnRus}) {
    RunSharedColor(ColorDialog1, [button](forms::Color color) { button->SetFontColor(color); });
  }
}

void TForm1::User1Click() {
  N13.SetChecked(false);
  if (ColorDialog2.Execute()) RE1.SelAttributes().color = ColorDialog2.Color();
}

void TForm1::Cpu1Click() {
  N13.SetChecked(false);
  if (ColorDialog3.Execute()) RE1.SelAttributes().color = ColorDialog3.Color();
}

void TForm1::Mystring2Click() {
  N13.SetChecked(false);
  RunSharedColor(ColorDialog1, [this](forms::Color color) { Input.SetFontColor(color); });
}

void TForm1::User2Click() {
  N13.SetChecked(false);
  RunLineFont(FontDialog1, RE1);
}

void TForm1::Cpu2Click() {
  N13.SetChecked(false);
  RunLineFont(FontDialog2, RE1);
}

void TForm1::Mystring1Click() {
  N13.SetChecked(false);
  const bool ok = FontDialog3.Execute();
  if (ok) Input.SetFontName(FontDialog3.Font().name);
  Input.SetFontStyle(FontDialog3.Font().style);
}

void TForm1::N13Click() {
  SetColor(forms::clSilver);
  RE1.SetColor(forms::clSilver);
  Input.SetColor(forms::clSilver);
  Input.SetFontColor(forms::clBlack);
  // The design style of the input line: plain.
  Input.SetFontStyle({});
  Speak.SetFontColor(forms::clBlack);
  Cancel.SetFontColor(forms::clBlack);
  EnRus.SetFontColor(forms::clBlack);
  ColorDialog1.SetColor(forms::clBlack);
  ColorDialog2.SetColor(forms::clBlack);
  ColorDialog3.SetColor(forms::clBlack);
  for (forms::FontDialog* dialog : {&FontDialog1, &FontDialog2}) {
    forms::Font& font = dialog->MutableFont();
    font.name = kDefaultFace;
    font.size = kDefaultSize;
    font.style = {};
  }
  FontDialog3.MutableFont().name = kDefaultFace;
  FontDialog3.MutableFont().size = kDefaultSize;
  // The auxiliary windows exist once the start has built them.
  if (Form2 != nullptr) {
    Form2->Edit1.SetText(kStartExchangePath);
    Form2->SetInterval(kDefaultReadInterval);
  }
  // Collapsed: 179 with the classic frame, the same inside area with another one.
  if (Form3 != nullptr) Form3->Collapse();
  // Last, so that the dialog's change handlers, which take the mark off, leave it on.
  N13.SetChecked(true);
}

namespace {

// What the platform's standard frame of the main window adds to its client area: a 3-pixel border on
// each side, a 19-pixel caption and a 19-pixel menu bar.
constexpr int kClassicFrameWidth = 3 + 3;
constexpr int kClassicFrameHeight = 3 + 19 + 19 + 3;

}  // namespace

void TForm1::N40Click() {
  if (!N40.Checked()) {
    N40.SetChecked(true);
    N40.SetCaption("Normal");
    SetWindowState(forms::wsMaximized);
    // The formulas are written for the outer size with the platform's standard frame (3-pixel border,
    // 19-pixel caption and menu bar); with another frame, or none, W and H are the outer size that
    // frame would give the client area, so that the panels still end at the status bar.
    const int w = ClientWidth() + kClassicFrameWidth;
    const int h = ClientHeight() + kClassicFrameHeight;
    TabControl1.SetWidth(w - 4);
    TabControl1.SetHeight(h - 92);
    RE1.SetWidth(w - 11);
    RE1.SetHeight(h - 101);
    TabControl2.SetWidth(w - 5);
    TabControl2.SetTop(h - 93);
    Speak.SetLeft(w - 93);
    EnRus.SetLeft(w - 136);
    Cancel.SetLeft(w - 163);
    Input.SetWidth(w - 167);
  } else {
    N40.SetChecked(false);
    N40.SetCaption("Full Screen");
    SetWindowState(forms::wsNormal);
    TabControl1.SetWidth(588);
    TabControl1.SetHeight(313);
    RE1.SetWidth(581);
    // One pixel taller than the design's 304: the normal layout the item gives back is this one.
    RE1.SetHeight(305);
    TabControl2.SetWidth(585);
    TabControl2.SetTop(312);
    Speak.SetLeft(496);
    EnRus.SetLeft(453);
    Cancel.SetLeft(426);
    Input.SetWidth(422);
  }
}

void TForm1::N15Click() {
  N15.SetChecked(!N15.Checked());
  settings_.WriteRow(33, N15.Checked() ? "Yes" : "No");
}

}  // namespace conversation
