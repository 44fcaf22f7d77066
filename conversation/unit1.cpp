// TForm1: the design values of the main window, its creation step, the engine's click handlers, the
// two line styles of the dialogue view, the auxiliary-window pattern and the dialogue engine's window
// interface.
#include "conversation/unit1.h"

#include "conversation/input_guard.h"
#include "conversation/pattern_lists.h"
#include "conversation/unit2.h"
#include "forms/keys.h"
#include "forms/screen.h"
#include "textfiles/exception.h"
#include "textfiles/text.h"

namespace conversation {

using namespace forms::literals;

namespace {

// The design colour of the window, the dialogue view and the input line.
constexpr forms::Color kSilver = 12632256;

// A face from the settings: an empty one leaves the font's face as it is, a long one is cut to the 31
// characters a font name holds.
void ApplyFace(forms::Font& font, const std::string& face) {
  constexpr std::size_t kMaxFaceLength = 31;
  if (face.empty()) return;
  font.name = face.substr(0, kMaxFaceLength);
}

// A style text from the settings, compared upper-cased; any other text leaves the style as it is.
void ApplyStyle(forms::Font& font, const std::string& text) {
  const std::string upper = forms::AnsiUpperCase(text);
  if (upper == forms::AnsiUpperCase("[]")) {
    font.style = {};
  } else if (upper == forms::AnsiUpperCase("[fsItalic]")) {
    font.style = {forms::fsItalic};
  } else if (upper == forms::AnsiUpperCase("[fsBold]")) {
    font.style = {forms::fsBold};
  } else if (upper == forms::AnsiUpperCase("[fsBold,fsItalic]")) {
    font.style = {forms::fsBold, forms::fsItalic};
  }
}

// Sets the view's current text attributes from a line style, in the order colour, face, size, style.
void SetLineStyle(forms::RichEdit& view, forms::Color color, const forms::Font& font) {
  forms::TextAttributes& attributes = view.SelAttributes();
  attributes.color = color;
  attributes.name = font.name;
  attributes.size = font.size;
  attributes.style = font.style;
}

}  // namespace

TForm1::TForm1(forms::Application& app, Services services)
    : Form(app),
      services_(services),
      settings_(ConfigFile.Strings()),
      engine_(*this, RE2.Lines(), services.random) {
  // Window.
  SetCaption("Zorvtalk");
  SetBorderStyle(forms::bsSingle);
  SetBorderIcons(forms::biSystemMenu | forms::biMinimize);
  SetMenu(&MainMenu1);
  SetClientSize(587, 361);
  SetPosition(forms::poScreenCenter);
  SetColor(kSilver);
  SetFont(forms::Font{"MS Sans Serif", 8, {}, forms::clWindowText, forms::DEFAULT_CHARSET});
  SetCursor(forms::crNoDrop);
  SetTag(0);
  OnCreate = [this] { FormCreate(); };

  DesignComponents();
  DesignMenu();
  DesignTimers();
}

TForm1::~TForm1() = default;

void TForm1::DesignComponents() {
  // The input row comes first in the window's tab order, so the input line takes the focus.
  TabControl2.SetTabOrder(0);
  TabControl1.SetTabOrder(1);
  SB1.SetTabOrder(2);

  TabControl1.SetBounds(0, 0, 588, 313);

  RE1.SetBounds(3, 5, 581, 304);
  RE1.SetReadOnly(true);
  RE1.SetAlignment(forms::taCenter);
  RE1.SetScrollBars(forms::ssBoth);
  RE1.SetWordWrap(false);
  RE1.SetHideSelection(false);
  RE1.SetColor(kSilver);
  RE1.SetCursor(forms::crNo);
  RE1.SetHint("Поле для отображения диалога"_cp1251);
  RE1.SetShowHint(true);

  TabControl2.SetBounds(0, 312, 585, 30);
  TabControl2.SetCursor(forms::crNo);

  Input.SetBounds(3, 5, 422, 21);
  Input.SetMaxLength(255);
  Input.SetColor(kSilver);
  Input.SetFont(forms::Font{"MS Sans Serif", 8, {}, forms::clBlack, forms::RUSSIAN_CHARSET});
  Input.SetHint("Поле для ввода фразы пользователя"_cp1251);
  Input.SetShowHint(true);
  Input.SetTabOrder(0);
  Input.OnChange = [this] { InputChange(); };

  Cancel.SetBounds(426, 5, 27, 22);
  Cancel.SetFlat(true);
  Cancel.SetCaption("<");
  Cancel.SetEnabled(false);
  Cancel.SetCursor(forms::crHandPoint);
  Cancel.SetFont(forms::Font{"MS Sans Serif", 8, {}, forms::clBlack, forms::DEFAULT_CHARSET});
  Cancel.SetHint("Отмена (Альтернатива клавиша: <Ctrl + Z>)"_cp1251);
  Cancel.SetShowHint(true);
  Cancel.OnClick = [this] { CancelClick(); };

  EnRus.SetBounds(453, 5, 43, 22);
  EnRus.SetFlat(true);
  EnRus.SetCaption("E/R");
  EnRus.SetEnabled(false);
  EnRus.SetCursor(forms::crHandPoint);
  EnRus.SetFont(forms::Font{"MS Sans Serif", 8, {}, forms::clWindowText, forms::DEFAULT_CHARSET});
  EnRus.SetHint("Раскладка (Альтернатива клавиша: <Ctrl + S>)"_cp1251);
  EnRus.SetShowHint(true);
  EnRus.OnClick = [this] { EnRusClick(); };

  Speak.SetBounds(496, 5, 86, 22);
  Speak.SetFlat(true);
  Speak.SetCaption("Сказать"_cp1251);
  Speak.SetEnabled(false);
  Speak.SetCursor(forms::crHandPoint);
  Speak.SetFont(forms::Font{"MS Sans Serif", 8, {}, forms::clWindowText, forms::DEFAULT_CHARSET});
  Speak.SetHint("Кнопка отправки текста (Альтернативная клавиша: <ENTER>)"_cp1251);
  Speak.SetShowHint(true);
  Speak.OnClick = [this] { SpeakClick(); };

  SB1.SetAlign(forms::alBottom);
  SB1.SetBounds(0, 342, 587, 19);
  SB1.AddPanel(130);
  SB1.AddPanel(322);
  SB1.AddPanel(50).SetText("Режим Cpu\\User"_cp1251);
  SB1.SetCursor(forms::crHelp);
  SB1.SetHint("Индикатор"_cp1251);
  SB1.SetShowHint(true);

  // The default button lies off screen: Enter clicks it while it is visible and enabled.
  Talk.SetBounds(-200, 107, 186, 17);
  Talk.SetCaption("<ENTER> (Для кнопки сказать)"_cp1251);
  Talk.SetDefault(true);
  Talk.SetVisible(true);
  Talk.SetEnabled(true);
  Talk.OnClick = [this] { TalkClick(); };

  // Hidden machinery. The rich-text lists do not wrap, so their lines are the files' lines.
  for (forms::RichEdit* list : {&RE2, &Log, &LoadtxtCpuCpu}) {
    list->SetVisible(false);
    list->SetWordWrap(false);
  }
  Cenzura.SetVisible(false);
  Cenzura.SetWordWrap(false);
  Cenzura.Lines().Assign(CenzuraLines());
  Filter_nr.SetVisible(false);
  Filter_nr.SetWordWrap(false);
  Filter_nr.Lines().Assign(FilterNrLines());
  SpeedWord.SetVisible(false);
  ConfigFile.SetVisible(false);

  // The players open their files as the window is built, MP1 first.
  const char* const sound_files[] = {"Sound\\KeyBoard.wav", "Sound\\Button3.wav",  "Sound\\Button2.wav",
                                     "Sound\\Button1.wav",  "Sound\\CpuSound.wav", "Sound\\Close.wav"};
  forms::MediaPlayer* const players[] = {&MP1, &MP2, &MP3, &MP4, &MP5, &MP6};
  for (int i = 0; i < 6; ++i) {
    players[i]->SetFileName(sound_files[i]);
    players[i]->SetAutoOpen(true);
  }

  // The line-style dialogs offer no effects; the input line's font dialog keeps to 8 points.
  FontDialog1.SetOptions(0);
  FontDialog2.SetOptions(0);
  FontDialog3.SetOptions(forms::fdLimitSize);
  FontDialog3.SetMinFontSize(8);
  FontDialog3.SetMaxFontSize(8);
}

void TForm1::DesignMenu() {
  struct Item {
    forms::MenuItem& item;
    std::string caption;
    std::function<void()> on_click;
  };
  const Item items[] = {
      {N1, "&Система"_cp1251, nullptr},
      {N2, "&Новый диалог"_cp1251, [this] { N2Click(); }},
      {N23, "-"_cp1251, [this] { N23Click(); }},
      {N17, "&Подробнее о базе:"_cp1251, nullptr},
      {N18, "&Входящие выражения:"_cp1251, nullptr},
      {N19, "&Исходящие выражения:"_cp1251, nullptr},
      {N20, "&Итого:"_cp1251, nullptr},
      {N3, "-"_cp1251, [this] { N3Click(); }},
      {N4, "В&ыход"_cp1251, [this] { N4Click(); }},
      {N5, "&Настройки"_cp1251, nullptr},
      {N6, "&Цвет основного фона "_cp1251, [this] { N6Click(); }},
      {N21, "Ц&вет фона поля вывода реплик"_cp1251, [this] { N21Click(); }},
      {N16, "Цв&ет фона поля ввода реплик"_cp1251, [this] { N16Click(); }},
      {N9, "Цве&т шрифтов кнопок на панели"_cp1251, [this] { N9Click(); }},
      {N7, "Цвет &реплик"_cp1251, nullptr},
      {User1, "&User"_cp1251, [this] { User1Click(); }},
      {Cpu1, "&Cpu"_cp1251, [this] { Cpu1Click(); }},
      {Mystring2, "&My string"_cp1251, [this] { Mystring2Click(); }},
      {N10, "&Параметры шрифта"_cp1251, nullptr},
      {User2, "&User"_cp1251, [this] { User2Click(); }},
      {Cpu2, "&Cpu"_cp1251, [this] { Cpu2Click(); }},
      {Mystring1, "&My string"_cp1251, [this] { Mystring1Click(); }},
      {N8, "-"_cp1251, nullptr},
      {N13, "Вернуть первоначальные настройки"_cp1251, [this] { N13Click(); }},
      {N25, "Сервис"_cp1251, nullptr},
      {N22, "&Вызвать виртуальную клавиатуру"_cp1251, [this] { N22Click(); }},
      {N15, "Разрешить программе повторяться"_cp1251, [this] { N15Click(); }},
      {N24, "Speed Word"_cp1251, [this] { N24Click(); }},
      {N40, "&Full Screen"_cp1251, [this] { N40Click(); }},
      {N14, "-"_cp1251, nullptr},
      {N37, "&Режим"_cp1251, nullptr},
      {CpuUser1, "&Cpu\\User"_cp1251, [this] { CpuUser1Click(); }},
      {Cpu31, "C&pu\\Cpu"_cp1251, [this] { Cpu31Click(); }},
      {N38, "Ре&дактор"_cp1251, [this] { N38Click(); }},
      {N11, "С&правка"_cp1251, nullptr},
      {N12, "&О программе..."_cp1251, [this] { N12Click(); }},
  };
  for (const Item& entry : items) {
    entry.item.SetCaption(entry.caption);
    entry.item.OnClick = entry.on_click;
  }
  // The two separator lines carry shortcuts that act although the mouse cannot choose them.
  N23.SetShortCut(forms::ShortCut(forms::VK_F5));
  N3.SetShortCut(forms::ShortCut::Ctrl('Z'));
  N13.SetChecked(true);
  N15.SetChecked(true);
  CpuUser1.SetChecked(true);
}

void TForm1::DesignTimers() {
  struct Design {
    forms::Timer& timer;
    int interval;
    bool on;
    std::function<void()> on_timer;
  };
  const Design timers[] = {
      {T1, 1, true, [this] { T1Timer(); }},     {T2, 1000, true, [this] { T2Timer(); }},
      {T3, 1, true, [this] { T3Timer(); }},     {T4, 1, false, [this] { T4Timer(); }},
      {T5, 1, true, [this] { T5Timer(); }},     {T6, 1, false, [this] { T6Timer(); }},
      {T7, 1, true, [this] { T7Timer(); }},     {T8, 1000, true, [this] { T8Timer(); }},
      {T9, 1000, false, [this] { T9Timer(); }}, {T10, 1, true, [this] { T10Timer(); }},
      {T11, 1, true, [this] { T11Timer(); }},   {T12, 1, true, [this] { T12Timer(); }},
  };
  for (const Design& design : timers) {
    design.timer.SetEnabled(design.on);
    design.timer.SetInterval(design.interval);
    design.timer.OnTimer = design.on_timer;
  }
}

void TForm1::FormCreate() {
  settings_.Load();
  SetColor(settings_.ReadRowInteger(7));
  RE1.SetColor(settings_.ReadRowInteger(8));
  Input.SetColor(settings_.ReadRowInteger(9));
  Speak.SetFontColor(settings_.ReadRowInteger(12));
  Cancel.SetFontColor(settings_.ReadRowInteger(13));
  EnRus.SetFontColor(settings_.ReadRowInteger(14));
  ColorDialog2.SetColor(settings_.ReadRowInteger(15));
  ColorDialog3.SetColor(settings_.ReadRowInteger(16));
  Input.SetFontColor(settings_.ReadRowInteger(17));
  ApplyFace(FontDialog1.MutableFont(), settings_.ReadRow(19));
  ApplyStyle(FontDialog1.MutableFont(), settings_.ReadRow(20));
  FontDialog1.MutableFont().size = settings_.ReadRowInteger(21);
  ApplyFace(FontDialog2.MutableFont(), settings_.ReadRow(23));
  ApplyStyle(FontDialog2.MutableFont(), settings_.ReadRow(24));
  FontDialog2.MutableFont().size = settings_.ReadRowInteger(25);
  ApplyFace(FontDialog3.MutableFont(), settings_.ReadRow(27));
  ApplyStyle(FontDialog3.MutableFont(), settings_.ReadRow(28));
  App().OnMessage = [this](const forms::Message& message, bool& handled) {
    AppMessageHook(message, handled);
  };
}

void TForm1::SpeakClick() {
  // The guard looks at one character per tick, so a phrase can be sent before it has reached a reserved
  // character: sending refuses the line the way the guard does, and nothing of it is answered or learned.
  if (Mode() == DialogueMode::kCpuUser && HoldsReservedCharacter(Input.Text())) {
    RefuseReservedInput();
    return;
  }
  engine_.Speak();
}

void TForm1::TalkClick() { Speak.Click(); }

void TForm1::AddUserViewLine(const std::string& text) {
  SetLineStyle(RE1, ColorDialog2.Color(), FontDialog1.Font());
  RE1.Lines().Add(text);
}

void TForm1::AddProgramViewLine(const std::string& text) {
  SetLineStyle(RE1, ColorDialog3.Color(), FontDialog2.Font());
  RE1.Lines().Add(text);
}

std::string TForm1::UserLogLine(const std::string& text) {
  return "[" + services_.clock.TimeText() + "] " + "USER:     " + text;
}

std::string TForm1::ProgramLogLine(const std::string& text) {
  return "[" + services_.clock.TimeText() + "] " + "CPU:     " + text;
}

void TForm1::OpenAuxiliaryWindow(forms::Form& window) {
  T1.SetEnabled(false);
  SetEnabled(false);
  window.Show();
  window.SetEnabled(true);
}

void TForm1::CloseAuxiliaryWindow(forms::Form& window) {
  if (Mode() == DialogueMode::kCpuUser) T1.SetEnabled(true);
  SetEnabled(true);
  window.Hide();
}

DialogueMode TForm1::Mode() const {
  return CpuUser1.Checked() ? DialogueMode::kCpuUser : DialogueMode::kCpuCpu;
}

std::string TForm1::InputText() const { return Input.Text(); }

std::string TForm1::ExchangePhrase() const { return LoadtxtCpuCpu.Lines().Strings(0); }

std::string TForm1::PreviousPhrase() const { return RE1.Lines().Strings(RE1.Lines().Count() - 2); }

void TForm1::SetBusyPointer() { forms::Screen().SetCursor(forms::crHourGlass); }

void TForm1::SetNormalPointer() { forms::Screen().SetCursor(forms::crDefault); }

void TForm1::PlayMP2() { MP2.Play(); }

void TForm1::PlayMP5() { MP5.Play(); }

void TForm1::AddUserLine(const std::string& text) {
  AddUserViewLine(text);
  Log.Lines().Add(UserLogLine(text));
}

void TForm1::AddProgramLine(const std::string& text) {
  AddProgramViewLine(text);
  Log.Lines().Add(ProgramLogLine(text));
}

void TForm1::SetT4Enabled(bool on) { T4.SetEnabled(on); }

void TForm1::SetT9Enabled(bool on) {
  T9.SetEnabled(on);
  // A stopped delayed remark starts its count afresh when it is armed again.
  if (!on) RemarkDelayCount = 0;
}

void TForm1::WriteExchangeFile(const std::string& reply) {
  forms::LineList::Storage answered = LoadtxtCpuCpu.Lines().Lines();
  LoadtxtCpuCpu.Lines().Clear();
  LoadtxtCpuCpu.Lines().Add(reply);
  try {
    LoadtxtCpuCpu.Lines().SaveToFile(Form2 != nullptr ? Form2->Edit1.Text() : std::string(kStartExchangePath));
  } catch (const forms::Exception&) {
    // Nothing reached the file: the timer reading does not answer the same file again, and a run of
    // failed writes is told once.
    unwritten_exchange_ = std::move(answered);
    if (exchange_write_failure_reported_) return;
    exchange_write_failure_reported_ = true;
    throw;
  }
  unwritten_exchange_.reset();
  exchange_write_failure_reported_ = false;
}

void TForm1::EmptyInput() { Input.SetText(""); }

void TForm1::ResetIdleSeconds() { IdleSeconds = 0; }

}  // namespace conversation
