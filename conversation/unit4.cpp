// TForm4: the design of the on-screen keyboard, its creation and its closing steps.
#include "conversation/unit4.h"

#include "conversation/unit1.h"
#include "forms/keys.h"
#include "forms/text.h"

namespace conversation {

using namespace forms::literals;

TForm4::TForm4(forms::Application& app, TForm1& form1) : Form(app), form1_(form1) {
  SetCaption("Виртуальная клавиатура"_cp1251);
  // A fixed single frame without a window menu, hence without a close box.
  SetBorderStyle(forms::bsSingle);
  SetBorderIcons(0);
  SetMenu(&MainMenu1);
  SetClientSize(353, 145);
  SetColor(forms::clSilver);
  SetPosition(forms::poScreenCenter);
  SetFont(forms::Font{"MS Sans Serif", 8, {}, forms::clWindowText, forms::DEFAULT_CHARSET});

  TabControl1.SetBounds(0, 0, 354, 145);
  const forms::Font white{"MS Sans Serif", 8, {}, forms::clWhite, forms::DEFAULT_CHARSET};
  GroupBox1.SetBounds(3, 3, 305, 57);
  GroupBox1.SetCaption("Знаки:"_cp1251);
  GroupBox1.SetFont(white);
  GroupBox2.SetBounds(3, 60, 305, 57);
  GroupBox2.SetCaption("Буквы:"_cp1251);
  GroupBox2.SetFont(white);

  struct Key {
    forms::SpeedButton& key;
    std::string caption;
    forms::Rect bounds;
  };
  const Key keys[] = {
      {SB62, "Bcksp", {310, 9, 41, 50}},
      {SB66, "[Enter]", {310, 65, 41, 51}},
      {SB23, "Пробел"_cp1251, {26, 119, 134, 22}},
      {SB63, "Caps Lock [не нажат]"_cp1251, {161, 119, 123, 22}},
  };
  for (const Key& k : keys) {
    k.key.SetFlat(true);
    k.key.SetCaption(k.caption);
    k.key.SetBounds(k.bounds.left, k.bounds.top, k.bounds.width, k.bounds.height);
  }

  // The keyboard's own timer runs from its creation, hidden or shown.
  T1.SetInterval(1);
  T1.SetEnabled(true);
  T1.OnTimer = [this] { T1Timer(); };

  N1.SetCaption("&Система"_cp1251);
  N2.SetCaption("С&крыть виртуальную клавиатуру"_cp1251);
  N2.OnClick = [this] { N2Click(); };
  N3.SetCaption("-");
  N3.SetShortCut(forms::ShortCut(forms::VK_F5));
  N3.OnClick = [this] { N3Click(); };

  OnCreate = [this] { FormCreate(); };
  // Closed by the window system in any other way: the steps of its menu item, which hide the window.
  OnClose = [this](forms::CloseAction& action) {
    N2Click();
    action = forms::caNone;
  };
}

void TForm4::FormCreate() { CapsFlag = 0; }

void TForm4::N2Click() {
  T1.SetEnabled(false);
  form1_.CloseAuxiliaryWindow(*this);
}

void TForm4::N3Click() {}

void TForm4::T1Timer() {}

}  // namespace conversation
