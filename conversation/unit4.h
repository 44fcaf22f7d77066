// Zorvtalk's on-screen keyboard, TForm4 (window "Виртуальная клавиатура"): mouse-operated keys that type
// Russian letters, signs and blanks into the main window's input line, delete its last character, send
// the phrase through the main window's "Сказать" and switch the letter keys between lower and upper case.
// The keyboard holds no text of its own: every key rewrites the main window's Input as a whole, so the
// main window's change handling (typing sound, word completion) follows each key once. It is built hidden
// at start, with its own 1 ms timer running from then on (also while hidden), and opened and closed by the
// main window's auxiliary-window pattern.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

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

  // 0: the letter keys type lower case; 1: upper case. Kept across hiding and opening again.
  int CapsFlag = 0;

  forms::TabControl TabControl1{this};
  forms::GroupBox GroupBox1{&TabControl1};
  forms::GroupBox GroupBox2{&TabControl1};

  // Sign keys, row 1 from the left.
  forms::SpeedButton SB4{&GroupBox1};
  forms::SpeedButton SB5{&GroupBox1};
  forms::SpeedButton SB6{&GroupBox1};
  forms::SpeedButton SB7{&GroupBox1};
  forms::SpeedButton Sd8{&GroupBox1};
  forms::SpeedButton SB13{&GroupBox1};
  forms::SpeedButton SB14{&GroupBox1};
  forms::SpeedButton SB15{&GroupBox1};
  forms::SpeedButton SB16{&GroupBox1};
  forms::SpeedButton SB17{&GroupBox1};
  forms::SpeedButton SB18{&GroupBox1};
  forms::SpeedButton SB19{&GroupBox1};
  forms::SpeedButton SB20{&GroupBox1};
  forms::SpeedButton SB21{&GroupBox1};
  forms::SpeedButton SB64{&GroupBox1};
  forms::SpeedButton SB65{&GroupBox1};
  // Sign keys, row 2.
  forms::SpeedButton SB28{&GroupBox1};
  forms::SpeedButton SB27{&GroupBox1};
  forms::SpeedButton SB2{&GroupBox1};
  forms::SpeedButton SB22{&GroupBox1};
  forms::SpeedButton SB9{&GroupBox1};
  forms::SpeedButton SB10{&GroupBox1};
  forms::SpeedButton SB11{&GroupBox1};
  forms::SpeedButton SB12{&GroupBox1};
  forms::SpeedButton SB24{&GroupBox1};
  forms::SpeedButton SB25{&GroupBox1};
  forms::SpeedButton SB26{&GroupBox1};

  // Letter keys, А to П in row 1, Р to Я in row 2.
  forms::SpeedButton SB29{&GroupBox2};
  forms::SpeedButton SB30{&GroupBox2};
  forms::SpeedButton SB31{&GroupBox2};
  forms::SpeedButton SB32{&GroupBox2};
  forms::SpeedButton SB33{&GroupBox2};
  forms::SpeedButton SB34{&GroupBox2};
  forms::SpeedButton SB35{&GroupBox2};
  forms::SpeedButton SB36{&GroupBox2};
  forms::SpeedButton SB37{&GroupBox2};
  forms::SpeedButton SB38{&GroupBox2};
  forms::SpeedButton SB39{&GroupBox2};
  forms::SpeedButton SB40{&GroupBox2};
  forms::SpeedButton SB41{&GroupBox2};
  forms::SpeedButton SB42{&GroupBox2};
  forms::SpeedButton SB43{&GroupBox2};
  forms::SpeedButton SB44{&GroupBox2};
  forms::SpeedButton SB45{&GroupBox2};
  forms::SpeedButton SB46{&GroupBox2};
  forms::SpeedButton SB47{&GroupBox2};
  forms::SpeedButton SB48{&GroupBox2};
  forms::SpeedButton SB49{&GroupBox2};
  forms::SpeedButton SB50{&GroupBox2};
  forms::SpeedButton SB51{&GroupBox2};
  forms::SpeedButton SB52{&GroupBox2};
  forms::SpeedButton SB53{&GroupBox2};
  forms::SpeedButton SB54{&GroupBox2};
  forms::SpeedButton SB55{&GroupBox2};
  forms::SpeedButton SB56{&GroupBox2};
  forms::SpeedButton SB57{&GroupBox2};
  forms::SpeedButton SB58{&GroupBox2};
  forms::SpeedButton SB59{&GroupBox2};
  forms::SpeedButton SB60{&GroupBox2};
  forms::SpeedButton SB61{&GroupBox2};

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
  // F5 in the keyboard window: appends Talk's caption (the completion rest handed over at opening),
  // lower-cased, and starts a completion search.
  void N3Click();
  // "Bcksp" and "[Enter]" enabled while the line holds text; the main window's F5 item by panel 0.
  void T1Timer();

  // Sign keys: each appends its character.
  void SB4Click();
  void SB5Click();
  void SB6Click();
  void SB7Click();
  void Sd8Click();
  void SB13Click();
  void SB14Click();
  void SB15Click();
  void SB16Click();
  void SB17Click();
  void SB18Click();
  void SB19Click();
  void SB20Click();
  void SB21Click();
  void SB64Click();
  void SB65Click();
  void SB28Click();
  void SB27Click();
  void SB2Click();
  void SB22Click();
  void SB9Click();
  void SB10Click();
  void SB11Click();
  void SB12Click();
  void SB24Click();
  void SB25Click();
  void SB26Click();

  // Letter keys: each appends its letter in the case CapsFlag selects.
  void SB29Click();
  void SB30Click();
  void SB31Click();
  void SB32Click();
  void SB33Click();
  void SB34Click();
  void SB35Click();
  void SB36Click();
  void SB37Click();
  void SB38Click();
  void SB39Click();
  void SB40Click();
  void SB41Click();
  void SB42Click();
  void SB43Click();
  void SB44Click();
  void SB45Click();
  void SB46Click();
  void SB47Click();
  void SB48Click();
  void SB49Click();
  void SB50Click();
  void SB51Click();
  void SB52Click();
  void SB53Click();
  void SB54Click();
  void SB55Click();
  void SB56Click();
  void SB57Click();
  void SB58Click();
  void SB59Click();
  void SB60Click();
  void SB61Click();

  // "Пробел": appends a blank.
  void SB23Click();
  // "Bcksp": removes the last character of the line (an empty line stays as it is).
  void SB62Click();
  // "[Enter]": clicks the main window's "Сказать", whatever its enabled state.
  void SB66Click();
  // The Caps Lock key: switches CapsFlag between 0 and 1 and shows the state in its caption.
  void SB63Click();

 private:
  using Handler = void (TForm4::*)();
  struct KeyDesign {
    forms::SpeedButton& key;
    std::string caption;
    Handler handler;
  };

  void DesignKeys();
  // Lays one row of equal keys out from left in steps of their width, binding each key's handler.
  void DesignRow(std::initializer_list<KeyDesign> row, int left, int top, int width, const forms::Font& font);
  // A flat key with its caption, place and click handler.
  void DesignKey(forms::SpeedButton& key, std::string_view caption, const forms::Rect& bounds,
                 Handler handler);
  // Adds text at the end of the input line, as one new whole text.
  void Append(std::string_view text);
  // Adds the letter in lower case while CapsFlag is 0, in upper case while it is 1.
  void TypeLetter(std::string_view lower, std::string_view upper);

  TForm1& form1_;
};

}  // namespace conversation
