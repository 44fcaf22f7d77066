// Timers: the on/off and interval rules; the backend keeps the clock.
#include "forms/timer.h"

#include "forms/application.h"
#include "forms/backend.h"

namespace forms {
namespace {
std::uint64_t NextSequence() {
  static std::uint64_t next = 0;
  return next++;
}
}  // namespace

Timer::Timer(Form* owner) : Component(owner), sequence_(NextSequence()) { Restart(); }

Timer::~Timer() { Stop(); }

void Timer::SetInterval(int interval_ms) {
  if (interval_ms == interval_) return;
  interval_ = interval_ms;
  // A disabled timer only stores the interval; SetEnabled(true) later starts a period with it.
  if (enabled_) Restart();
}

void Timer::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  if (enabled_) {
    Restart();
  } else {
    Stop();
  }
}

void Timer::Restart() {
  // Ends a running period first, so the new one is started afresh; with an interval of 0 or less
  // the timer simply stays stopped.
  Stop();
  if (enabled_ && interval_ > 0) {
    App().GetBackend().StartTimer(*this, interval_);
    running_ = true;
  }
}

void Timer::Stop() {
  // StopTimer is called only after a matching StartTimer, so repeated stops are harmless.
  if (!running_) return;
  running_ = false;
  App().GetBackend().StopTimer(*this);
}

}  // namespace forms
