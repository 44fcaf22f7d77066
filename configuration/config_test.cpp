// Zorvset's window on the headless backend: each test runs in a fresh working directory, starts the
// program as the real one does and checks the check boxes, the error boxes and the bytes of Config.ini.
#include "configuration/config.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "configuration/zorvset_program.h"
#include "forms/application.h"
#include "forms/headless_backend.h"
#include "forms/keys.h"
#include "textfiles/text.h"

namespace configuration {
namespace {

namespace fs = std::filesystem;
using namespace forms::literals;
using Lines = std::vector<std::string>;

std::string ReadBytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Each line followed by the line end.
std::string Join(const Lines& lines, const std::string& end = "\r\n") {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + end;
  return bytes;
}

// The lines of a file written with CR LF after every line.
Lines Split(const std::string& bytes) {
  Lines lines;
  std::size_t from = 0;
  for (std::size_t at; (at = bytes.find("\r\n", from)) != std::string::npos; from = at + 2) {
    lines.push_back(bytes.substr(from, at - from));
  }
  EXPECT_EQ(from, bytes.size()) << "a last line without CR LF";
  return lines;
}

class ZorvsetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_dir_ = fs::current_path();
    std::string pattern = (fs::temp_directory_path() / "zorvset_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::current_path(dir_);
    backend.SetProgramName("Zorvset");
  }
  void TearDown() override {
    app_.reset();
    fs::current_path(old_dir_);
    fs::remove_all(dir_);
  }

  // The 33 lines of the bundled settings file.
  static Lines Template() { return Split(ReadBytes(fs::path(ZORVANE_ASSETS) / "Config.ini")); }
  // The template with line `row` (from 1) replaced.
  static Lines TemplateWith(int row, const std::string& line) {
    Lines lines = Template();
    lines.at(row - 1) = line;
    return lines;
  }

  static void WriteConfig(const std::string& bytes) {
    fs::remove_all("Config.ini");
    std::ofstream("Config.ini", std::ios::binary) << bytes;
  }
  static void WriteConfig(const Lines& lines) { WriteConfig(Join(lines)); }
  // Config.ini's bytes; nullopt when there is no such file.
  static std::optional<std::string> ConfigBytes() {
    if (!fs::is_regular_file("Config.ini")) return std::nullopt;
    return ReadBytes("Config.ini");
  }
  static Lines ConfigLines() {
    const std::optional<std::string> bytes = ConfigBytes();
    EXPECT_TRUE(bytes.has_value()) << "no Config.ini";
    return bytes ? Split(*bytes) : Lines{};
  }

  // Starts Zorvset as its main does; gives the exit code.
  int Start() {
    app_ = std::make_unique<forms::Application>(backend);
    const int code = RunZorvset(*app_);
    form = static_cast<TForm1*>(app_->MainForm());
    return code;
  }
  forms::Application& App() { return *app_; }

  // The texts of the error boxes shown so far.
  std::vector<std::string> ErrorTexts() const {
    std::vector<std::string> texts;
    for (const auto& box : backend.ErrorBoxes()) texts.push_back(box.text);
    return texts;
  }
  // The settings list in memory.
  Lines ListLines() const { return form->Config.Strings().Lines(); }

  void Click(forms::Control& control) { ASSERT_TRUE(App().ClickControl(control)); }

  forms::HeadlessBackend backend;
  TForm1* form = nullptr;

 private:
  std::unique_ptr<forms::Application> app_;
  fs::path old_dir_;
  fs::path dir_;
};

TEST_F(ZorvsetTest, TheWindowHasItsDesignValues) {
  WriteConfig(Template());
  ASSERT_EQ(Start(), 0);
  TForm1& f = *form;
  EXPECT_EQ(f.Caption(), "-=ZORVANE=-   Конфигурация программы   [v1.00]"_cp1251);
  EXPECT_EQ(f.BorderStyle(), forms::bsSingle);
  EXPECT_EQ(f.BorderIcons(), forms::biSystemMenu | forms::biMinimize);
  EXPECT_TRUE(f.HasCloseBox());
  EXPECT_FALSE(f.Resizable());
  EXPECT_EQ(f.ClientWidth(), 593);
  EXPECT_EQ(f.ClientHeight(), 154);
  EXPECT_EQ(f.Color(), forms::clBtnFace);
  EXPECT_EQ(f.Font(), forms::Font{});
  EXPECT_EQ(f.Font().name, "MS Sans Serif");
  EXPECT_EQ(f.Font().size, 8);

  EXPECT_EQ(f.Menu(), &f.MainMenu1);
  ASSERT_EQ(f.MainMenu1.Items(), std::vector<forms::MenuItem*>{&f.N1});
  ASSERT_EQ(f.N1.Items(), std::vector<forms::MenuItem*>{&f.N2});
  EXPECT_EQ(f.N1.Caption(), "Система"_cp1251);
  EXPECT_EQ(f.N2.Caption(), "Выход"_cp1251);
  EXPECT_FALSE(f.N1.ShortCut().Defined());
  EXPECT_FALSE(f.N2.ShortCut().Defined());

  EXPECT_EQ(f.Panel1.Parent(), &f);
  EXPECT_EQ(f.Panel1.BoundsRect(), (forms::Rect{0, 0, 593, 153}));
  EXPECT_EQ(f.Panel1.Caption(), "");

  struct Captioned {
    const forms::Control& control;
    const forms::Control* parent;
    std::string caption;
    forms::Rect bounds;
  };
  const std::vector<Captioned> captioned{
      {f.CheckBox1, &f.Panel1, f.CheckBox1.Caption(), {11, 8, 134, 17}},
      {f.CheckBox2, &f.Panel1, f.CheckBox2.Caption(), {264, 8, 129, 17}},
      {f.GroupBox1, &f.Panel1, f.GroupBox1.Caption(), {8, 32, 281, 113}},
      {f.SB1, &f.GroupBox1, f.SB1.Caption(), {8, 32, 265, 22}},
      {f.SB2, &f.GroupBox1, f.SB2.Caption(), {8, 56, 265, 22}},
      {f.SB3, &f.GroupBox1, f.SB3.Caption(), {8, 80, 265, 22}},
      {f.GroupBox2, &f.Panel1, f.GroupBox2.Caption(), {304, 32, 281, 113}},
      {f.SB4, &f.GroupBox2, f.SB4.Caption(), {8, 32, 177, 22}},
      {f.SB5, &f.GroupBox2, f.SB5.Caption(), {8, 56, 177, 22}},
      {f.SB6, &f.GroupBox2, f.SB6.Caption(), {8, 80, 113, 22}},
  };
  const std::vector<std::string> captions{
      "Визуальные эффекты"_cp1251,
      "Звуковые эффекты"_cp1251,
      "Настройки фона:"_cp1251,
      "Цвет основного фона"_cp1251,
      "Цвет фона поля вывода реплик"_cp1251,
      "Цвет фона поля ввода реплик"_cp1251,
      "Настройки шрифта: "_cp1251,
      "Цвет шрифтов кнопок"_cp1251,
      "Цвет реплик"_cp1251,
      "Параметры шрифта"_cp1251,
  };
  ASSERT_EQ(captioned.size(), captions.size());
  for (std::size_t i = 0; i < captioned.size(); ++i) {
    const Captioned& c = captioned[i];
    EXPECT_EQ(c.caption, captions[i]);
    EXPECT_EQ(c.control.Parent(), c.parent) << forms::Cp1251ToUtf8(captions[i]);
    EXPECT_EQ(c.control.BoundsRect(), c.bounds) << forms::Cp1251ToUtf8(captions[i]);
    EXPECT_TRUE(c.control.Visible()) << forms::Cp1251ToUtf8(captions[i]);
  }
  // Bold group captions over buttons and boxes in the regular font.
  EXPECT_EQ(f.GroupBox1.Font().style, forms::FontStyles{forms::fsBold});
  EXPECT_EQ(f.GroupBox2.Font().style, forms::FontStyles{forms::fsBold});
  for (const forms::SpeedButton* button : {&f.SB1, &f.SB2, &f.SB3, &f.SB4, &f.SB5, &f.SB6}) {
    EXPECT_TRUE(button->Flat());
    EXPECT_FALSE(button->TakesFocus());
    EXPECT_EQ(button->Font(), forms::Font{});
  }

  struct Combo {
    const forms::ComboBox& box;
    Lines items;
    std::string text;
    forms::Rect bounds;
  };
  for (const Combo& c : {Combo{f.ComboBox1, {"To speak", "Cansel", "En/Rus"}, "To speak", {192, 32, 81, 21}},
                         Combo{f.ComboBox2, {"User", "Cpu", "My String"}, "User", {192, 56, 81, 21}},
                         Combo{f.ComboBox3, {"User", "Cpu", "My String"}, "User", {128, 80, 81, 21}},
                         Combo{f.ComboBox4, {"Font", "Style", "Size"}, "Font", {216, 80, 57, 21}}}) {
    EXPECT_EQ(c.box.Parent(), &f.GroupBox2) << c.text;
    EXPECT_EQ(c.box.Items().Lines(), c.items) << c.text;
    EXPECT_EQ(c.box.Text(), c.text);
    EXPECT_EQ(c.box.BoundsRect(), c.bounds) << c.text;
    EXPECT_EQ(c.box.Font(), forms::Font{}) << c.text;
  }

  EXPECT_EQ(f.Config.Parent(), &f);
  EXPECT_FALSE(f.Config.Visible());
  EXPECT_EQ(f.CD.Color(), forms::clBlack);
  EXPECT_EQ(f.FD.Font(), forms::Font{});
  EXPECT_EQ(f.FD.Font().PixelHeight(), 11);
  EXPECT_EQ(f.FD.Options() & (forms::fdEffects | forms::fdLimitSize), 0u);
}

TEST_F(ZorvsetTest, TheWindowIsShownCentredWithTheFocusOnTheFirstBox) {
  WriteConfig(Template());
  ASSERT_EQ(Start(), 0);
  EXPECT_TRUE(form->Showing());
  EXPECT_EQ(App().MainForm(), form);
  EXPECT_EQ(App().Forms().size(), 1u);
  const forms::Rect desktop = backend.DesktopRect();
  EXPECT_EQ(form->Left(), desktop.left + (desktop.width - form->Width()) / 2);
  EXPECT_EQ(form->Top(), desktop.top + (desktop.height - form->Height()) / 2);
  EXPECT_EQ(App().Title(), "Zorvset");

  // Tab walks CheckBox1, the four selection boxes and CheckBox2, and round again.
  const std::vector<const forms::Control*> order{&form->CheckBox1, &form->ComboBox1, &form->ComboBox2,
                                                 &form->ComboBox3, &form->ComboBox4, &form->CheckBox2,
                                                 &form->CheckBox1};
  EXPECT_EQ(form->ActiveControl(), order[0]);
  for (std::size_t i = 1; i < order.size(); ++i) {
    App().PressKey(forms::VK_TAB);
    EXPECT_EQ(form->ActiveControl(), order[i]) << "step " << i;
  }
}

TEST_F(ZorvsetTest, TheTemplateIsReadAndLeftAsItIs) {
  const std::string bytes = Join(Template());
  WriteConfig(bytes);
  ASSERT_EQ(Start(), 0);
  EXPECT_TRUE(form->CheckBox1.Checked());
  EXPECT_TRUE(form->CheckBox2.Checked());
  EXPECT_TRUE(form->Settings().ConfigLoaded());
  EXPECT_EQ(ListLines(), Template());
  EXPECT_EQ(ConfigBytes(), bytes);
  EXPECT_TRUE(ErrorTexts().empty());
}

// A row that does not read as on clears its box, which writes "No" under the box's key and saves; a yes
// row in any letter case leaves the file as it was.
TEST_F(ZorvsetTest, TheSwitchRowsSetTheBoxes) {
  struct Case {
    std::string value;
    bool on;
  };
  const std::vector<Case> cases{{"Yes", true}, {"yes", true},   {"YES", true},  {"", false},
                                {"No", false}, {"Yes ", false}, {"off", false}, {"Да"_cp1251, false}};
  struct Row {
    int row;
    std::string key;
    forms::CheckBox TForm1::*box;
  };
  for (const Row& row :
       {Row{2, "Visual effect", &TForm1::CheckBox1}, Row{3, "Sound effect", &TForm1::CheckBox2}}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(row.key + "=" + forms::Cp1251ToUtf8(c.value));
      // Written with LF alone, so that a save shows in the line ends.
      const std::string bytes = Join(TemplateWith(row.row, row.key + "=" + c.value), "\n");
      WriteConfig(bytes);
      ASSERT_EQ(Start(), 0);
      EXPECT_EQ((form->*row.box).Checked(), c.on);
      const forms::CheckBox& other = row.row == 2 ? form->CheckBox2 : form->CheckBox1;
      EXPECT_TRUE(other.Checked());
      if (c.on) {
        EXPECT_EQ(ConfigBytes(), bytes);
      } else {
        EXPECT_EQ(ConfigLines(), TemplateWith(row.row, row.key + "=No"));
      }
      EXPECT_TRUE(ErrorTexts().empty());
    }
  }
}

TEST_F(ZorvsetTest, TheStartUpWriteIsSavedBeforeTheWindowIsShown) {
  WriteConfig(TemplateWith(3, "Sound effect=no"));
  forms::Application app(backend);
  TForm1& f = app.CreateForm<TForm1>();
  EXPECT_FALSE(f.WasShown());
  EXPECT_FALSE(f.CheckBox2.Checked());
  EXPECT_EQ(ConfigLines(), TemplateWith(3, "Sound effect=No"));
}

// A box takes the value of its row, whatever key stands there; its write goes to its own key's line.
TEST_F(ZorvsetTest, ABoxWritesItsKeyWhereverItStands) {
  Lines lines = Template();
  lines[1] = "Sound effect=No";
  lines[2] = "Visual effect=Yes";
  WriteConfig(lines);
  ASSERT_EQ(Start(), 0);
  // Row 2 ("No") clears CheckBox1, which writes line 3; row 3 then reads "No" and clears CheckBox2.
  EXPECT_FALSE(form->CheckBox1.Checked());
  EXPECT_FALSE(form->CheckBox2.Checked());
  lines[2] = "Visual effect=No";
  EXPECT_EQ(ConfigLines(), lines);
  EXPECT_TRUE(ErrorTexts().empty());
}

TEST_F(ZorvsetTest, AKeyTheFileLacksIsAppendedAndNoRowMoves) {
  const Lines lines = TemplateWith(2, "Effects=Off");
  WriteConfig(lines);
  ASSERT_EQ(Start(), 0);
  EXPECT_FALSE(form->CheckBox1.Checked());
  EXPECT_TRUE(form->CheckBox2.Checked());
  Lines expected = lines;
  expected.push_back("Visual effect=No");
  EXPECT_EQ(ConfigLines(), expected);
}

TEST_F(ZorvsetTest, EveryChangeOfABoxWritesItsSwitchAndSaves) {
  WriteConfig(Template());
  ASSERT_EQ(Start(), 0);
  Lines expected = Template();
  struct Step {
    forms::CheckBox& box;
    int row;
    std::string line;
  };
  for (const Step& step :
       {Step{form->CheckBox1, 2, "Visual effect=No"}, Step{form->CheckBox2, 3, "Sound effect=No"},
        Step{form->CheckBox1, 2, "Visual effect=Yes"}, Step{form->CheckBox2, 3, "Sound effect=Yes"}}) {
    Click(step.box);
    expected[step.row - 1] = step.line;
    EXPECT_EQ(ConfigLines(), expected) << step.line;
  }
  // The keyboard's space bar toggles the focused box the same way.
  form->CheckBox2.SetFocus();
  App().PressKey(forms::VK_SPACE);
  EXPECT_FALSE(form->CheckBox2.Checked());
  expected[2] = "Sound effect=No";
  EXPECT_EQ(ConfigLines(), expected);
  EXPECT_TRUE(ErrorTexts().empty());
}

// Each colour button writes the colour dialog's current colour under its key (for SB4 and SB5, the key
// that their selection box names) and saves at once.
TEST_F(ZorvsetTest, EachColourButtonWritesItsKeyAndSaves) {
  WriteConfig(Template());
  ASSERT_EQ(Start(), 0);
  struct Case {
    forms::SpeedButton TForm1::*button;
    forms::ComboBox TForm1::*box;
    std::string selection;
    int row;
  };
  const std::vector<Case> cases{
      {&TForm1::SB1, nullptr, "", 7},
      {&TForm1::SB2, nullptr, "", 8},
      {&TForm1::SB3, nullptr, "", 9},
      {&TForm1::SB4, &TForm1::ComboBox1, "To speak", 12},
      {&TForm1::SB4, &TForm1::ComboBox1, "Cansel", 13},
      {&TForm1::SB4, &TForm1::ComboBox1, "En/Rus", 14},
      {&TForm1::SB5, &TForm1::ComboBox2, "User", 15},
      {&TForm1::SB5, &TForm1::ComboBox2, "Cpu", 16},
      {&TForm1::SB5, &TForm1::ComboBox2, "My String", 17},
  };
  Lines expected = Template();
  forms::Color previous = forms::clBlack;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(expected[c.row - 1]);
    if (c.box != nullptr) (form->*c.box).SetText(c.selection);
    const forms::Color colour = forms::Rgb(10 + static_cast<int>(i), 200, 255);
    backend.QueueColorOk(colour);
    Click(form->*c.button);
    ASSERT_FALSE(backend.Dialogs().empty());
    EXPECT_EQ(backend.Dialogs().back().kind, forms::HeadlessBackend::DialogKind::kColor);
    // The shared dialog opens with the colour confirmed last, through whichever button.
    EXPECT_EQ(backend.Dialogs().back().color, previous);
    previous = colour;
    const std::string& line = expected[c.row - 1];
    expected[c.row - 1] = line.substr(0, line.find('=') + 1) + std::to_string(colour);
    EXPECT_EQ(ConfigLines(), expected);
  }
  EXPECT_EQ(backend.Dialogs().size(), cases.size());
  EXPECT_TRUE(ErrorTexts().empty());
}

// A cancelled colour or font dialog writes and saves nothing: the file, written with LF alone, keeps its
// bytes, and the colour the shared dialog opens with stays the one confirmed last.
TEST_F(ZorvsetTest, ACancelledDialogWritesNothing) {
  WriteConfig(Join(Template(), "\n"));
  ASSERT_EQ(Start(), 0);
  // The first use of the run, when the dialog opens with black.
  for (forms::SpeedButton* button : {&form->SB1, &form->SB2, &form->SB3, &form->SB4, &form->SB5}) {
    backend.QueueColorCancel();
    Click(*button);
  }
  backend.QueueFontCancel();
  Click(form->SB6);
  EXPECT_EQ(ConfigBytes(), Join(Template(), "\n"));
  EXPECT_EQ(ListLines(), Template());
  // After a confirmed colour a cancel writes nothing either.
  backend.QueueColorOk(forms::clRed);
  Click(form->SB1);
  backend.QueueColorCancel();
  Click(form->SB2);
  EXPECT_EQ(ConfigLines(), TemplateWith(7, "Colour main background=255"));
  EXPECT_EQ(form->CD.Color(), forms::clRed);
  EXPECT_EQ(backend.Dialogs().size(), 8u);
  EXPECT_TRUE(ErrorTexts().empty());
}

// A selection that names none of the box's items writes nothing, and the list is saved all the same:
// the file, written with LF alone, comes back with CR LF and nothing else changed.
TEST_F(ZorvsetTest, AnUnknownSelectionWritesNothingButSaves) {
  WriteConfig(Join(Template(), "\n"));
  ASSERT_EQ(Start(), 0);
  struct Case {
    forms::SpeedButton TForm1::*button;
    std::string combo1, combo2, combo3, combo4;
  };
  const std::vector<Case> cases{
      {&TForm1::SB4, "to speak", "User", "User", "Font"},
      {&TForm1::SB4, "Cansel ", "User", "User", "Font"},
      {&TForm1::SB4, "", "User", "User", "Font"},
      {&TForm1::SB5, "To speak", "user", "User", "Font"},
      {&TForm1::SB5, "To speak", "My string", "User", "Font"},
      {&TForm1::SB6, "To speak", "User", "USER", "Font"},
      {&TForm1::SB6, "To speak", "User", "User", "Fonts"},
      {&TForm1::SB6, "To speak", "User", "Cpu", "size"},
      {&TForm1::SB6, "To speak", "User", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.combo1 + "|" + c.combo2 + "|" + c.combo3 + "|" + c.combo4);
    WriteConfig(Join(Template(), "\n"));
    form->ComboBox1.SetText(c.combo1);
    form->ComboBox2.SetText(c.combo2);
    form->ComboBox3.SetText(c.combo3);
    form->ComboBox4.SetText(c.combo4);
    backend.QueueColorOk(forms::clWhite);
    backend.QueueFontOk(forms::Font{"Arial", 20, {forms::fsBold}});
    Click(form->*c.button);
    EXPECT_EQ(ConfigBytes(), Join(Template()));
    EXPECT_EQ(ListLines(), Template());
  }
  EXPECT_TRUE(ErrorTexts().empty());
}

// The font button writes the face, style or size of the font dialog's current font under the key its two
// selections name, and saves at once.
TEST_F(ZorvsetTest, TheFontButtonWritesTheKeyItsSelectionsName) {
  WriteConfig(Template());
  ASSERT_EQ(Start(), 0);
  using forms::FontStyles;
  struct Case {
    std::string target;
    std::string property;
    std::optional<forms::Font> answer;  // none: confirmed as it opened
    int row;
    std::string line;
  };
  const forms::Font arial{"Arial", 14, FontStyles{forms::fsBold, forms::fsItalic}};
  const forms::Font courier{"Courier New", 10, FontStyles{forms::fsItalic}};
  const std::vector<Case> cases{
      {"User", "Size", std::nullopt, 21, "Size 1=8"},
      {"User", "Font", arial, 19, "Font 1=Arial"},
      {"Cpu", "Style", std::nullopt, 24, "Style 2=[fsBold,fsItalic]"},
      {"My String", "Size", std::nullopt, 29, "Size 3=14"},
      {"Cpu", "Font", courier, 23, "Font 2=Courier New"},
      {"User", "Style", std::nullopt, 20, "Style 1=[fsItalic]"},
      {"My String", "Font", std::nullopt, 27, "Font 3=Courier New"},
      {"Cpu", "Size", std::nullopt, 25, "Size 2=10"},
      {"My String", "Style", forms::Font{"Arial", 9, FontStyles{forms::fsBold}}, 28, "Style 3=[fsBold]"},
      {"User", "Size", forms::Font{"Arial", 72, FontStyles{}}, 21, "Size 1=72"},
      {"Cpu", "Style", std::nullopt, 24, "Style 2=[]"},
  };
  Lines expected = Template();
  forms::Font current;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    form->ComboBox3.SetText(c.target);
    form->ComboBox4.SetText(c.property);
    backend.QueueFontOk(c.answer ? *c.answer : current);
    Click(form->SB6);
    ASSERT_FALSE(backend.Dialogs().empty());
    const auto& dialog = backend.Dialogs().back();
    EXPECT_EQ(dialog.kind, forms::HeadlessBackend::DialogKind::kFont);
    EXPECT_EQ(dialog.font.font, current);
    EXPECT_EQ(dialog.font.options & (forms::fdEffects | forms::fdLimitSize), 0u);
    if (c.answer) current = forms::FontDialog::Confirmed(dialog.font, *c.answer);
    expected[c.row - 1] = c.line;
    EXPECT_EQ(ConfigLines(), expected);
  }
  EXPECT_TRUE(ErrorTexts().empty());
}

// Without the effects part a chosen underline does not reach the font: the style stays bold alone.
TEST_F(ZorvsetTest, TheFontDialogOffersNoUnderline) {
  WriteConfig(Template());
  ASSERT_EQ(Start(), 0);
  form->ComboBox4.SetText("Style");
  backend.QueueFontOk(
      forms::Font{"Arial", 9, forms::FontStyles{forms::fsBold, forms::fsUnderline}, forms::clRed});
  Click(form->SB6);
  EXPECT_EQ(ConfigLines(), TemplateWith(20, "Style 1=[fsBold]"));
  EXPECT_EQ(form->FD.Font().color, forms::clWindowText);
}

// The style sets that the dialog cannot give: underline alone has its text, mixed sets have none.
TEST_F(ZorvsetTest, AStyleSetWithoutATextWritesNothing) {
  WriteConfig(Template());
  ASSERT_EQ(Start(), 0);
  form->ComboBox3.SetText("Cpu");
  form->ComboBox4.SetText("Style");
  // The window's dialog offers no effects; with them these sets can be confirmed.
  form->FD.SetOptions(forms::fdEffects);
  backend.QueueFontOk(forms::Font{"Arial", 8, forms::FontStyles{forms::fsUnderline}});
  Click(form->SB6);
  const Lines underlined = TemplateWith(24, "Style 2=[fsUnderLine]");
  EXPECT_EQ(ConfigLines(), underlined);
  for (const forms::FontStyles style :
       {forms::FontStyles{forms::fsBold, forms::fsUnderline}, forms::FontStyles{forms::fsStrikeOut},
        forms::FontStyles{forms::fsBold, forms::fsItalic, forms::fsStrikeOut}}) {
    WriteConfig(Join(underlined, "\n"));
    backend.QueueFontOk(forms::Font{"Arial", 8, style});
    Click(form->SB6);
    EXPECT_EQ(ConfigBytes(), Join(underlined)) << style.Bits();
  }
}

// Started without Config.ini: both boxes keep their design check marks; the first change creates the file
// with only the key written, and every later change saves the growing list.
TEST_F(ZorvsetTest, WithoutTheFileTheFirstChangeCreatesIt) {
  ASSERT_EQ(Start(), 0);
  ASSERT_EQ(backend.ErrorBoxes().size(), 1u);
  EXPECT_EQ(backend.ErrorBoxes()[0].text, "Cannot open file Config.ini.");
  EXPECT_EQ(backend.ErrorBoxes()[0].title, "Zorvset");
  EXPECT_TRUE(form->CheckBox1.Checked());
  EXPECT_TRUE(form->CheckBox2.Checked());
  EXPECT_FALSE(form->Settings().ConfigLoaded());
  EXPECT_TRUE(form->Showing());
  EXPECT_EQ(ConfigBytes(), std::nullopt);

  Click(form->CheckBox2);
  EXPECT_EQ(ConfigLines(), (Lines{"Sound effect=No"}));
  EXPECT_TRUE(form->Settings().ConfigLoaded());
  backend.QueueColorOk(forms::clBlue);
  Click(form->SB1);
  EXPECT_EQ(ConfigLines(), (Lines{"Sound effect=No", "Colour main background=16711680"}));
  backend.QueueFontOk(form->FD.Font());
  Click(form->SB6);
  EXPECT_EQ(ConfigLines(),
            (Lines{"Sound effect=No", "Colour main background=16711680", "Font 1=MS Sans Serif"}));
  EXPECT_EQ(backend.ErrorBoxes().size(), 1u);
}

// A list that was never loaded is never saved over a Config.ini that exists: one that cannot be read, or
// one that another program made after the start.
TEST_F(ZorvsetTest, ANeverLoadedListIsNotSavedOverAnExistingFile) {
  for (const bool readable_later : {false, true}) {
    SCOPED_TRACE(readable_later ? "made after the start" : "not readable");
    fs::remove_all("Config.ini");
    if (!readable_later) fs::create_directory("Config.ini");
    backend.ClearRecords();
    ASSERT_EQ(Start(), 0);
    EXPECT_EQ(ErrorTexts(), std::vector<std::string>{"Cannot open file Config.ini."});
    const std::string bytes = Join(Template());
    if (readable_later) WriteConfig(bytes);

    Click(form->CheckBox1);
    backend.QueueColorOk(forms::clLime);
    Click(form->SB3);
    EXPECT_EQ(ListLines(), (Lines{"Visual effect=No", "Colour background fields input Strings=65280"}));
    EXPECT_FALSE(form->Settings().ConfigLoaded());
    if (readable_later) {
      EXPECT_EQ(ConfigBytes(), bytes);
    } else {
      EXPECT_TRUE(fs::is_directory("Config.ini"));
    }
    EXPECT_EQ(ErrorTexts().size(), 1u);
  }
}

// An empty file loads with no rows: row 2 reads empty, so CheckBox1 loses its check mark and writes
// "Visual effect=No" as the only line; row 3 then lies past the end.
TEST_F(ZorvsetTest, AnEmptyFile) {
  WriteConfig(std::string());
  ASSERT_EQ(Start(), 0);
  EXPECT_FALSE(form->CheckBox1.Checked());
  EXPECT_TRUE(form->CheckBox2.Checked());
  EXPECT_EQ(ConfigLines(), (Lines{"Visual effect=No"}));
  EXPECT_EQ(ErrorTexts(), std::vector<std::string>{"List index out of bounds (2)"});
  EXPECT_TRUE(form->Showing());
}

TEST_F(ZorvsetTest, ShortFiles) {
  struct Case {
    Lines lines;
    bool box1;
    bool box2;
    std::vector<std::string> errors;
    Lines after;
  };
  const std::vector<Case> cases{
      {{"Zorvtalk settings"}, true, true, {"List index out of bounds (1)"}, {"Zorvtalk settings"}},
      {{"Visual effect=No"}, true, true, {"List index out of bounds (1)"}, {"Visual effect=No"}},
      {{"Zorvtalk settings", "Visual effect=yes"},
       true,
       true,
       {"List index out of bounds (2)"},
       {"Zorvtalk settings", "Visual effect=yes"}},
      {{"Zorvtalk settings", "Visual effect=Off"},
       false,
       true,
       {"List index out of bounds (2)"},
       {"Zorvtalk settings", "Visual effect=No"}},
      // Row 2's write appends the key as line 3, which row 3 then reads.
      {{"Zorvtalk settings", "Sound effect=Off"},
       false,
       false,
       {},
       {"Zorvtalk settings", "Sound effect=No", "Visual effect=No"}},
      {{"Zorvtalk settings", "Visual effect=Yes", "Sound effect=Yes"},
       true,
       true,
       {},
       {"Zorvtalk settings", "Visual effect=Yes", "Sound effect=Yes"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines.back());
    WriteConfig(Join(c.lines, "\n"));
    backend.ClearRecords();
    ASSERT_EQ(Start(), 0);
    EXPECT_EQ(form->CheckBox1.Checked(), c.box1);
    EXPECT_EQ(form->CheckBox2.Checked(), c.box2);
    EXPECT_EQ(ErrorTexts(), c.errors);
    EXPECT_EQ(ListLines(), c.after);
    if (c.after == c.lines && c.box1) {
      EXPECT_EQ(ConfigBytes(), Join(c.lines, "\n")) << "saved although nothing changed";
    } else {
      EXPECT_EQ(ConfigLines(), c.after);
    }
  }
}

// A save that fails reports the platform's message; the change stays in the list and reaches the file
// with the next save that succeeds.
TEST_F(ZorvsetTest, AFailedSaveKeepsTheChangeForTheNextSave) {
  WriteConfig(Template());
  ASSERT_EQ(Start(), 0);
  fs::remove("Config.ini");
  fs::create_directory("Config.ini");
  Click(form->CheckBox1);
  EXPECT_EQ(ErrorTexts(), std::vector<std::string>{"Cannot create file Config.ini."});
  EXPECT_FALSE(form->CheckBox1.Checked());
  EXPECT_EQ(ListLines(), TemplateWith(2, "Visual effect=No"));
  EXPECT_TRUE(fs::is_directory("Config.ini"));

  fs::remove_all("Config.ini");
  backend.QueueColorOk(forms::clBlack);
  Click(form->SB1);
  Lines expected = TemplateWith(2, "Visual effect=No");
  expected[6] = "Colour main background=0";
  EXPECT_EQ(ConfigLines(), expected);
  EXPECT_EQ(ErrorTexts().size(), 1u);
}

// "Выход" and the close box end the program and save nothing (the file keeps its LF line ends).
TEST_F(ZorvsetTest, LeavingSavesNothing) {
  for (const bool by_menu : {true, false}) {
    SCOPED_TRACE(by_menu ? "menu" : "close box");
    const std::string bytes = Join(TemplateWith(7, "Colour main background=255"), "\n");
    WriteConfig(bytes);
    ASSERT_EQ(Start(), 0);
    if (by_menu) {
      EXPECT_TRUE(App().SelectMenuItem(form->N2));
    } else {
      EXPECT_TRUE(App().RequestClose(*form));
    }
    EXPECT_TRUE(App().Terminated());
    EXPECT_EQ(ConfigBytes(), bytes);
    EXPECT_TRUE(ErrorTexts().empty());
  }
}

}  // namespace
}  // namespace configuration
