// Zorvtalk's exchange-file dialog, TForm2 (window "Редактор"): the path of the exchange file of the
// Cpu\Cpu mode, and whether a phrase is read from it when Enter is pressed or at a fixed interval. It is
// built hidden at start and opened and closed by the main window's auxiliary-window pattern; the main
// window reads its fields afresh at every use. "Хорошо" stores the path under the settings key Adres and
// turns the typed seconds into the poll's milliseconds; every change of a field takes the check mark off
// the main window's "restore the defaults" item.
#pragma once

#include <string>

#include "forms/button.h"
#include "forms/check_box.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/label.h"
#include "forms/panel.h"
#include "forms/spin_edit.h"

namespace conversation {

class TForm1;

// The exchange path at start, as the dialog's path field holds it.
inline constexpr char kStartExchangePath[] = "D:\\Txt.Dat";
// The settings key under which "Хорошо" stores the path.
inline constexpr char kExchangePathKey[] = "Adres";

class TForm2 : public forms::Form {
 public:
  TForm2(forms::Application& app, TForm1& form1);

  forms::GroupBox GroupBox1{this};
  forms::Edit Edit1{&GroupBox1};
  forms::GroupBox GroupBox2{this};
  forms::RadioButton RB1{&GroupBox2};
  forms::RadioButton RB2{&GroupBox2};
  forms::SpinEdit SpinEdit1{&GroupBox2};
  forms::Label Label1{&GroupBox2};
  forms::Button Button1{this};
  forms::Button Button2{this};

  // The last failure to read the exchange file that the main window's poll has reported (its message),
  // so that it is not reported again at every tick; empty once a read succeeds.
  std::string ReportedReadFailure;

  // "Хорошо": writes the path under Adres, saves the settings, converts the interval, closes.
  void Button1Click();
  // "Отмена": closes the dialog; also what a close by the window system does.
  void Button2Click();
  // Enter reading: disables the interval field.
  void RB1Click();
  // Timer reading: enables the interval field.
  void RB2Click();
  // A change of the path: takes the check mark off TForm1.N13.
  void Edit1Change();
  // A change of the interval: takes the check mark off TForm1.N13; the field now holds seconds as typed.
  void SpinEdit1Change();

  // Puts a number of seconds into the interval field, as the user would type it.
  void SetIntervalSeconds(int seconds);
  // Puts the poll's milliseconds into the interval field, as "Хорошо" and the restore command do.
  void SetIntervalMilliseconds(int milliseconds);
  // Whether the interval field holds milliseconds rather than seconds as typed.
  bool IntervalInMilliseconds() const { return interval_in_milliseconds_; }
  // The poll's interval in milliseconds that the interval field stands for, within the field's bounds.
  int PollInterval() const;

 private:
  TForm1& form1_;
  // The field holds seconds as typed until "Хорошо" converts it or the restore command puts milliseconds
  // into it; any later change of its text makes it seconds again.
  bool interval_in_milliseconds_ = false;
};

}  // namespace conversation
