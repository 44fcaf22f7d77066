// What the dialogue engine needs of the main window and asks of it. The engine is windowless: it reads
// the phrase and the mode through this interface and sends every visible effect (lines, sounds, timers,
// the pointer, the exchange-file write, the input line) back through it. TForm1 implements it; the
// tests implement it with a recorder. Every call may throw forms::Exception, which ends the run there.
#pragma once

#include <string>

namespace conversation {

// The dialogue mode: the phrase comes from the input line, or from the exchange file.
enum class DialogueMode { kCpuUser, kCpuCpu };

class DialogueWindow {
 public:
  virtual ~DialogueWindow() = default;

  // Cpu\User while `CpuUser1` is checked, Cpu\Cpu while `Cpu31` is.
  virtual DialogueMode Mode() const = 0;
  // The text of `Input`.
  virtual std::string InputText() const = 0;
  // Line 0 of `LoadtxtCpuCpu` as the last poll loaded it.
  virtual std::string ExchangePhrase() const = 0;
  // Line Count-2 of `RE1` (the empty text with fewer than two lines).
  virtual std::string PreviousPhrase() const = 0;

  // The screen pointer: crHourGlass, crDefault.
  virtual void SetBusyPointer() = 0;
  virtual void SetNormalPointer() = 0;
  // Plays `MP2` (the user's line), `MP5` (the program's line).
  virtual void PlayMP2() = 0;
  virtual void PlayMP5() = 0;
  // Adds the phrase to `RE1` in the user-line style and its "USER:" line to `Log`.
  virtual void AddUserLine(const std::string& text) = 0;
  // Adds the reply to `RE1` in the program-line style and its "CPU:" line to `Log`.
  virtual void AddProgramLine(const std::string& text) = 0;
  // Switches `T4` (leaving animation) on or off.
  virtual void SetT4Enabled(bool on) = 0;
  // Switches `T9` (delayed remark) on or off.
  virtual void SetT9Enabled(bool on) = 0;
  // Empties `LoadtxtCpuCpu`, adds the reply as its only line and saves it to the path of
  // `TForm2.Edit1`; throws forms::EFCreateError when it cannot be written.
  virtual void WriteExchangeFile(const std::string& reply) = 0;
  // Empties `Input` (its change handling runs when it held text).
  virtual void EmptyInput() = 0;
  // `IdleSeconds` := 0.
  virtual void ResetIdleSeconds() = 0;
};

}  // namespace conversation
