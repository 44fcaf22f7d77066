// The backend for tests and for running without a display. Its message loop is a virtual clock that the
// test moves by hand: Advance(ms) fires every timer tick that falls due, one handler at a time, in a stable
// order (by due time, then by the timers' creation order). Modal things never block: colour and font
// dialogs answer from a script the test sets up (an empty script cancels), error boxes are recorded, and
// each scripted answer may run code "while the dialog is open" (for example Advance(100), during which
// other timers fire). It records every dialog, error box and sound played, and reports a fixed desktop
// (1280 x 1024) and smallest window size (112 x 27) that tests may change. Its clipboard is a string in
// memory.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/backend.h"

namespace forms {

class HeadlessBackend : public Backend {
 public:
  // A scripted answer of a colour dialog.
  struct ColorAnswer {
    bool ok = false;
    Color color = clBlack;
    std::function<void()> during;  // runs while the dialog is open
  };
  // A scripted answer of a font dialog.
  struct FontAnswer {
    bool ok = false;
    Font font;
    std::function<void()> during;
  };
  struct ErrorBox {
    std::string title;
    std::string text;
    std::int64_t time = 0;
  };
  enum class DialogKind { kColor, kFont };
  // A dialog that was shown: what it opened with and how it was answered.
  struct DialogRecord {
    DialogKind kind = DialogKind::kColor;
    Color color = clBlack;   // colour dialog: the colour it opened with
    FontDialogRequest font;  // font dialog: what it opened with
    bool ok = false;
  };
  struct SoundPlay {
    std::string file;
    std::int64_t time = 0;
    bool started = false;  // false: the sound was still playing and went on
  };

  HeadlessBackend();
  ~HeadlessBackend() override;

  // The virtual clock, in milliseconds since the backend was made.
  std::int64_t Now() const { return now_; }
  // Moves the clock on by ms, firing every tick due up to then. May be called from inside a handler or a
  // scripted dialog (a nested loop).
  void Advance(std::int64_t ms);
  // True when the timer's native timer runs, and when its next tick is due.
  bool TimerRunning(const Timer& timer) const;
  std::optional<std::int64_t> NextTick(const Timer& timer) const;

  // Scripts: answers are taken in order; an empty queue cancels a dialog and just records an error box.
  void QueueColorAnswer(ColorAnswer answer) { color_answers_.push_back(std::move(answer)); }
  void QueueColorOk(Color color) { QueueColorAnswer({true, color, nullptr}); }
  void QueueColorCancel() { QueueColorAnswer({false, clBlack, nullptr}); }
  void QueueFontAnswer(FontAnswer answer) { font_answers_.push_back(std::move(answer)); }
  void QueueFontOk(const Font& font) { QueueFontAnswer({true, font, nullptr}); }
  void QueueFontCancel() { QueueFontAnswer({false, Font{}, nullptr}); }
  // Code to run while the next error box is open.
  void QueueErrorBoxAction(std::function<void()> during) { error_box_actions_.push_back(std::move(during)); }

  // What was shown.
  const std::vector<ErrorBox>& ErrorBoxes() const { return error_boxes_; }
  const std::vector<DialogRecord>& Dialogs() const { return dialogs_; }
  const std::vector<SoundPlay>& SoundPlays() const { return sound_plays_; }
  // How often the sound of that file started.
  int SoundStarts(std::string_view file) const;
  // The end of a run as the sound output saw it, in order: "close <file>" for each sound closed and
  // "output closed" when the backend was told every sound is closed.
  const std::vector<std::string>& SoundShutdown() const { return sound_shutdown_; }
  // How long the sound of a file plays, in virtual milliseconds (0 unless set: it has always ended).
  void SetSoundLength(std::string_view file, std::int64_t ms) { sound_lengths_[std::string(file)] = ms; }
  void ClearRecords();

  // The screen's pointer as last set, and every change of it.
  Cursor ScreenCursor() const { return cursor_; }
  const std::vector<Cursor>& CursorChanges() const { return cursor_changes_; }
  // Whether the loop was asked to end, and how often RunLoop was entered.
  bool QuitRequested() const { return quit_; }
  int LoopRuns() const { return loop_runs_; }
  // Forms attached now.
  const std::vector<Form*>& AttachedForms() const { return attached_; }

  // Geometry the tests may set.
  void SetDesktopRect(const Rect& rect) { desktop_ = rect; }
  void SetMinimumWindowSize(const Size& size) { minimum_ = size; }
  // The bounds of a maximised form (default: the desktop).
  void SetMaximizedBounds(const Rect& rect) { maximized_ = rect; }
  // Tests: every form's frame, menu bar included, instead of the classic metrics.
  void SetFrameExtents(const FrameExtents& extents) { frame_ = extents; }
  void SetProgramName(std::string_view name) { program_name_ = std::string(name); }

  // Backend.
  void Bind(Application* app) override { app_ = app; }
  std::string ProgramName() const override { return program_name_; }
  void AttachForm(Form& form) override;
  void DetachForm(Form& form) override;
  FrameExtents FrameExtentsFor(const Form& form) const override;
  Size MinimumWindowSize() const override { return minimum_; }
  Rect DesktopRect() const override { return desktop_; }
  Rect MaximizedBounds(const Form& form) const override;
  void SetScreenCursor(Cursor cursor) override;
  void RunLoop() override { ++loop_runs_; }
  void Quit() override { quit_ = true; }
  void ProcessMessages() override { Advance(0); }
  void SoundsClosed() override { sound_shutdown_.push_back("output closed"); }
  void StartTimer(Timer& timer, int interval_ms) override;
  void StopTimer(Timer& timer) override;
  void ShowErrorBox(std::string_view title, std::string_view text) override;
  bool ExecuteColorDialog(Color& color) override;
  bool ExecuteFontDialog(const FontDialogRequest& request, Font& font) override;
  std::string ClipboardText() const override { return clipboard_; }
  void SetClipboardText(std::string_view text) override { clipboard_ = std::string(text); }
  std::unique_ptr<Sound> OpenSound(std::string_view file_name) override;

 private:
  class HeadlessSound;
  struct Scheduled {
    Timer* timer;
    std::int64_t due;
    int interval;
  };

  Application* app_ = nullptr;
  std::int64_t now_ = 0;
  std::vector<Scheduled> timers_;
  std::deque<ColorAnswer> color_answers_;
  std::deque<FontAnswer> font_answers_;
  std::deque<std::function<void()>> error_box_actions_;
  std::vector<ErrorBox> error_boxes_;
  std::vector<DialogRecord> dialogs_;
  std::vector<SoundPlay> sound_plays_;
  std::vector<std::string> sound_shutdown_;
  std::map<std::string, std::int64_t> sound_lengths_;
  Cursor cursor_ = crDefault;
  std::vector<Cursor> cursor_changes_;
  bool quit_ = false;
  int loop_runs_ = 0;
  std::vector<Form*> attached_;
  Rect desktop_{0, 0, 1280, 1024};
  Size minimum_{112, 27};
  std::optional<Rect> maximized_;
  std::optional<FrameExtents> frame_;
  std::string program_name_;
  std::string clipboard_;
};

}  // namespace forms
