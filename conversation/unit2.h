// Zorvtalk's exchange-file dialog, TForm2 (window "Редактор"): the path of the exchange file of the
// Cpu\Cpu mode, and whether a phrase is read from it when Enter is pressed or at a fixed interval. It is
// built hidden at start and opened and closed by the main window's auxiliary-window pattern; the main
// window reads its path field afresh at every use. The interval field holds seconds; "Хорошо" stores the
// path under the settings key Adres and puts the field's interval in force, "Отмена" gives back the path
// and interval that were in force when the dialog opened. Every change of a field takes the check mark
// off the main window's "restore the defaults" item.
#pragma once

#include <string>

#include "forms/bevel.h"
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

  // The frame around the client area.
  forms::Bevel Bevel1{this};
  forms::GroupBox GroupBox1{this};
  forms::Edit Edit1{&GroupBox1};
  forms::GroupBox GroupBox2{this};
  forms::RadioButton RB1{&GroupBox2};
  forms::RadioButton RB2{&GroupBox2};
  forms::SpinEdit SpinEdit1{&GroupBox2};
  forms::Label Label1{&GroupBox2};
  forms::Button Button1{this};
  forms::Button Button2{this};

  // Whether the poll has reported a failure to read the exchange file since the last read that succeeded,
  // the last "Хорошо" or the last switch to Cpu\Cpu: a run of failures is reported once.
  bool ReadFailureReported = false;

  // "Хорошо": writes the path under Adres, saves the settings, puts the interval in force, closes.
  void Button1Click();
  // "Отмена": gives back the path in force before the opening and closes the dialog; also what a close
  // by the window system does.
  void Button2Click();
  // Enter reading: disables the interval field.
  void RB1Click();
  // Timer reading: enables the interval field.
  void RB2Click();
  // A change of the path: takes the check mark off TForm1.N13.
  void Edit1Change();
  // A change of the interval field: takes the check mark off TForm1.N13.
  void SpinEdit1Change();

  // Opening: remembers the path in force, for "Отмена", then shows the path of the settings and one
  // second in the interval field.
  void Open(const std::string& path);
  // Puts a number of seconds into the interval field and that interval in force, as the restore command
  // does.
  void SetInterval(int seconds);
  // The poll's interval in milliseconds in force: the seconds of the last "Хорошо" or restore command.
  int PollInterval() const { return poll_interval_; }

 private:
  TForm1& form1_;
  // What "Отмена" gives back: the path in force when the dialog was opened.
  std::string path_at_opening_;
  // The interval the poll uses in timer reading, in milliseconds; the field's 1 second at start.
  int poll_interval_ = 1000;
};

}  // namespace conversation
