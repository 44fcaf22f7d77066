// Zorvtalk's main window, TForm1: the dialogue view and the input row, the status bar and the menu, and,
// hidden, the machinery behind them (the scratch line list RE2, the in-memory log, the exchange-file copy,
// the two pattern lists, the completion dictionary, the settings list, six sound players, colour and font
// dialogs and the twelve timers T1 to T12). The window is the program's state holder: its handlers and the
// other windows read and write these components. It implements the dialogue engine's window interface.
//
// The handlers are spread over files by concern: unit1.cpp (design, creation, the engine's effects, the
// auxiliary windows), unit1_log.cpp (dialogue log, exit, new dialogue, undo), unit1_remarks.cpp (idle and
// delayed remarks, greeting), unit1_effects.cpp (load banner, statistics, start-up shake, leaving
// animation), unit1_input.cpp (pump, reserved-character guard, change handler, layout conversion),
// unit1_completion.cpp (word completion), unit1_appearance.cpp (colours, fonts, defaults, full screen,
// repeat option), unit1_exchange.cpp (dialogue modes and the exchange-file poll), unit1_keyboard.cpp and
// unit1_about.cpp (opening the on-screen keyboard and the about box).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "conversation/clock.h"
#include "conversation/dialogue_engine.h"
#include "conversation/dialogue_window.h"
#include "conversation/random_generator.h"
#include "conversation/settings_file.h"
#include "forms/application.h"
#include "forms/button.h"
#include "forms/dialogs.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/list_box.h"
#include "forms/media_player.h"
#include "forms/memo.h"
#include "forms/menu.h"
#include "forms/panel.h"
#include "forms/rich_edit.h"
#include "forms/status_bar.h"
#include "forms/timer.h"
#include "forms/value_list_editor.h"

namespace conversation {

class TForm2;
class TForm3;
class TForm4;

// What the program's windows take from outside: the random generator and the clock (the program's own,
// or a test's scripted ones).
struct Services {
  RandomGenerator& random;
  Clock& clock;
};

class TForm1 : public forms::Form, public DialogueWindow {
 public:
  TForm1(forms::Application& app, Services services);
  ~TForm1() override;

  // The auxiliary windows, created after this one; set by the program's start before the loop runs.
  TForm2* Form2 = nullptr;
  TForm3* Form3 = nullptr;
  TForm4* Form4 = nullptr;

  // --- Visible components -------------------------------------------------------------------------
  forms::TabControl TabControl1{this};
  forms::RichEdit RE1{&TabControl1};
  forms::TabControl TabControl2{this};
  forms::Edit Input{&TabControl2};
  forms::SpeedButton Cancel{&TabControl2};
  forms::SpeedButton EnRus{&TabControl2};
  forms::SpeedButton Speak{&TabControl2};
  forms::StatusBar SB1{this};
  forms::Button Talk{&TabControl1};

  // --- Hidden components --------------------------------------------------------------------------
  forms::RichEdit RE2{&TabControl1};
  forms::RichEdit Log{&TabControl1};
  forms::RichEdit LoadtxtCpuCpu{&TabControl1};
  forms::Memo Cenzura{&TabControl1};
  forms::Memo Filter_nr{&TabControl1};
  forms::ListBox SpeedWord{&TabControl1};
  forms::ValueListEditor ConfigFile{&TabControl1};

  forms::MediaPlayer MP1{this};
  forms::MediaPlayer MP2{this};
  forms::MediaPlayer MP3{this};
  forms::MediaPlayer MP4{this};
  forms::MediaPlayer MP5{this};
  forms::MediaPlayer MP6{this};

  forms::ColorDialog ColorDialog1{this};
  forms::ColorDialog ColorDialog2{this};
  forms::ColorDialog ColorDialog3{this};
  forms::FontDialog FontDialog1{this};
  forms::FontDialog FontDialog2{this};
  forms::FontDialog FontDialog3{this};

  // --- Main menu, in the order the menu shows it ------------------------------------------------------
  forms::MainMenu MainMenu1{this};
  forms::MenuItem N1{&MainMenu1};
  forms::MenuItem N2{&N1};
  forms::MenuItem N23{&N1};
  forms::MenuItem N17{&N1};
  forms::MenuItem N18{&N17};
  forms::MenuItem N19{&N17};
  forms::MenuItem N20{&N17};
  forms::MenuItem N3{&N1};
  forms::MenuItem N4{&N1};
  forms::MenuItem N5{&MainMenu1};
  forms::MenuItem N6{&N5};
  forms::MenuItem N21{&N5};
  forms::MenuItem N16{&N5};
  forms::MenuItem N9{&N5};
  forms::MenuItem N7{&N5};
  forms::MenuItem User1{&N7};
  forms::MenuItem Cpu1{&N7};
  forms::MenuItem Mystring2{&N7};
  forms::MenuItem N10{&N5};
  forms::MenuItem User2{&N10};
  forms::MenuItem Cpu2{&N10};
  forms::MenuItem Mystring1{&N10};
  forms::MenuItem N8{&N5};
  forms::MenuItem N13{&N5};
  forms::MenuItem N25{&MainMenu1};
  forms::MenuItem N22{&N25};
  forms::MenuItem N15{&N25};
  forms::MenuItem N24{&N25};
  forms::MenuItem N40{&N25};
  forms::MenuItem N14{&N25};
  forms::MenuItem N37{&N25};
  forms::MenuItem CpuUser1{&N37};
  forms::MenuItem Cpu31{&N37};
  forms::MenuItem N38{&N25};
  forms::MenuItem N11{&MainMenu1};
  forms::MenuItem N12{&N11};

  // --- Timers ----------------------------------------------------------------------------------------
  forms::Timer T1{this};
  forms::Timer T2{this};
  forms::Timer T3{this};
  forms::Timer T4{this};
  forms::Timer T5{this};
  forms::Timer T6{this};
  forms::Timer T7{this};
  forms::Timer T8{this};
  forms::Timer T9{this};
  forms::Timer T10{this};
  forms::Timer T11{this};
  forms::Timer T12{this};

  // --- Unit-level state --------------------------------------------------------------------------------
  // Ticks of T2 since start or since the last reply or idle remark.
  int IdleSeconds = 0;
  // Grows by 500 at every tick of T9; the delayed remark comes when it reaches 1000.
  int RemarkDelayCount = 0;
  // Word completion: the entry found last (-1: the next search starts at the first), the word typed and
  // the rest of the entry found.
  int SpeedWordIndex = -1;
  std::string TypedWord;
  std::string CompletionSuffix;

  // The settings list over ConfigFile.
  SettingsFile& Settings() { return settings_; }
  // The dialogue engine with its state (ConversationDepth, BranchAnchor, LastReply).
  DialogueEngine& Engine() { return engine_; }
  RandomGenerator& Random() { return services_.random; }
  Clock& WallClock() { return services_.clock; }

  // --- Handlers ---------------------------------------------------------------------------------------
  void FormCreate();
  void SpeakClick();
  void TalkClick();
  void CancelClick();
  void EnRusClick();
  void InputChange();
  void N36Click();
  void AppMessageHook(const forms::Message& message, bool& handled);

  void N2Click();
  void N23Click();
  void N3Click();
  void N4Click();
  void N6Click();
  void N21Click();
  void N16Click();
  void N9Click();
  void User1Click();
  void Cpu1Click();
  void Mystring2Click();
  void User2Click();
  void Cpu2Click();
  void Mystring1Click();
  void N13Click();
  void N22Click();
  void N15Click();
  void N24Click();
  void N40Click();
  void CpuUser1Click();
  void Cpu31Click();
  void N38Click();
  void N12Click();

  void T1Timer();
  void T2Timer();
  void T3Timer();
  void T4Timer();
  void T5Timer();
  void T6Timer();
  void T7Timer();
  void T8Timer();
  void T9Timer();
  void T10Timer();
  void T11Timer();
  void T12Timer();

  // --- Operations other windows and handlers use --------------------------------------------------------
  // Adds a dialogue line to RE1 in the user-line style (ColorDialog2, FontDialog1's font).
  void AddUserViewLine(const std::string& text);
  // Adds a dialogue line to RE1 in the program-line style (ColorDialog3, FontDialog2's font).
  void AddProgramViewLine(const std::string& text);
  // The log lines "[time] USER:     text" and "[time] CPU:     text".
  std::string UserLogLine(const std::string& text);
  std::string ProgramLogLine(const std::string& text);
  // Opening an auxiliary window: T1 off, this window disabled, the other shown and enabled.
  void OpenAuxiliaryWindow(forms::Form& window);
  // Closing one by its own command: T1 on in Cpu\User mode, this window enabled, the other hidden.
  void CloseAuxiliaryWindow(forms::Form& window);
  // What the reserved-character guard does on a hit: the view disabled for good, the input line emptied.
  void RefuseReservedInput();
  // Whether the start-up shake is still to run: T7 is on and settings row 3 lets it shake.
  bool StartUpShakeDue() const;

  // --- DialogueWindow ---------------------------------------------------------------------------------
  DialogueMode Mode() const override;
  std::string InputText() const override;
  std::string ExchangePhrase() const override;
  std::string PreviousPhrase() const override;
  void SetBusyPointer() override;
  void SetNormalPointer() override;
  void PlayMP2() override;
  void PlayMP5() override;
  void AddUserLine(const std::string& text) override;
  void AddProgramLine(const std::string& text) override;
  void SetT4Enabled(bool on) override;
  void SetT9Enabled(bool on) override;
  void WriteExchangeFile(const std::string& reply) override;
  void EmptyInput() override;
  void ResetIdleSeconds() override;

 private:
  void DesignComponents();
  void DesignMenu();
  void DesignTimers();

  Services services_;
  SettingsFile settings_;
  // The exchange file's content as it was answered when the reply could not be written to it (none once a
  // write succeeds), and whether that run of failed writes has been reported.
  std::optional<forms::LineList::Storage> unwritten_exchange_;
  bool exchange_write_failure_reported_ = false;
  DialogueEngine engine_;
};

}  // namespace conversation
