// The main window: its design values, its menu tree and timers, its creation from the settings file, the
// two line styles and the dialogue through Enter and "Сказать".
#include "conversation/unit1.h"

#include <gtest/gtest.h>

#include "conversation/pattern_lists.h"
#include "conversation/zorvtalk_test_fixture.h"
#include "forms/menu.h"
#include "forms/screen.h"

namespace conversation::testing {
namespace {

using forms::ShortCut;

// The tests start the whole program on a scripted backend, clock and random source, then read the
// main window's components or drive them with keys, clicks and advancing time. Creation reads the
// settings file, so a test that needs its own rows writes them before the start. StartProgram
// leaves the components as creation made them, while StartAndSettle also lets the timers act,
// which changes states such as Talk's. Two parameterised suites vary the settings rows, and a
// third runs the opening and closing of the auxiliary windows in both dialogue modes.
class MainWindowTest : public ZorvtalkTest {};

TEST_F(MainWindowTest, WindowDesign) {
  ASSERT_EQ(StartProgram(), 0);
  TForm1& f = form1();
  EXPECT_EQ(U(f.Caption()), "Zorvtalk");
  EXPECT_EQ(f.BorderStyle(), forms::bsSingle);
  EXPECT_FALSE(f.Resizable());
  EXPECT_EQ(f.BorderIcons(), forms::biSystemMenu | forms::biMinimize);
  EXPECT_TRUE(f.HasCloseBox());
  EXPECT_EQ(f.ClientWidth(), 587);
  EXPECT_EQ(f.ClientHeight(), 361);
  EXPECT_EQ(f.Position(), forms::poScreenCenter);
  EXPECT_EQ(f.Color(), 12632256);
  EXPECT_EQ(f.Font(), (forms::Font{"MS Sans Serif", 8, {}, forms::clWindowText, forms::DEFAULT_CHARSET}));
  EXPECT_EQ(f.Cursor(), forms::crNoDrop);
  EXPECT_EQ(f.Tag(), 0);
  EXPECT_EQ(f.Menu(), &f.MainMenu1);
  // Shown centred on the desktop (1280 x 1024).
  EXPECT_TRUE(f.Visible());
  // Centring uses the outer Width and Height, frame included, and not the client size of 587 by
  // 361 checked above. The integer division drops a half pixel when the remainder is odd.
  EXPECT_EQ(f.Left(), (1280 - f.Width()) / 2);
  EXPECT_EQ(f.Top(), (1024 - f.Height()) / 2);
}

TEST_F(MainWindowTest, VisibleComponentsDesign) {
  ASSERT_EQ(StartProgram(), 0);
  TForm1& f = form1();
  // The controls are held by reference and the parents by address, so the parent check compares
  // identity: a control moved to another container fails even when its bounds still match.
  struct Case {
    const forms::Control& control;
    const forms::Control* parent;
    forms::Rect bounds;
    forms::Cursor cursor;
  };
  // Bounds are left, top, width and height within the parent. TabControl2 starts at 312 and is 30
  // high, so it ends at 342, where the 19 pixel status bar begins in a client height of 361. Its
  // buttons join without gaps: 426 + 27 = 453, 453 + 43 = 496. Talk runs from -200 to -14, outside
  // its parent, yet it must stay Visible because it is the default button that Enter presses.
  const Case cases[] = {
      {f.TabControl1, &f, {0, 0, 588, 313}, forms::crDefault},
      {f.RE1, &f.TabControl1, {3, 5, 581, 304}, forms::crNo},
      {f.TabControl2, &f, {0, 312, 585, 30}, forms::crNo},
      {f.Input, &f.TabControl2, {3, 5, 422, 21}, forms::crDefault},
      {f.Cancel, &f.TabControl2, {426, 5, 27, 22}, forms::crHandPoint},
      {f.EnRus, &f.TabControl2, {453, 5, 43, 22}, forms::crHandPoint},
      {f.Speak, &f.TabControl2, {496, 5, 86, 22}, forms::crHandPoint},
      {f.Talk, &f.TabControl1, {-200, 107, 186, 17}, forms::crDefault},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.control.Kind()));
    EXPECT_EQ(c.control.Parent(), c.parent);
    EXPECT_EQ(c.control.BoundsRect(), c.bounds);
    EXPECT_EQ(c.control.Cursor(), c.cursor);
    EXPECT_TRUE(c.control.Visible());
  }

  EXPECT_TRUE(f.RE1.ReadOnly());
  EXPECT_EQ(f.RE1.Alignment(), forms::taCenter);
  EXPECT_EQ(f.RE1.ScrollBars(), forms::ssBoth);
  EXPECT_FALSE(f.RE1.WordWrap());
  EXPECT_FALSE(f.RE1.HideSelection());
  EXPECT_EQ(f.RE1.Color(), 12632256);

  EXPECT_EQ(f.Input.MaxLength(), 255);
  EXPECT_EQ(f.Input.Color(), 12632256);
  EXPECT_EQ(f.Input.Font(), (forms::Font{"MS Sans Serif", 8, {}, forms::clBlack, forms::RUSSIAN_CHARSET}));
  EXPECT_EQ(f.Input.TabOrder(), 0);

  struct ButtonCase {
    const forms::SpeedButton& button;
    const char* caption;
    forms::Color font_color;
  };
  for (const ButtonCase& c :
       {ButtonCase{f.Cancel, "<", forms::clBlack}, ButtonCase{f.EnRus, "E/R", forms::clBlack},
        ButtonCase{f.Speak, "Сказать", forms::clBlack}}) {
    EXPECT_EQ(U(c.button.Caption()), c.caption);
    EXPECT_TRUE(c.button.Flat());
    // The three buttons start disabled because the input line is empty at the start.
    EXPECT_FALSE(c.button.Enabled());
    EXPECT_EQ(c.button.Font().name, "MS Sans Serif");
    EXPECT_EQ(c.button.Font().size, 8);
    // The bundled settings make all three button texts black.
    EXPECT_EQ(c.button.Font().color, c.font_color);
  }

  struct HintCase {
    const forms::Control& control;
    const char* hint;
  };
  const HintCase hints[] = {
      {f.RE1, "Поле для отображения диалога"},
      {f.Input, "Поле для ввода фразы пользователя"},
      {f.Cancel, "Отмена (Альтернатива клавиша: <Ctrl + Z>)"},
      {f.EnRus, "Раскладка (Альтернатива клавиша: <Ctrl + S>)"},
      {f.Speak, "Кнопка отправки текста (Альтернативная клавиша: <ENTER>)"},
      {f.SB1, "Индикатор"},
  };
  for (const HintCase& c : hints) {
    EXPECT_EQ(U(c.control.Hint()), c.hint);
    EXPECT_TRUE(c.control.ShowHint());
  }

  EXPECT_EQ(f.SB1.Cursor(), forms::crHelp);
  EXPECT_EQ(f.SB1.Align(), forms::alBottom);
  EXPECT_EQ(f.SB1.Width(), 587);
  EXPECT_EQ(f.SB1.Height(), 19);
  // This has to stop the test on failure, because the panels are then read by index up to 2.
  ASSERT_EQ(f.SB1.PanelCount(), 3);
  EXPECT_EQ(f.SB1.Panel(0).Width(), 130);
  EXPECT_EQ(f.SB1.Panel(1).Width(), 322);
  EXPECT_EQ(Panel(2), "Режим Cpu\\User");

  EXPECT_EQ(U(f.Talk.Caption()), "<ENTER> (Для кнопки сказать)");
  EXPECT_TRUE(f.Talk.Default());
  EXPECT_EQ(f.DefaultButton(), &f.Talk);
  // Talk is still enabled straight after the start. Once the timers have run with an empty input
  // line it is off, as EnterWithAnEmptyInputDoesNothing checks after settling.
  EXPECT_TRUE(f.Talk.Enabled());
}

TEST_F(MainWindowTest, HiddenComponentsDesign) {
  ASSERT_EQ(StartProgram(), 0);
  TForm1& f = form1();
  for (const forms::RichEdit* list : {&f.RE2, &f.Log, &f.LoadtxtCpuCpu}) {
    EXPECT_FALSE(list->Visible());
    EXPECT_FALSE(list->WordWrap());
  }
  EXPECT_FALSE(f.Cenzura.Visible());
  EXPECT_FALSE(f.Filter_nr.Visible());
  EXPECT_FALSE(f.SpeedWord.Visible());
  EXPECT_FALSE(f.ConfigFile.Visible());
  EXPECT_EQ(f.Cenzura.Lines().Lines(), CenzuraLines());
  EXPECT_EQ(f.Filter_nr.Lines().Lines(), FilterNrLines());
  // The empty entry at index 0 is one of the 100, so code that matches against this list meets an
  // empty pattern first.
  EXPECT_EQ(f.Cenzura.Lines().Count(), 100);
  EXPECT_EQ(f.Cenzura.Lines().Strings(0), "");
  EXPECT_EQ(f.SpeedWord.Items().Count(), 0);

  // The button sounds run against the player numbers: MP2 plays Button3.wav and MP4 plays
  // Button1.wav. A test that counts starts by file name has to go through this table to know which
  // player it watched.
  const forms::MediaPlayer* players[] = {&f.MP1, &f.MP2, &f.MP3, &f.MP4, &f.MP5, &f.MP6};
  const char* files[] = {"Sound\\KeyBoard.wav", "Sound\\Button3.wav",  "Sound\\Button2.wav",
                         "Sound\\Button1.wav",  "Sound\\CpuSound.wav", "Sound\\Close.wav"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(players[i]->FileName(), files[i]);
    EXPECT_TRUE(players[i]->AutoOpen());
    EXPECT_TRUE(players[i]->IsOpen());
  }

  const forms::ColorDialog* colors[] = {&f.ColorDialog1, &f.ColorDialog2, &f.ColorDialog3};
  for (const auto* dialog : colors) EXPECT_EQ(dialog->Color(), forms::clBlack);
  for (const forms::FontDialog* dialog : {&f.FontDialog1, &f.FontDialog2}) {
    EXPECT_EQ(dialog->Font().name, "MS Sans Serif");
    EXPECT_EQ(dialog->Font().size, 8);
    EXPECT_TRUE(dialog->Font().style.Empty());
    // Masking leaves the other option bits free to change. With fdEffects off, the font dialogs
    // offer no colour, which comes from the colour dialogs instead.
    EXPECT_EQ(dialog->Options() & forms::fdEffects, 0u);
  }
  EXPECT_EQ(f.FontDialog3.Options() & forms::fdEffects, 0u);
  // The limit flag with equal bounds pins the size at 8, which fits the settings file: it has rows
  // for the third font's face and style but none for its size.
  EXPECT_NE(f.FontDialog3.Options() & forms::fdLimitSize, 0u);
  EXPECT_EQ(f.FontDialog3.MinFontSize(), 8);
  EXPECT_EQ(f.FontDialog3.MaxFontSize(), 8);
}

TEST_F(MainWindowTest, MenuTree) {
  ASSERT_EQ(StartProgram(), 0);
  TForm1& f = form1();
  struct Case {
    const forms::MenuItem& item;
    const char* caption;
    const forms::MenuItem* parent;  // null: the menu bar
    ShortCut shortcut;
    bool checked;
    bool has_handler;
  };
  // The rows must stand in depth-first menu order, since the check below pairs them with the
  // walked items by position. N23 and N3 are captioned "-" and so look like separators, but they
  // carry the F5 and Ctrl+Z shortcuts and a handler. N8 and N14 are separators with neither, so
  // the caption alone doesn't tell whether an item can be removed.
  const Case cases[] = {
      {f.N1, "&Система", nullptr, {}, false, false},
      {f.N2, "&Новый диалог", &f.N1, {}, false, true},
      {f.N23, "-", &f.N1, ShortCut(forms::VK_F5), false, true},
      {f.N17, "&Подробнее о базе:", &f.N1, {}, false, false},
      {f.N18, "&Входящие выражения:", &f.N17, {}, false, false},
      {f.N19, "&Исходящие выражения:", &f.N17, {}, false, false},
      {f.N20, "&Итого:", &f.N17, {}, false, false},
      {f.N3, "-", &f.N1, ShortCut::Ctrl('Z'), false, true},
      {f.N4, "В&ыход", &f.N1, {}, false, true},
      {f.N5, "&Настройки", nullptr, {}, false, false},
      {f.N6, "&Цвет основного фона ", &f.N5, {}, false, true},
      {f.N21, "Ц&вет фона поля вывода реплик", &f.N5, {}, false, true},
      {f.N16, "Цв&ет фона поля ввода реплик", &f.N5, {}, false, true},
      {f.N9, "Цве&т шрифтов кнопок на панели", &f.N5, {}, false, true},
      {f.N7, "Цвет &реплик", &f.N5, {}, false, false},
      {f.User1, "&User", &f.N7, {}, false, true},
      {f.Cpu1, "&Cpu", &f.N7, {}, false, true},
      {f.Mystring2, "&My string", &f.N7, {}, false, true},
      {f.N10, "&Параметры шрифта", &f.N5, {}, false, false},
      {f.User2, "&User", &f.N10, {}, false, true},
      {f.Cpu2, "&Cpu", &f.N10, {}, false, true},
      {f.Mystring1, "&My string", &f.N10, {}, false, true},
      {f.N8, "-", &f.N5, {}, false, false},
      {f.N13, "Вернуть первоначальные настройки", &f.N5, {}, true, true},
      {f.N25, "Сервис", nullptr, {}, false, false},
      {f.N22, "&Вызвать виртуальную клавиатуру", &f.N25, {}, false, true},
      {f.N15, "Разрешить программе повторяться", &f.N25, {}, true, true},
      {f.N24, "Speed Word", &f.N25, {}, false, true},
      {f.N40, "&Full Screen", &f.N25, {}, false, true},
      {f.N14, "-", &f.N25, {}, false, false},
      {f.N37, "&Режим", &f.N25, {}, false, false},
      {f.CpuUser1, "&Cpu\\User", &f.N37, {}, true, true},
      {f.Cpu31, "C&pu\\Cpu", &f.N37, {}, false, true},
      {f.N38, "Ре&дактор", &f.N25, {}, false, true},
      {f.N11, "С&правка", nullptr, {}, false, false},
      {f.N12, "&О программе...", &f.N11, {}, false, true},
  };
  // Every item in the menu's own order, depth first.
  std::vector<const forms::MenuItem*> in_order;
  // A lambda cannot name itself while its type is still being deduced, so the walk is stored in a
  // std::function and captured by reference. It records an item before its children, giving N1,
  // N2, N23, N17, N18 and so on.
  std::function<void(const std::vector<forms::MenuItem*>&)> walk = [&](const auto& items) {
    for (const forms::MenuItem* item : items) {
      in_order.push_back(item);
      walk(item->Items());
    }
  };
  walk(f.MainMenu1.Items());
  // An item added to the menu but not to the table stops the test here, before the loop could
  // index past the shorter of the two.
  ASSERT_EQ(in_order.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.caption);
    // Comparing addresses proves that the form's own member sits at this place in the menu, and
    // not another item with the same caption.
    EXPECT_EQ(in_order[i], &c.item);
    EXPECT_EQ(U(c.item.Caption()), c.caption);
    EXPECT_EQ(c.item.Parent(), c.parent);
    EXPECT_EQ(c.item.ShortCut(), c.shortcut);
    EXPECT_EQ(c.item.Checked(), c.checked);
    EXPECT_EQ(static_cast<bool>(c.item.OnClick), c.has_handler);
    EXPECT_TRUE(c.item.Enabled());
  }
}

TEST_F(MainWindowTest, TimerTable) {
  ASSERT_EQ(StartProgram(), 0);
  TForm1& f = form1();
  struct Case {
    const forms::Timer& timer;
    int interval;
    bool on;
  };
  const Case cases[] = {{f.T1, 1, true},     {f.T2, 1000, true}, {f.T3, 1, true},  {f.T4, 1, false},
                        {f.T5, 1, true},     {f.T6, 1, false},   {f.T7, 1, true},  {f.T8, 1000, true},
                        {f.T9, 1000, false}, {f.T10, 1, true},   {f.T11, 1, true}, {f.T12, 1, true}};
  int n = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE("T" + std::to_string(n++));
    EXPECT_EQ(c.timer.Interval(), c.interval);
    EXPECT_EQ(c.timer.Enabled(), c.on);
    // The Enabled property and the timer actually running in the backend are separate facts.
    // Checking both catches a timer that is marked as on but was never started.
    EXPECT_EQ(backend.TimerRunning(c.timer), c.on);
    // The disabled timers T4, T6 and T9 must have handlers too, because later code merely switches
    // them on.
    EXPECT_TRUE(static_cast<bool>(c.timer.OnTimer));
  }
}

// --- Creation from the settings file ------------------------------------------------------------------

// A settings file whose rows 7 to 28 each hold a value of their own.
std::vector<std::string> DistinctSettings() {
  // Rows without a value of interest hold filler text. All 33 are present, so a creation that
  // stops early does so because of what a test changed and not because this list is short.
  std::vector<std::string> rows(33, "free");
  rows[2] = "Sound effect=No";
  const char* values[][2] = {
      {"7", "Colour main background=101"},
      {"8", "Colour background fields output Strings=102"},
      {"9", "Colour background fields input Strings=103"},
      {"12", "Colour fonts push buttons on panels \"To speak\"=112"},
      {"13", "Colour fonts push buttons on panels \"Cansel\"=113"},
      {"14", "Colour fonts push buttons on panels \"En/Rus\"=114"},
      {"15", "Colour Strings \"User\"=115"},
      {"16", "Colour Strings \"Cpu\"=116"},
      {"17", "Colour Strings \"My String\"=117"},
      {"19", "Font 1=Arial"},
      {"20", "Style 1=[fsBold]"},
      {"21", "Size 1=12"},
      {"23", "Font 2=Courier New"},
      {"24", "Style 2=[fsItalic]"},
      {"25", "Size 2=14"},
      {"27", "Font 3=Tahoma"},
      {"28", "Style 3=[fsBold,fsItalic]"},
  };
  // The table uses the one-based row numbers of the settings file, so row "7" goes to rows[6].
  for (const auto& v : values) rows[std::stoi(v[0]) - 1] = v[1];
  return rows;
}

// How far the creation got: the number of the settings rows 7, 8, 9, 12..17, 19..21, 23..25, 27, 28 that
// were applied, and whether the message hook was installed.
struct Applied {
  int rows = 0;
  bool hook = false;
};

Applied AppliedFromDistinct(const TForm1& f, const forms::Application& app) {
  // A value equal to the one in DistinctSettings proves its row was applied, because none of them
  // equals a design value. The order is the order of application: indexes 0 to 2 are rows 7 to 9,
  // 3 to 8 are rows 12 to 17, 9 to 11 are rows 19 to 21, 12 to 14 are rows 23 to 25, and 15 and 16
  // are rows 27 and 28.
  const bool applied[] = {
      f.Color() == 101,
      f.RE1.Color() == 102,
      f.Input.Color() == 103,
      f.Speak.Font().color == 112,
      f.Cancel.Font().color == 113,
      f.EnRus.Font().color == 114,
      f.ColorDialog2.Color() == 115,
      f.ColorDialog3.Color() == 116,
      f.Input.Font().color == 117,
      f.FontDialog1.Font().name == "Arial",
      f.FontDialog1.Font().style == forms::FontStyles{forms::fsBold},
      f.FontDialog1.Font().size == 12,
      f.FontDialog2.Font().name == "Courier New",
      f.FontDialog2.Font().style == forms::FontStyles{forms::fsItalic},
      f.FontDialog2.Font().size == 14,
      f.FontDialog3.Font().name == "Tahoma",
      f.FontDialog3.Font().style == forms::FontStyles{forms::fsBold, forms::fsItalic},
  };
  Applied result;
  // The rows are applied in order: count the leading run and check nothing later slipped through.
  while (result.rows < static_cast<int>(std::size(applied)) && applied[result.rows]) ++result.rows;
  // The number printed is the index in the array above and not the settings row: row 12 is
  // reported as 3.
  for (std::size_t i = result.rows; i < std::size(applied); ++i) EXPECT_FALSE(applied[i]) << "row " << i;
  // The hook is installed after the last row has been applied, so an empty OnMessage shows that
  // creation broke off on the way.
  result.hook = static_cast<bool>(app.OnMessage);
  return result;
}

TEST_F(MainWindowTest, CreationAppliesEverySettingsRowAndInstallsTheHook) {
  SetConfig(DistinctSettings());
  ASSERT_EQ(StartProgram(), 0);
  EXPECT_TRUE(ErrorBoxes().empty());
  const Applied applied = AppliedFromDistinct(form1(), *app);
  EXPECT_EQ(applied.rows, 17);
  EXPECT_TRUE(applied.hook);
  EXPECT_TRUE(form1().Settings().ConfigLoaded());
  // The input line keeps its design face and style: rows 27 and 28 only preset the dialog.
  EXPECT_EQ(form1().Input.Font().name, "MS Sans Serif");
  EXPECT_TRUE(form1().Input.Font().style.Empty());
  EXPECT_EQ(form1().Input.Font().size, 8);
}

struct FailureCase {
  const char* name;
  int cut_rows;         // the settings file holds this many lines (-1: all 33)
  int bad_row;          // a row holding a bad integer (0: none)
  const char* message;  // the one error box expected
  int rows_applied;
};

class CreationFailureTest : public MainWindowTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(CreationFailureTest, StopsAtTheFailingRowAndTheWindowOpensAllTheSame) {
  const FailureCase& c = GetParam();
  std::vector<std::string> rows = DistinctSettings();
  // The blank after 12 is part of the value and makes the conversion fail. The name before the
  // equals sign matches no real row, yet the error concerns the value, which shows that rows are
  // found by position and not by name.
  if (c.bad_row != 0) rows[c.bad_row - 1] = "Colour=12 ";
  // The cut comes after the bad row is written, since writing to a row that was already cut off
  // would index past the end. Zero is a real length here, the empty file, which is why "no cut" is
  // -1.
  if (c.cut_rows >= 0) rows.resize(c.cut_rows);
  SetConfig(rows);
  ASSERT_EQ(StartProgram(), 0);
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{c.message});
  const Applied applied = AppliedFromDistinct(form1(), *app);
  EXPECT_EQ(applied.rows, c.rows_applied);
  EXPECT_FALSE(applied.hook);
  // The start goes on: the other windows are built and the main window is shown.
  EXPECT_TRUE(form1().Visible());
  EXPECT_NE(form1().Form4, nullptr);
  // Left undone: the design values.
  if (c.rows_applied == 0) {
    EXPECT_EQ(form1().Color(), 12632256);
    EXPECT_EQ(form1().RE1.Color(), 12632256);
  }
}

// The index in a bounds message is zero-based: six lines fill indexes 0 to 5, so reading row 7
// fails at 6. Twenty lines allow rows 7 to 9, 12 to 17, 19 and 20, which makes 3 + 6 + 2 = 11
// applied. A bad row 25 leaves the 14 rows before it in force. The empty file is different: it
// fails on converting an empty text and not on an index.
INSTANTIATE_TEST_SUITE_P(
    Settings, CreationFailureTest,
    ::testing::Values(FailureCase{"Empty", 0, 0, "'' is not a valid integer value.", 0},
                      FailureCase{"SixLines", 6, 0, "List index out of bounds (6)", 0},
                      FailureCase{"TwentyLines", 20, 0, "List index out of bounds (20)", 11},
                      FailureCase{"TwentySevenLines", 27, 0, "List index out of bounds (27)", 16},
                      FailureCase{"BadRow12", -1, 12, "'12 ' is not a valid integer value.", 3},
                      FailureCase{"BadRow7", -1, 7, "'12 ' is not a valid integer value.", 0},
                      FailureCase{"BadRow25", -1, 25, "'12 ' is not a valid integer value.", 14}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, MissingSettingsFileShowsOneErrorBoxBeforeTheWindowIsShown) {
  WriteNoConfig();
  // It starts as true so that the test also fails if the queued action never runs.
  bool shown_when_box_opened = true;
  // The action is queued before the start because the box opens during creation, while
  // StartProgram is still running.
  backend.QueueErrorBoxAction([&] { shown_when_box_opened = form1().Visible(); });
  ASSERT_EQ(StartProgram(), 0);
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{"Cannot open file Config.ini."});
  EXPECT_FALSE(shown_when_box_opened);
  EXPECT_TRUE(form1().Visible());
  EXPECT_FALSE(form1().Settings().ConfigLoaded());
  EXPECT_FALSE(static_cast<bool>(app->OnMessage));
  // Design colours and fonts.
  EXPECT_EQ(form1().Color(), 12632256);
  EXPECT_EQ(form1().Input.Color(), 12632256);
  EXPECT_EQ(form1().ColorDialog2.Color(), forms::clBlack);
  EXPECT_EQ(form1().FontDialog1.Font().name, "MS Sans Serif");
  // No second box as the loop starts.
  Advance(1500);
  EXPECT_EQ(ErrorBoxes().size(), 1u) << ErrorBoxes().back();
}

struct StyleCase {
  const char* text;
  forms::FontStyles style;
};

class StyleRowTest : public MainWindowTest, public ::testing::WithParamInterface<StyleCase> {};

// Rows 20 and 24 are indexes 19 and 23. A text that names no known style gives an empty style and
// no error box, unlike a bad integer, which ends creation.
TEST_P(StyleRowTest, StyleRowsCompareUpperCased) {
  std::vector<std::string> rows = DistinctSettings();
  rows[19] = std::string("Style 1=") + GetParam().text;
  rows[23] = std::string("Style 2=") + GetParam().text;
  SetConfig(rows);
  ASSERT_EQ(StartProgram(), 0);
  EXPECT_TRUE(ErrorBoxes().empty());
  EXPECT_EQ(form1().FontDialog1.Font().style, GetParam().style);
  EXPECT_EQ(form1().FontDialog2.Font().style, GetParam().style);
}

// The text is compared as a whole after upper-casing, not split at the comma. "[fsbold]" therefore
// matches, while "[fsBold, fsItalic]" with a blank after the comma gives no style at all, not even
// bold.
INSTANTIATE_TEST_SUITE_P(Styles, StyleRowTest,
                         ::testing::Values(StyleCase{"[]", {}}, StyleCase{"[fsBold]", {forms::fsBold}},
                                           StyleCase{"[fsbold]", {forms::fsBold}},
                                           StyleCase{"[FSITALIC]", {forms::fsItalic}},
                                           StyleCase{"[fsBold,fsItalic]", {forms::fsBold, forms::fsItalic}},
                                           StyleCase{"[fsUnderLine]", {}},
                                           StyleCase{"[fsBold, fsItalic]", {}}, StyleCase{"bold", {}},
                                           StyleCase{"", {}}));

TEST_F(MainWindowTest, FacesFromTheSettings) {
  std::vector<std::string> rows = DistinctSettings();
  rows[18] = "Font 1=";                         // empty: the face stays
  // A Windows font face name has room for 32 characters including the terminator, which leaves 31
  // of the 40.
  rows[22] = "Font 2=" + std::string(40, 'F');  // cut to 31 characters
  rows[26] = "Font 3= Times New Roman";         // blanks belong to the value
  SetConfig(rows);
  ASSERT_EQ(StartProgram(), 0);
  EXPECT_EQ(form1().FontDialog1.Font().name, "MS Sans Serif");
  EXPECT_EQ(form1().FontDialog2.Font().name, std::string(31, 'F'));
  EXPECT_EQ(form1().FontDialog3.Font().name, " Times New Roman");
}

// --- Line styles and log lines ----------------------------------------------------------------------------

TEST_F(MainWindowTest, LineStylesSetTheViewAttributesBeforeEachLine) {
  SetConfig(DistinctSettings());
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  f.AddUserViewLine(W("моя строка"));
  f.AddProgramViewLine(W("его строка"));
  const int n = f.RE1.Lines().Count();
  ASSERT_GE(n, 2);
  // The two added lines are the last two, so n - 2 is the user's and n - 1 the program's. The
  // user's style comes from row 15 and rows 19 to 21, the program's from row 16 and rows 23 to 25.
  // Since those values all differ, swapped dialogs would show up here.
  const forms::TextAttributes user = f.RE1.LineAttributes(n - 2);
  EXPECT_EQ(user.color, 115);
  EXPECT_EQ(user.name, "Arial");
  EXPECT_EQ(user.size, 12);
  EXPECT_EQ(user.style, forms::FontStyles{forms::fsBold});
  const forms::TextAttributes cpu = f.RE1.LineAttributes(n - 1);
  EXPECT_EQ(cpu.color, 116);
  EXPECT_EQ(cpu.name, "Courier New");
  EXPECT_EQ(cpu.size, 14);
  EXPECT_EQ(cpu.style, forms::FontStyles{forms::fsItalic});
  EXPECT_EQ(ViewLines().back(), "его строка");
}

TEST_F(MainWindowTest, LogLineFormats) {
  ASSERT_EQ(StartProgram(), 0);
  // The clock is read when a log line is built, so setting it after the start is early enough. The
  // hour is written as the clock gives it, without a leading zero.
  clock.time = "9:05:07";
  EXPECT_EQ(U(form1().UserLogLine(W("Привет."))), "[9:05:07] USER:     Привет.");
  EXPECT_EQ(U(form1().ProgramLogLine(W("Здравствуй!"))), "[9:05:07] CPU:     Здравствуй!");
}

// --- The dialogue through the window ----------------------------------------------------------------------

TEST_F(MainWindowTest, EnterWithAnEmptyInputDoesNothing) {
  ASSERT_EQ(StartAndSettle(), 0);
  // Both lists are compared with their state after settling and not with empty lists, so lines
  // written during the start do not matter.
  const auto view = ViewLines();
  const auto log = LogLines();
  EXPECT_FALSE(form1().Talk.Enabled());
  PressEnter();
  // Typed and deleted again: still nothing.
  Type("a");
  // One millisecond lets the timers with an interval of 1 tick, and they bring the enabled state
  // in line with the text just typed.
  Advance(1);
  PressKey(forms::VK_BACK);
  Advance(1);
  PressEnter();
  // Click runs the handler even on a disabled button, so this line tests that the handler itself
  // refuses an empty input.
  form1().Speak.Click();
  EXPECT_EQ(ViewLines(), view);
  EXPECT_EQ(LogLines(), log);
  EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_F(MainWindowTest, EnterAnswersTheTypedPhraseInTheProgramLineStyle) {
  SetConfig(DistinctSettings());
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  Type("привет");
  EXPECT_EQ(InputText(), "привет");
  // The pump enables the default button once the line holds text.
  Advance(1);
  ASSERT_TRUE(f.Talk.Enabled());
  // The arguments are the range and the number to return. The draws are scripted in the order the
  // engine makes them and must be in place before Enter, because the whole answer is produced
  // inside that key press.
  random.Expect(1, 6, 6);  // no long-phrase reply
  random.Expect(1, 2, 1);  // the first reply of the entry
  random.Expect(1, 3, 3);  // no delayed remark
  PressEnter();
  ASSERT_GE(ViewLines().size(), 2u);
  const auto view = ViewLines();
  // The typed "привет" reaches the view and the log with a capital letter and a full stop added.
  EXPECT_EQ(view[view.size() - 2], "Привет.");
  EXPECT_EQ(view.back(), "Привет!");
  const int n = f.RE1.Lines().Count();
  EXPECT_EQ(f.RE1.LineAttributes(n - 2).color, 115);
  EXPECT_EQ(f.RE1.LineAttributes(n - 1).color, 116);
  EXPECT_EQ(f.RE1.LineAttributes(n - 1).name, "Courier New");
  const auto log = LogLines();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "[12:34:56] USER:     Привет.");
  EXPECT_EQ(log.back(), "[12:34:56] CPU:     Привет!");
  EXPECT_EQ(InputText(), "");
  EXPECT_EQ(f.Engine().LastReply(), W("Привет!"));
  EXPECT_EQ(forms::Screen().Cursor(), forms::crDefault);
  EXPECT_EQ(backend.SoundStarts("Sound\\Button3.wav"), 1);
  EXPECT_EQ(backend.SoundStarts("Sound\\CpuSound.wav"), 1);
  // One typed character is enough for Enter.
  const std::size_t lines = ViewLines().size();
  Type("ж");
  Advance(1);
  PressEnter();
  // One exchange adds two lines, the user's phrase and the reply.
  EXPECT_EQ(ViewLines().size(), lines + 2);
  EXPECT_EQ(InputText(), "");
}

TEST_F(MainWindowTest, SpeakClickRunsTheEngineEvenWhileSpeakIsDisabled) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  f.Input.SetText(W("погода"));
  // No time is advanced between this and the click, so no timer can switch the button on again
  // because the line holds text.
  f.Speak.SetEnabled(false);
  f.Speak.Click();
  EXPECT_EQ(ViewLines().back(), "Солнечно.");
}

TEST_F(MainWindowTest, ReplyWiderThanTheViewStaysOneLine) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  const std::string wide(400, 'w');
  f.AddProgramViewLine(wide);
  // With word wrap off, a reply must take up exactly one line, because PreviousPhrase counts lines
  // of the view. A wrapped reply would make it return a fragment.
  EXPECT_EQ(f.RE1.Lines().Strings(f.RE1.Lines().Count() - 1), wide);
  EXPECT_EQ(f.RE1.ScrollBars(), forms::ssBoth);
}

TEST_F(MainWindowTest, PreviousPhraseIsTheViewLineBeforeTheLast) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  // The view is emptied first so that the counts below begin at zero. With fewer than two lines
  // there is no line before the last, and the answer is an empty text and not an error.
  f.RE1.Lines().Clear();
  EXPECT_EQ(f.PreviousPhrase(), "");
  f.RE1.Lines().Add("one");
  EXPECT_EQ(f.PreviousPhrase(), "");
  f.RE1.Lines().Add("two");
  EXPECT_EQ(f.PreviousPhrase(), "one");
  f.RE1.Lines().Add("three");
  EXPECT_EQ(f.PreviousPhrase(), "two");
}

TEST_F(MainWindowTest, ModeFollowsTheCheckMarks) {
  ASSERT_EQ(StartProgram(), 0);
  TForm1& f = form1();
  EXPECT_EQ(f.Mode(), DialogueMode::kCpuUser);
  // Setting the marks runs no menu command, so the changed result shows that the mode is read from
  // the marks at the time of the call. Both marks are moved to keep exactly one of them set.
  f.CpuUser1.SetChecked(false);
  f.Cpu31.SetChecked(true);
  EXPECT_EQ(f.Mode(), DialogueMode::kCpuCpu);
}

TEST_F(MainWindowTest, ExchangeFileHoldsTheReplyAloneAtTheDialogsPath) {
  ASSERT_EQ(StartProgram(), 0);
  TForm1& f = form1();
  WritePlain("Exchange.txt", {"первая", "вторая"});
  f.LoadtxtCpuCpu.Lines().LoadFromFile("Exchange.txt");
  EXPECT_EQ(U(f.ExchangePhrase()), "первая");
  // The path for writing is taken from the dialog's field at the moment of the call. Changing the
  // field also runs its change handler, which clears the check mark of N13.
  f.Form2->Edit1.SetText((dir_ / "Exchange.txt").string());
  f.WriteExchangeFile(W("Ответ."));
  // The file held two lines before, so a single line proves that it was replaced and not appended
  // to. The hidden list is brought to the same content.
  EXPECT_EQ(FileLines("Exchange.txt"), std::vector<std::string>{"Ответ."});
  EXPECT_EQ(Utf8(f.LoadtxtCpuCpu.Lines()), std::vector<std::string>{"Ответ."});
}

TEST_F(MainWindowTest, ExchangeFileThatCannotBeWrittenFails) {
  ASSERT_EQ(StartProgram(), 0);
  TForm1& f = form1();
  // The start path names a drive, which names no file here.
  EXPECT_EQ(f.Form2->Edit1.Text(), "D:\\Txt.Dat");
  // The failure leaves the method as an exception, so a caller must expect the rest of its own
  // work to be skipped.
  EXPECT_THROW(f.WriteExchangeFile("x"), forms::EFCreateError);
}

TEST_F(MainWindowTest, EngineEffectsReachTheirComponents) {
  ASSERT_EQ(StartProgram(), 0);
  TForm1& f = form1();
  f.SetT4Enabled(true);
  EXPECT_TRUE(f.T4.Enabled());
  f.SetT4Enabled(false);
  EXPECT_FALSE(f.T4.Enabled());
  f.SetT9Enabled(true);
  f.RemarkDelayCount = 500;
  // Enabling a timer that is already on must not restart the wait, so the count of 500 survives.
  // Switching it off is what resets the count to 0.
  f.SetT9Enabled(true);
  EXPECT_EQ(f.RemarkDelayCount, 500) << "arming an armed remark keeps its count";
  f.SetT9Enabled(false);
  EXPECT_FALSE(f.T9.Enabled());
  EXPECT_EQ(f.RemarkDelayCount, 0);
  f.IdleSeconds = 42;
  f.ResetIdleSeconds();
  EXPECT_EQ(f.IdleSeconds, 0);
  f.SetBusyPointer();
  EXPECT_EQ(backend.ScreenCursor(), forms::crHourGlass);
  f.SetNormalPointer();
  EXPECT_EQ(backend.ScreenCursor(), forms::crDefault);
  f.Input.SetText("abc");
  f.EmptyInput();
  EXPECT_EQ(f.InputText(), "");
}

TEST_F(MainWindowTest, PointerIsNormalAgainWhenAFailedLoadEndsTheRun) {
  ASSERT_EQ(StartAndSettle(), 0);
  // The order matters because a removed file stays removed. In the second round both are missing
  // and the box names Words.Dat, so that one is opened first. With the list reversed, the second
  // round would report Words.Dat again and fail.
  for (const char* missing : {"Base\\W2.Dat", "Base\\Words.Dat"}) {
    SCOPED_TRACE(missing);
    RemoveFile(missing);
    Type("абракадабра");
    Advance(1);
    PressEnter();
    ASSERT_FALSE(ErrorBoxes().empty());
    EXPECT_EQ(ErrorBoxes().back(), std::string("Cannot open file ") + missing + ".");
    EXPECT_EQ(backend.ScreenCursor(), forms::crDefault);
    EXPECT_EQ(InputText(), "абракадабра") << "the run ended before its output";
    // The failed run left the phrase in the line, and the next round's typing would otherwise be
    // added to it.
    form1().Input.SetText("");
  }
}

// --- The auxiliary-window pattern ---------------------------------------------------------------------

enum class Aux { kEditor, kAbout, kKeyboard };

// The test parameters are created before any program has started, when no form exists yet. They
// therefore carry an enumerator, which is turned into a form here, after the start.
forms::Form& AuxWindow(TForm1& f, Aux which) {
  switch (which) {
    case Aux::kEditor:
      return *f.Form2;
    case Aux::kAbout:
      return *f.Form3;
    case Aux::kKeyboard:
      return *f.Form4;
  }
  // This gives the function a result for a value outside the enumerators, which the switch does
  // not handle.
  return *f.Form2;
}

struct AuxCase {
  const char* name;
  Aux window;
  bool cpu_cpu;
};

class AuxiliaryWindowTest : public MainWindowTest, public ::testing::WithParamInterface<AuxCase> {
 protected:
  // It must be called after the start, since it changes the running form, and before an auxiliary
  // window opens, since closing one is expected to leave T1 running in Cpu\User mode alone.
  void SetMode(bool cpu_cpu) {
    // The mode's check marks and pump state as the mode switch leaves them.
    form1().CpuUser1.SetChecked(!cpu_cpu);
    form1().Cpu31.SetChecked(cpu_cpu);
    form1().T1.SetEnabled(!cpu_cpu);
  }
};

TEST_P(AuxiliaryWindowTest, OpeningDisablesTheMainWindowAndStopsThePump) {
  ASSERT_EQ(StartAndSettle(), 0);
  SetMode(GetParam().cpu_cpu);
  forms::Form& aux = AuxWindow(form1(), GetParam().window);
  form1().OpenAuxiliaryWindow(aux);
  // In Cpu\Cpu mode T1 was already off, so this proves something in the Cpu\User cases. The other
  // mode matters when the window closes.
  EXPECT_FALSE(form1().T1.Enabled());
  EXPECT_FALSE(form1().Enabled());
  EXPECT_TRUE(aux.Visible());
  EXPECT_TRUE(aux.Enabled());
  EXPECT_TRUE(aux.Active());
  // The other timers go on.
  EXPECT_TRUE(form1().T2.Enabled());
}

TEST_P(AuxiliaryWindowTest, ShortcutsOfTheMainWindowDoNothingWhileItIsOpen) {
  ASSERT_EQ(StartAndSettle(), 0);
  SetMode(GetParam().cpu_cpu);
  TForm1& f = form1();
  int f5 = 0;
  int ctrl_z = 0;
  // Counting handlers replace the real commands, so a key press has no effect beyond its counter.
  // They refer to local variables and must not be called after the test ends.
  f.N23.OnClick = [&] { ++f5; };
  f.N3.OnClick = [&] { ++ctrl_z; };
  // The pump keeps both items' enabled state; here they stay enabled, so only the window's state counts.
  f.T1.SetEnabled(false);
  f.N23.SetEnabled(true);
  f.N3.SetEnabled(true);
  // With the window open as its only input: both act.
  PressKey(forms::VK_F5);
  PressKey('Z', forms::ssCtrl);
  // Without this check the unchanged counters at the end would prove nothing, as the keys might
  // never have reached the items.
  ASSERT_EQ(f5, 1);
  ASSERT_EQ(ctrl_z, 1);
  f.OpenAuxiliaryWindow(AuxWindow(f, GetParam().window));
  PressKey(forms::VK_F5);
  PressKey('Z', forms::ssCtrl);
  // Even when the main window is made the active one again, it is disabled.
  app->ActivateForm(f);
  PressKey(forms::VK_F5);
  PressKey('Z', forms::ssCtrl);
  EXPECT_FALSE(Choose(f.N2));
  EXPECT_EQ(f5, 1);
  EXPECT_EQ(ctrl_z, 1);
}

TEST_P(AuxiliaryWindowTest, ClosedByTheWindowSystemRestoresTheMainWindow) {
  ASSERT_EQ(StartAndSettle(), 0);
  SetMode(GetParam().cpu_cpu);
  TForm1& f = form1();
  forms::Form& aux = AuxWindow(f, GetParam().window);
  f.OpenAuxiliaryWindow(aux);
  EXPECT_TRUE(CloseByWindowSystem(aux));
  EXPECT_FALSE(aux.Visible());
  EXPECT_TRUE(f.Enabled());
  EXPECT_TRUE(f.Active());
  // Opening stopped T1 in both modes, but closing may start it again in Cpu\User mode alone.
  // Starting it regardless would leave the pump running in Cpu\Cpu mode.
  EXPECT_EQ(f.T1.Enabled(), !GetParam().cpu_cpu);
  EXPECT_FALSE(app->Terminated());
  // The main window takes its shortcuts again.
  int f5 = 0;
  f.N23.OnClick = [&] { ++f5; };
  // The pump may have disabled the item again, so it is enabled here to make the result depend on
  // the window's state alone.
  f.N23.SetEnabled(true);
  PressKey(forms::VK_F5);
  EXPECT_EQ(f5, 1);
}

TEST_P(AuxiliaryWindowTest, ClosingByItsOwnCommandRestoresTheMainWindow) {
  ASSERT_EQ(StartAndSettle(), 0);
  SetMode(GetParam().cpu_cpu);
  TForm1& f = form1();
  forms::Form& aux = AuxWindow(f, GetParam().window);
  f.OpenAuxiliaryWindow(aux);
  // This is the call that both buttons of the editor dialog end with, so it covers the way back
  // without the window system's close request.
  f.CloseAuxiliaryWindow(aux);
  EXPECT_FALSE(aux.Visible());
  EXPECT_TRUE(f.Enabled());
  EXPECT_EQ(f.T1.Enabled(), !GetParam().cpu_cpu);
}

// Three windows in two modes give six cases. The names become part of the test names, so they must
// be unique and contain no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(Windows, AuxiliaryWindowTest,
                         ::testing::Values(AuxCase{"EditorCpuUser", Aux::kEditor, false},
                                           AuxCase{"EditorCpuCpu", Aux::kEditor, true},
                                           AuxCase{"AboutCpuUser", Aux::kAbout, false},
                                           AuxCase{"AboutCpuCpu", Aux::kAbout, true},
                                           AuxCase{"KeyboardCpuUser", Aux::kKeyboard, false},
                                           AuxCase{"KeyboardCpuCpu", Aux::kKeyboard, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace conversation::testing
