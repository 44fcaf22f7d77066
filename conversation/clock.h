// The wall clock as the dialogue log writes it: the time in the user's long time format and the date in
// the user's short date format, taken at the moment a line is built. Injected so that tests set the time.
#pragma once

#include <string>

namespace conversation {

class Clock {
 public:
  virtual ~Clock() = default;
  // The current local time, e.g. "14:05:09" (Windows-1251).
  virtual std::string TimeText() = 0;
  // The current local date, e.g. "21.12.2026" (Windows-1251).
  virtual std::string DateText() = 0;
};

// The system clock in the user's locale (the C library's %X and %x).
class LocaleClock : public Clock {
 public:
  LocaleClock();
  std::string TimeText() override;
  std::string DateText() override;
};

}  // namespace conversation
