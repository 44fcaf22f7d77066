// The clock-seeded generator.
#include "conversation/random_generator.h"

#include <chrono>

namespace conversation {

ClockRandom::ClockRandom() { Seed(); }

void ClockRandom::Seed() {
  // Nanoseconds, so that seeding twice in a row (the idle remark reseeds in a loop) gives new draws.
  const auto wall =
      static_cast<unsigned long long>(std::chrono::system_clock::now().time_since_epoch().count());
  const auto tick =
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  std::seed_seq seq{static_cast<unsigned>(wall), static_cast<unsigned>(wall >> 32),
                    static_cast<unsigned>(tick), static_cast<unsigned>(tick >> 32)};
  engine_.seed(seq);
}

int ClockRandom::Random(int low, int high) {
  if (high < low) return low;
  return std::uniform_int_distribution<int>(low, high)(engine_);
}

}  // namespace conversation
