// A timer of a form: while enabled it runs OnTimer once per interval, from the moment it was switched
// on. Switching it on while it is on changes nothing (the running period goes on); switching it on from
// off starts a full period from now; changing the interval while it is on starts a full period of the
// new interval from now, and setting the interval it already has changes nothing. An interval of 0 (or
// less) keeps it from ticking while it stays enabled. 1 ms means "as often as the platform allows"
// (the Qt loop ticks at most every 10 ms, the headless loop every 1 ms of its virtual clock).
// Handlers run one at a time and a timer never fires inside its own handler; a modal dialog in a handler
// lets other timers fire. Ticks that fall due while the program is busy are not stored up.
#pragma once

#include <cstdint>
#include <functional>

#include "forms/component.h"

namespace forms {

class Timer : public Component {
 public:
  // A timer is enabled with an interval of 1000 ms unless the form's constructor says otherwise; its first
  // period starts as it is built, but no handler runs before the message loop does.
  explicit Timer(Form* owner);
  ~Timer() override;

  int Interval() const { return interval_; }
  void SetInterval(int interval_ms);
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // The handler, run at each tick.
  std::function<void()> OnTimer;

  // True while OnTimer is running.
  bool Firing() const { return firing_; }
  // Creation order among all timers of the process (backends order due ticks by it).
  std::uint64_t Sequence() const { return sequence_; }

 private:
  friend class Application;

  void Restart();
  void Stop();

  int interval_ = 1000;
  bool enabled_ = true;
  bool running_ = false;
  bool firing_ = false;
  std::uint64_t sequence_;
};

}  // namespace forms
