// Local time and date texts in the user's locale.
#include "conversation/clock.h"

#include <clocale>
#include <ctime>

#include "textfiles/text.h"

namespace conversation {
namespace {

std::string Format(const char* format) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  ::localtime_r(&now, &local);
  char text[128];
  const std::size_t size = std::strftime(text, sizeof text, format, &local);
  // The locale's texts may be UTF-8 (names of AM/PM markers, separators); inside they are Windows-1251.
  return forms::Utf8ToCp1251(std::string(text, size));
}

}  // namespace

LocaleClock::LocaleClock() { std::setlocale(LC_TIME, ""); }

std::string LocaleClock::TimeText() { return Format("%X"); }

std::string LocaleClock::DateText() { return Format("%x"); }

}  // namespace conversation
