// For the fuzz targets that run the programs' own windows on the headless backend: a private working
// directory holding a copy of the bundled assets, and the injected services with fixed answers.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

#include "conversation/clock.h"
#include "conversation/random_generator.h"
#include "conversation/zorvtalk_program.h"
#include "forms/application.h"
#include "forms/headless_backend.h"

namespace fuzz {

// Makes a fresh working directory (on /dev/shm when there is one, so that the saves of every run cost no
// disk flushes) with a copy of the bundled assets, and enters it. Gives its path.
inline std::filesystem::path EnterAssetCopy() {
  namespace fs = std::filesystem;
  const fs::path base = fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  std::string pattern = (base / "zorvane_fuzz_XXXXXX").string();
  if (::mkdtemp(pattern.data()) == nullptr) std::abort();
  const fs::path dir = pattern;
  fs::copy(ZORVANE_ASSETS, dir, fs::copy_options::recursive);
  fs::current_path(dir);
  return dir;
}

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Draws from a generator with a fixed seed, so that a run can be repeated.
class SeededDraws : public conversation::RandomGenerator {
 public:
  void Seed() override {}
  int Random(int low, int high) override {
    return high < low ? low : std::uniform_int_distribution<int>(low, high)(engine_);
  }

 private:
  std::minstd_rand engine_{12};
};

class FixedClock : public conversation::Clock {
 public:
  std::string TimeText() override { return "12:00:00"; }
  std::string DateText() override { return "28.12.2026"; }
};

// Zorvtalk's windows made on the headless backend in the working directory, past the first passes of
// the loop (the start-up timers have fired).
struct StartedZorvtalk {
  StartedZorvtalk() {
    app.Run();
    backend.Advance(20);
  }
  forms::HeadlessBackend backend;
  forms::Application app{backend};
  SeededDraws random;
  FixedClock clock;
  conversation::TForm1& form1 = conversation::CreateZorvtalkWindows(app, {random, clock});
};

}  // namespace fuzz
