// The headless backend: a virtual clock, scripted dialogs and records.
#include "forms/headless_backend.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "forms/application.h"
#include "forms/form.h"
#include "forms/timer.h"
#include "textfiles/wave_file.h"

namespace forms {

// One opened sound. It writes to the backend's records when played and when destroyed, so the
// backend must outlive it.
class HeadlessBackend::HeadlessSound : public Sound {
 public:
  HeadlessSound(HeadlessBackend& backend, std::string file) : backend_(backend), file_(std::move(file)) {}
  ~HeadlessSound() override { backend_.sound_shutdown_.push_back("close " + file_); }
  void Play() override {
    const std::int64_t now = backend_.now_;
    auto it = backend_.sound_lengths_.find(file_);
    const std::int64_t length = it == backend_.sound_lengths_.end() ? 0 : it->second;
    // With a length of 500 and a start at 1000, a play at 1200 is recorded as not started and
    // keeps the old start time, while one at 1500 starts anew. With length 0 every play is a
    // start.
    const bool playing = started_at_.has_value() && now < *started_at_ + length;
    if (!playing) started_at_ = now;
    backend_.sound_plays_.push_back(SoundPlay{file_, now, !playing});
  }

 private:
  HeadlessBackend& backend_;
  std::string file_;
  std::optional<std::int64_t> started_at_;
};

HeadlessBackend::HeadlessBackend() {
  std::error_code error;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", error);
  // The executable's name without its extension, or a fixed name when the link cannot be read.
  program_name_ = error ? std::string("Program") : exe.stem().string();
}

HeadlessBackend::~HeadlessBackend() = default;

// Picks the earliest due tick, fires it and searches again from scratch, because a handler may
// start or stop timers or call Advance itself. A negative ms counts as 0, which still fires ticks
// already due.
void HeadlessBackend::Advance(std::int64_t ms) {
  const std::int64_t target = now_ + std::max<std::int64_t>(ms, 0);
  for (;;) {
    const Scheduled* next = nullptr;
    for (const Scheduled& s : timers_) {
      if (s.due > target) continue;
      if (next == nullptr || s.due < next->due ||
          (s.due == next->due && s.timer->Sequence() < next->timer->Sequence())) {
        next = &s;
      }
    }
    if (next == nullptr) break;
    Timer* timer = next->timer;
    // A nested Advance may have moved the clock past this due time, and the clock must not run
    // backwards.
    now_ = std::max(now_, next->due);
    // The next period counts from this tick; ticks missed while busy are not stored up.
    auto it =
        std::find_if(timers_.begin(), timers_.end(), [&](const Scheduled& s) { return s.timer == timer; });
    // Set before the handler runs, so a nested Advance sees the next period and the handler may
    // still stop or restart the timer. With an interval of 100, a tick due at 300 but fired at 450
    // is next due at 550.
    it->due = now_ + it->interval;
    if (app_ != nullptr) app_->DispatchTimer(*timer);
  }
  // Nested calls may already have gone beyond this call's target.
  now_ = std::max(now_, target);
}

bool HeadlessBackend::TimerRunning(const Timer& timer) const { return NextTick(timer).has_value(); }

std::optional<std::int64_t> HeadlessBackend::NextTick(const Timer& timer) const {
  for (const Scheduled& s : timers_) {
    if (s.timer == &timer) return s.due;
  }
  return std::nullopt;
}

int HeadlessBackend::SoundStarts(std::string_view file) const {
  return static_cast<int>(std::count_if(sound_plays_.begin(), sound_plays_.end(),
                                        [&](const SoundPlay& p) { return p.started && p.file == file; }));
}

// The sound shutdown record and the answers still queued are kept.
void HeadlessBackend::ClearRecords() {
  error_boxes_.clear();
  dialogs_.clear();
  sound_plays_.clear();
  cursor_changes_.clear();
}

void HeadlessBackend::AttachForm(Form& form) { attached_.push_back(&form); }

void HeadlessBackend::DetachForm(Form& form) {
  attached_.erase(std::remove(attached_.begin(), attached_.end(), &form), attached_.end());
}

FrameExtents HeadlessBackend::FrameExtentsFor(const Form& form) const {
  // Extents set by a test replace the metrics whole, so neither border style nor menu changes
  // them.
  if (frame_) return *frame_;
  // The classic window system's metrics: a 3-pixel fixed frame (4 when sizeable), a 19-pixel caption
  // and a 19-pixel menu bar.
  FrameExtents f;
  switch (form.BorderStyle()) {
    case bsNone:
      return f;
    case bsSizeable:
    case bsSizeToolWin:
      f = FrameExtents{4, 4 + 19, 4, 4};
      break;
    default:
      f = FrameExtents{3, 3 + 19, 3, 3};
      break;
  }
  if (form.Menu() != nullptr) f.top += 19;
  return f;
}

Rect HeadlessBackend::MaximizedBounds(const Form& /*form*/) const { return maximized_.value_or(desktop_); }

void HeadlessBackend::SetScreenCursor(Cursor cursor) {
  cursor_ = cursor;
  cursor_changes_.push_back(cursor);
}

void HeadlessBackend::StartTimer(Timer& timer, int interval_ms) {
  // Keeps at most one entry per timer, which NextTick and Advance rely on; a restart counts a full
  // interval from now.
  StopTimer(timer);
  timers_.push_back(Scheduled{&timer, now_ + interval_ms, interval_ms});
}

void HeadlessBackend::StopTimer(Timer& timer) {
  timers_.erase(
      std::remove_if(timers_.begin(), timers_.end(), [&](const Scheduled& s) { return s.timer == &timer; }),
      timers_.end());
}

void HeadlessBackend::ShowErrorBox(std::string_view title, std::string_view text) {
  error_boxes_.push_back(ErrorBox{std::string(title), std::string(text), now_});
  if (error_box_actions_.empty()) return;
  // Taken off the queue before it runs, so an error box opened by the action gets the next action
  // and not this one again.
  auto during = std::move(error_box_actions_.front());
  error_box_actions_.pop_front();
  if (during) during();
}

bool HeadlessBackend::ExecuteColorDialog(Color& color) {
  // An index and not a reference, because code run during the dialog may open others, and growing
  // the vector can move its elements.
  const std::size_t index = dialogs_.size();
  dialogs_.push_back(DialogRecord{DialogKind::kColor, color, {}, false});
  if (color_answers_.empty()) return false;
  ColorAnswer answer = std::move(color_answers_.front());
  color_answers_.pop_front();
  if (answer.during) answer.during();
  dialogs_[index].ok = answer.ok;
  // On cancel the caller's colour stays as it was.
  if (answer.ok) color = answer.color;
  return answer.ok;
}

bool HeadlessBackend::ExecuteFontDialog(const FontDialogRequest& request, Font& font) {
  const std::size_t index = dialogs_.size();
  dialogs_.push_back(DialogRecord{DialogKind::kFont, clBlack, request, false});
  if (font_answers_.empty()) return false;
  FontAnswer answer = std::move(font_answers_.front());
  // As with colours, the answer leaves the queue before its code runs, so a nested font dialog
  // takes the following one.
  font_answers_.pop_front();
  if (answer.during) answer.during();
  dialogs_[index].ok = answer.ok;
  if (answer.ok) font = answer.font;
  return answer.ok;
}

std::unique_ptr<Sound> HeadlessBackend::OpenSound(std::string_view file_name) {
  // Checked before the sound object exists, so an exception here leaves no "close" record.
  CheckWaveFile(file_name);
  return std::make_unique<HeadlessSound>(*this, std::string(file_name));
}

}  // namespace forms
