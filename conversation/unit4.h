// Zorvtalk's on-screen keyboard, TForm4 (window "Виртуальная клавиатура"): mouse-operated keys that type
// into the main window's input line. It is built hidden at start, with its own 1 ms timer running from
// then on, and opened and closed by the main window's auxiliary-window pattern.
#pragma once

#include "forms/button.h"
#include "forms/form.h"
#include "forms/menu.h"
#include "forms/panel.h"
#include "forms/timer.h"

namespace conversation {

class TForm1;

class TForm4 : public forms::Form {
 public:
  TForm4(forms::Application& app, TForm1& form1);

  // 0: the letter keys type lower case; 1: upper case.
  int CapsFlag = 0;

  forms::TabControl TabControl1{this};
  forms::GroupBox GroupBox1{&TabControl1};
  forms::GroupBox GroupBox2{&TabControl1};
  forms::SpeedButton SB62{&TabControl1};
  forms::SpeedButton SB66{&TabControl1};
  forms::SpeedButton SB23{&TabControl1};
  forms::SpeedButton SB63{&TabControl1};

  forms::Timer T1{this};

  forms::MainMenu MainMenu1{this};
  forms::MenuItem N1{&MainMenu1};
  forms::MenuItem N2{&N1};
  forms::MenuItem N3{&N1};

  // CapsFlag := 0.
  void FormCreate();
  // "С&крыть виртуальную клавиатуру": stops the keyboard's timer and closes the window; also what a
  // close by the window system does.
  void N2Click();
  // F5 in the keyboard window.
  void N3Click();
  void T1Timer();

 private:
  TForm1& form1_;
};

}  // namespace conversation
