// TForm2: the design of the exchange-file dialog and the handlers of its buttons and fields.
#include "conversation/unit2.h"

#include "conversation/settings_file.h"
#include "conversation/unit1.h"
#include "textfiles/text.h"

namespace conversation {

using namespace forms::literals;

namespace {

constexpr int kMillisecondsPerSecond = 1000;

}  // namespace

TForm2::TForm2(forms::Application& app, TForm1& form1) : Form(app), form1_(form1) {
  SetCaption("Редактор"_cp1251);
  // A dialog frame with the caption alone: no close box, no system menu.
  SetBorderStyle(forms::bsDialog);
  SetBorderIcons(0);
  SetClientSize(305, 185);
  SetPosition(forms::poScreenCenter);
  SetFont(forms::Font{"MS Sans Serif", 8, {}, forms::clWindowText, forms::DEFAULT_CHARSET});

  Bevel1.SetBounds(0, 0, 305, 185);
  Bevel1.SetShape(forms::bsFrame);

  GroupBox1.SetBounds(8, 8, 289, 53);
  GroupBox1.SetCaption("Путь файла для внешнего ввода-вывода:"_cp1251);
  Edit1.SetBounds(8, 20, 273, 21);
  Edit1.SetColor(forms::clHighlightText);
  Edit1.SetText(kStartExchangePath);
  path_at_opening_ = kStartExchangePath;

  GroupBox2.SetBounds(8, 66, 289, 77);
  GroupBox2.SetCaption("Считывание фразы из файла:"_cp1251);
  RB1.SetBounds(8, 20, 200, 17);
  RB1.SetCaption("По нажатию клавиши [ENTER]"_cp1251);
  RB1.SetChecked(true);
  RB2.SetBounds(8, 46, 121, 17);
  RB2.SetCaption("По таймеру  каждые:"_cp1251);
  SpinEdit1.SetBounds(132, 44, 81, 22);
  SpinEdit1.SetColor(forms::clHighlightText);
  SpinEdit1.SetMinValue(1);
  SpinEdit1.SetMaxValue(36000);
  SpinEdit1.SetIncrement(1);
  SpinEdit1.SetValue(1);
  SpinEdit1.SetEnabled(false);
  Label1.SetBounds(220, 48, 30, 13);
  Label1.SetCaption("сек."_cp1251);

  // Neither button is the default or the cancel button: Enter and Escape press neither.
  Button1.SetBounds(64, 152, 81, 25);
  Button1.SetCaption("Хорошо"_cp1251);
  Button2.SetBounds(160, 152, 81, 25);
  Button2.SetCaption("Отмена"_cp1251);

  // Bound after the design values, so that setting them runs no handler.
  Edit1.OnChange = [this] { Edit1Change(); };
  SpinEdit1.OnChange = [this] { SpinEdit1Change(); };
  RB1.OnClick = [this] { RB1Click(); };
  RB2.OnClick = [this] { RB2Click(); };
  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
  // Closed by the window system in any other way: the steps of "Отмена", which hide the dialog.
  OnClose = [this](forms::CloseAction& action) {
    Button2Click();
    action = forms::caNone;
  };
}

void TForm2::Button1Click() {
  SettingsFile& settings = form1_.Settings();
  settings.WriteKey(kExchangePathKey, Edit1.Text());
  // A failed save ends the handler here: the interval in force stays and the dialog stays open.
  settings.Save();
  // The field's number is seconds, held within its bounds: an empty or unreadable field is one second.
  poll_interval_ = SpinEdit1.CheckValue(SpinEdit1.Value()) * kMillisecondsPerSecond;
  // A path just confirmed that cannot be read is told of again.
  ReadFailureReported = false;
  form1_.CloseAuxiliaryWindow(*this);
}

void TForm2::Button2Click() {
  // Giving the path back is no change the user made: the restore command's check mark stays as it is.
  const bool restore_mark = form1_.N13.Checked();
  Edit1.SetText(path_at_opening_);
  form1_.N13.SetChecked(restore_mark);
  form1_.CloseAuxiliaryWindow(*this);
}

void TForm2::RB1Click() { SpinEdit1.SetEnabled(false); }

void TForm2::RB2Click() { SpinEdit1.SetEnabled(true); }

void TForm2::Edit1Change() { form1_.N13.SetChecked(false); }

void TForm2::SpinEdit1Change() { form1_.N13.SetChecked(false); }

void TForm2::Open(const std::string& path) {
  path_at_opening_ = Edit1.Text();
  Edit1.SetText(path);
  SpinEdit1.SetValue(1);
}

void TForm2::SetInterval(int seconds) {
  SpinEdit1.SetValue(seconds);
  poll_interval_ = SpinEdit1.CheckValue(seconds) * kMillisecondsPerSecond;
}

}  // namespace conversation
