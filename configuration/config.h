// Zorvset's only window, TForm1 of the unit Config: two effect switches, five colour buttons and a font
// button, each writing one key of Config.ini and saving it at once; a cancelled dialog writes nothing.
// The window loads the file when it is created and reads back only rows 2 and 3, the two switches;
// there is no apply button, and nothing is saved on leaving.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "conversation/settings_file.h"
#include "forms/button.h"
#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/dialogs.h"
#include "forms/form.h"
#include "forms/menu.h"
#include "forms/panel.h"
#include "forms/value_list_editor.h"

namespace configuration {

class TForm1 : public forms::Form {
 public:
  explicit TForm1(forms::Application& app);

  forms::MainMenu MainMenu1{this};
  forms::MenuItem N1{&MainMenu1};
  forms::MenuItem N2{&N1};

  forms::Panel Panel1{this};
  forms::CheckBox CheckBox1{&Panel1};
  forms::CheckBox CheckBox2{&Panel1};
  forms::GroupBox GroupBox1{&Panel1};
  forms::SpeedButton SB1{&GroupBox1};
  forms::SpeedButton SB2{&GroupBox1};
  forms::SpeedButton SB3{&GroupBox1};
  forms::GroupBox GroupBox2{&Panel1};
  forms::SpeedButton SB4{&GroupBox2};
  forms::ComboBox ComboBox1{&GroupBox2};
  forms::SpeedButton SB5{&GroupBox2};
  forms::ComboBox ComboBox2{&GroupBox2};
  forms::SpeedButton SB6{&GroupBox2};
  forms::ComboBox ComboBox3{&GroupBox2};
  forms::ComboBox ComboBox4{&GroupBox2};
  // The settings list: the lines of Config.ini, never shown.
  forms::ValueListEditor Config{this};

  forms::ColorDialog CD{this};
  forms::FontDialog FD{this};

  // Loads Config.ini and sets the two check boxes from rows 2 and 3.
  void FormCreate();
  // Writes "Visual effect" from CheckBox1, then saves.
  void CheckBox1Click();
  // Writes "Sound effect" from CheckBox2, then saves.
  void CheckBox2Click();
  // Colour dialog, then the main background colour; saves. A cancel writes nothing.
  void SB1Click();
  // Colour dialog, then the dialogue view's background colour; saves. A cancel writes nothing.
  void SB2Click();
  // Colour dialog, then the input line's background colour; saves. A cancel writes nothing.
  void SB3Click();
  // Colour dialog, then the text colour of the button ComboBox1 names; saves.
  void SB4Click();
  // Colour dialog, then the colour of the lines ComboBox2 names; saves. A cancel writes nothing.
  void SB5Click();
  // Font dialog, then the face, style or size (ComboBox4) of the lines ComboBox3 names; saves. A cancel writes nothing.
  void SB6Click();
  // "Выход": closes the window, which ends the program.
  void N2Click();

  // The settings list over Config, with its ConfigLoaded flag.
  conversation::SettingsFile& Settings() { return settings_; }
  const conversation::SettingsFile& Settings() const { return settings_; }

 private:
  // Runs the colour dialog; gives the chosen colour as the file holds it, or nothing when cancelled.
  std::optional<std::string> ChooseColour();
  // Writes value under key, if there is a key; then saves in every case.
  void WriteAndSave(const std::optional<std::string>& key, std::string_view value);

  conversation::SettingsFile settings_{Config.Strings()};
};

}  // namespace configuration
