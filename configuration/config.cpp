// TForm1 of Zorvset: the window's design and its handlers.
#include "configuration/config.h"

#include "configuration/config_keys.h"
#include "textfiles/line_list.h"
#include "textfiles/text.h"

namespace configuration {

using namespace forms::literals;

TForm1::TForm1(forms::Application& app) : Form(app) {
  SetCaption("-=ZORVANE=-   Конфигурация программы   [v1.00]"_cp1251);
  SetBorderStyle(forms::bsSingle);
  SetBorderIcons(forms::biSystemMenu | forms::biMinimize);
  SetMenu(&MainMenu1);
  SetClientSize(593, 154);
  SetPosition(forms::poDesktopCenter);
  SetColor(forms::clBtnFace);
  SetFont(forms::Font{"MS Sans Serif", 8, {}, forms::clWindowText, forms::DEFAULT_CHARSET});
  OnCreate = [this] { FormCreate(); };

  N1.SetCaption("Система"_cp1251);
  N2.SetCaption("Выход"_cp1251);

  Panel1.SetBounds(0, 0, 593, 153);

  CheckBox1.SetBounds(11, 8, 134, 17);
  CheckBox1.SetCaption("Визуальные эффекты"_cp1251);
  CheckBox1.SetChecked(true);
  CheckBox2.SetBounds(264, 8, 129, 17);
  CheckBox2.SetCaption("Звуковые эффекты"_cp1251);
  CheckBox2.SetChecked(true);

  // Only the group captions are bold; the buttons and boxes inside keep the regular font.
  const forms::FontStyles bold{forms::fsBold};
  GroupBox1.SetBounds(8, 32, 281, 113);
  GroupBox1.SetCaption("Настройки фона:"_cp1251);
  GroupBox1.SetFontStyle(bold);
  struct Design {
    forms::SpeedButton& button;
    forms::Rect bounds;
    std::string caption;
  };
  for (const Design& design : {
           Design{SB1, {8, 32, 265, 22}, "Цвет основного фона"_cp1251},
           Design{SB2, {8, 56, 265, 22}, "Цвет фона поля вывода реплик"_cp1251},
           Design{SB3, {8, 80, 265, 22}, "Цвет фона поля ввода реплик"_cp1251},
           Design{SB4, {8, 32, 177, 22}, "Цвет шрифтов кнопок"_cp1251},
           Design{SB5, {8, 56, 177, 22}, "Цвет реплик"_cp1251},
           Design{SB6, {8, 80, 113, 22}, "Параметры шрифта"_cp1251},
       }) {
    design.button.SetBounds(design.bounds.left, design.bounds.top, design.bounds.width, design.bounds.height);
    design.button.SetCaption(design.caption);
    design.button.SetFlat(true);
  }
  GroupBox2.SetBounds(304, 32, 281, 113);
  GroupBox2.SetCaption("Настройки шрифта: "_cp1251);
  GroupBox2.SetFontStyle(bold);

  // Editable drop-downs: the user picks an item or types any text; each starts with its first item.
  struct Selection {
    forms::ComboBox& box;
    forms::Rect bounds;
    forms::LineList::Storage items;
  };
  for (const Selection& selection : {
           Selection{ComboBox1, {192, 32, 81, 21}, {"To speak", "Cansel", "En/Rus"}},
           Selection{ComboBox2, {192, 56, 81, 21}, {"User", "Cpu", "My String"}},
           Selection{ComboBox3, {128, 80, 81, 21}, {"User", "Cpu", "My String"}},
           Selection{ComboBox4, {216, 80, 57, 21}, {"Font", "Style", "Size"}},
       }) {
    selection.box.SetBounds(selection.bounds.left, selection.bounds.top, selection.bounds.width,
                            selection.bounds.height);
    selection.box.SetText(selection.items.front());
    selection.box.Items().Assign(selection.items);
  }

  // Focus order: CheckBox1, the four selection boxes, CheckBox2 (the flat buttons take no focus).
  CheckBox1.SetTabOrder(0);
  GroupBox1.SetTabOrder(1);
  GroupBox2.SetTabOrder(2);
  CheckBox2.SetTabOrder(3);

  Config.SetVisible(false);

  // A face, style and size only: no effects part, no size limits.
  FD.SetOptions(0);

  // Bound after the design values, so that the design check marks run no handler.
  CheckBox1.OnClick = [this] { CheckBox1Click(); };
  CheckBox2.OnClick = [this] { CheckBox2Click(); };
  SB1.OnClick = [this] { SB1Click(); };
  SB2.OnClick = [this] { SB2Click(); };
  SB3.OnClick = [this] { SB3Click(); };
  SB4.OnClick = [this] { SB4Click(); };
  SB5.OnClick = [this] { SB5Click(); };
  SB6.OnClick = [this] { SB6Click(); };
  N2.OnClick = [this] { N2Click(); };
}

void TForm1::FormCreate() {
  settings_.Load();
  // Each change of a box writes and saves at once, so row 3 is read from the list as row 2's change left it.
  CheckBox1.SetChecked(SwitchIsOn(settings_.ReadRow(2)));
  CheckBox2.SetChecked(SwitchIsOn(settings_.ReadRow(3)));
}

void TForm1::CheckBox1Click() { WriteAndSave(kVisualEffectKey, SwitchText(CheckBox1.Checked())); }

void TForm1::CheckBox2Click() { WriteAndSave(kSoundEffectKey, SwitchText(CheckBox2.Checked())); }

void TForm1::SB1Click() {
  if (const std::optional<std::string> colour = ChooseColour()) WriteAndSave(kMainBackgroundKey, *colour);
}

void TForm1::SB2Click() {
  if (const std::optional<std::string> colour = ChooseColour()) WriteAndSave(kOutputBackgroundKey, *colour);
}

void TForm1::SB3Click() {
  if (const std::optional<std::string> colour = ChooseColour()) WriteAndSave(kInputBackgroundKey, *colour);
}

void TForm1::SB4Click() {
  if (const std::optional<std::string> colour = ChooseColour()) {
    WriteAndSave(ButtonColourKey(ComboBox1.Text()), *colour);
  }
}

void TForm1::SB5Click() {
  if (const std::optional<std::string> colour = ChooseColour()) {
    WriteAndSave(LineColourKey(ComboBox2.Text()), *colour);
  }
}

void TForm1::SB6Click() {
  // A cancelled dialog writes nothing: its unchanged font is no choice of the user's.
  if (!FD.Execute()) return;
  const std::optional<KeyValue> write = FontWrite(ComboBox3.Text(), ComboBox4.Text(), FD.Font());
  if (write) {
    WriteAndSave(write->key, write->value);
  } else {
    WriteAndSave(std::nullopt, {});
  }
}

void TForm1::N2Click() { Close(); }

std::optional<std::string> TForm1::ChooseColour() {
  // A cancelled dialog writes nothing: its unchanged colour (black at the first use) is no choice.
  if (!CD.Execute()) return std::nullopt;
  return ColourText(CD.Color());
}

void TForm1::WriteAndSave(const std::optional<std::string>& key, std::string_view value) {
  if (key) settings_.WriteKey(*key, value);
  settings_.Save();
}

}  // namespace configuration
