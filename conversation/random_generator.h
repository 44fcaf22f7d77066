// The pseudo-random generator behind every random choice of Zorvtalk, injected so that tests can script
// the draws. The program's generator is seeded from the clock; a draw is uniform over a closed range.
#pragma once

#include <random>

namespace conversation {

class RandomGenerator {
 public:
  virtual ~RandomGenerator() = default;
  // Seeds the generator anew from the clock.
  virtual void Seed() = 0;
  // A whole number uniform over low..high, both included; low when the range is empty (high < low).
  virtual int Random(int low, int high) = 0;
};

// The program's generator: std::mt19937 seeded from the clock.
class ClockRandom : public RandomGenerator {
 public:
  ClockRandom();
  void Seed() override;
  int Random(int low, int high) override;

 private:
  std::mt19937 engine_;
};

}  // namespace conversation
