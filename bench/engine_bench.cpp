// Zorvtalk's own path at 1,000 to 1,000,000 entries: the real main window on the headless backend, every
// file through its hidden rich edit RE2, a phrase typed into Input and "Сказать" pressed. Each case is
// timed beside its floor, measured in the same iteration on the same data, and reports the median of both
// and their ratio (counters `ms`, `floor_ms`, `ratio`), so that the other work on a shared machine weighs
// on both alike. Floors: one pass over the knowledge base's lines in memory (`OnePass`), a plain read of
// the file's bytes (`PlainRead`), a plain write and fdatasync of the bytes the step must rewrite
// (`WriteAndSync`).
//
// Targets at 100,000 and 1,000,000 entries: a branch continuation walking 1,000 lines and a hit on an
// unchanged file within 2x and 1.5x one pass over the lines; a first read of a file changed outside the
// program within 3x a plain read, the load banner within 2x; a miss with learning within 1.5x the write
// and flush of the files it rewrites.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/program_fixture.h"
#include "textfiles/file_names.h"

namespace {

using Clock = std::chrono::steady_clock;

double Millis(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

template <class F>
double TimeMs(F&& f) {
  const auto t0 = Clock::now();
  f();
  return Millis(Clock::now() - t0);
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// One working directory and one running program per size, made once for the whole run.
struct Setup {
  std::unique_ptr<bench::WorkingDirectory> dir;
  std::unique_ptr<bench::Program> program;
  bool learning_started = false;
};

Setup& SetupOf(int entries) {
  static std::map<int, Setup> setups;
  Setup& setup = setups[entries];
  if (!setup.dir) {
    setup.dir = std::make_unique<bench::WorkingDirectory>(entries);
    std::filesystem::current_path(setup.dir->Dir());
    setup.program = std::make_unique<bench::Program>();
  }
  std::filesystem::current_path(setup.dir->Dir());
  return setup;
}

// Collects the program's and the floor's time of every iteration.
class Pairs {
 public:
  explicit Pairs(benchmark::State& state) : state_(state) {}
  void Add(double program_ms, double floor_ms) {
    state_.SetIterationTime(program_ms / 1000);
    program_.push_back(program_ms);
    floor_.push_back(floor_ms);
  }
  ~Pairs() {
    const double program = Median(program_);
    const double floor = Median(floor_);
    state_.counters["ms"] = program;
    state_.counters["floor_ms"] = floor;
    state_.counters["ratio"] = floor > 0 ? program / floor : 0;
  }

 private:
  benchmark::State& state_;
  std::vector<double> program_;
  std::vector<double> floor_;
};

const std::vector<std::string>& LoadedLines(Setup& s) { return s.program->Form().RE2.Lines().Lines(); }

void CheckNoErrors(benchmark::State& state, Setup& s) {
  if (s.program->ErrorBoxes() != 0) state.SkipWithError("the program showed an error box");
}

// A branch continuation: after the root's reply, «Дальше» walks the 1,000 branch lines below it.
void BM_BranchWalkOf1000Lines(benchmark::State& state) {
  Setup& s = SetupOf(static_cast<int>(state.range(0)));
  Pairs pairs(state);
  for (auto _ : state) {
    s.program->Say("Корень ветки");
    const double program = TimeMs([&] { s.program->Say("Дальше"); });
    const double floor = TimeMs([&] { benchmark::DoNotOptimize(bench::OnePass(LoadedLines(s))); });
    pairs.Add(program, floor);
  }
  CheckNoErrors(state, s);
}

// A phrase answered by an entry near the end of an unchanged file (two in turn, so none is a repetition).
void BM_HitOnUnchangedFile(benchmark::State& state) {
  const int entries = static_cast<int>(state.range(0));
  Setup& s = SetupOf(entries);
  Pairs pairs(state);
  int turn = 0;
  for (auto _ : state) {
    const std::string phrase = "Скажи про тема" + bench::Number(entries - 1 - (turn++ % 2)) + " вопрос";
    const double program = TimeMs([&] { s.program->Say(phrase); });
    const double floor = TimeMs([&] { benchmark::DoNotOptimize(bench::OnePass(LoadedLines(s))); });
    pairs.Add(program, floor);
  }
  CheckNoErrors(state, s);
}

// The same hit right after the program saved the knowledge base itself.
void BM_HitRightAfterOwnSave(benchmark::State& state) {
  const int entries = static_cast<int>(state.range(0));
  Setup& s = SetupOf(entries);
  auto& re2 = s.program->Form().RE2.Lines();
  Pairs pairs(state);
  int turn = 0;
  for (auto _ : state) {
    re2.LoadFromFile("Base\\Words.Dat");
    re2.SaveToFile("Base\\Words.Dat");
    const std::string phrase = "Скажи про тема" + bench::Number(entries - 1 - (turn++ % 2)) + " вопрос";
    const double program = TimeMs([&] { s.program->Say(phrase); });
    const double floor = TimeMs([&] { benchmark::DoNotOptimize(bench::OnePass(LoadedLines(s))); });
    pairs.Add(program, floor);
  }
  CheckNoErrors(state, s);
}

// Another program replaces the knowledge base (a new file with the same bytes, renamed over it, as an
// editor saves); the program's next load reads it.
void ChangeOutside(Setup& s) {
  const std::string bytes = bench::FileBytes(s.dir->Words());
  const auto temp = s.dir->Dir() / "Base" / "outside.tmp";
  bench::WriteFile(temp, bytes, /*sync=*/false);
  std::filesystem::rename(temp, s.dir->Words());
}

void BM_FirstReadAfterOutsideChange(benchmark::State& state) {
  Setup& s = SetupOf(static_cast<int>(state.range(0)));
  auto& re2 = s.program->Form().RE2.Lines();
  Pairs pairs(state);
  for (auto _ : state) {
    ChangeOutside(s);
    const double floor = TimeMs([&] { benchmark::DoNotOptimize(bench::PlainRead(s.dir->Words())); });
    const double program = TimeMs([&] { re2.LoadFromFile("Base\\Words.Dat"); });
    pairs.Add(program, floor);
  }
  CheckNoErrors(state, s);
}

// The load banner at start, on a file the program has not read yet.
void BM_LoadBannerAfterOutsideChange(benchmark::State& state) {
  Setup& s = SetupOf(static_cast<int>(state.range(0)));
  Pairs pairs(state);
  for (auto _ : state) {
    ChangeOutside(s);
    const double floor = TimeMs([&] { benchmark::DoNotOptimize(bench::PlainRead(s.dir->Words())); });
    const double program = TimeMs([&] { s.program->LoadBanner(); });
    pairs.Add(program, floor);
  }
  CheckNoErrors(state, s);
}

// A phrase nothing answers: the fallback reply and all three ways of learning, each iteration a new
// phrase (numbered across every run of the process) that rewrites Base\W2.Dat and, twice, Base\Words.Dat.
void BM_MissWithLearning(benchmark::State& state) {
  Setup& s = SetupOf(static_cast<int>(state.range(0)));
  static int phrase_number = 0;
  if (!s.learning_started) {
    // The first reply, «Ну и ладно.», gives the next phrase an entry to attach to; each later reply is the
    // phrase learned just before, whose key the next phrase attaches to.
    s.program->Say("Загадка для начала");
    s.learning_started = true;
  }
  const auto words = s.dir->Words();
  const auto w2 = s.dir->Dir() / "Base" / "W2.Dat";
  Pairs pairs(state);
  for (auto _ : state) {
    const std::string phrase = "Загадка " + bench::Number(++phrase_number) + " без ответа";
    const auto before = std::filesystem::file_size(words);
    const double program = TimeMs([&] { s.program->Say(phrase); });
    if (std::filesystem::file_size(words) <= before) state.SkipWithError("the miss did not rewrite the base");
    const std::string words_bytes = bench::FileBytes(words);
    const std::string w2_bytes = bench::FileBytes(w2);
    // The files it must rewrite: the fallback list once, the knowledge base after the new key and after
    // the attached reply.
    const double floor = TimeMs([&] {
      bench::WriteAndSync(s.dir->Dir(), w2_bytes);
      bench::WriteAndSync(s.dir->Dir(), words_bytes);
      bench::WriteAndSync(s.dir->Dir(), words_bytes);
    });
    pairs.Add(program, floor);
  }
  CheckNoErrors(state, s);
}

// Fast cases: many iterations; cases that read or write the whole file: fewer at the larger sizes.
#define ZORVANE_SIZES(bm, i1, i2, i3, i4)                                                       \
  BENCHMARK(bm)->ArgName("entries")->Arg(1000)->Iterations(i1)->UseManualTime()->Unit(benchmark::kMillisecond); \
  BENCHMARK(bm)->ArgName("entries")->Arg(10000)->Iterations(i2)->UseManualTime()->Unit(benchmark::kMillisecond); \
  BENCHMARK(bm)->ArgName("entries")->Arg(100000)->Iterations(i3)->UseManualTime()->Unit(benchmark::kMillisecond); \
  BENCHMARK(bm)->ArgName("entries")->Arg(1000000)->Iterations(i4)->UseManualTime()->Unit(benchmark::kMillisecond)

ZORVANE_SIZES(BM_BranchWalkOf1000Lines, 200, 200, 100, 30);
ZORVANE_SIZES(BM_HitOnUnchangedFile, 200, 200, 100, 20);
ZORVANE_SIZES(BM_HitRightAfterOwnSave, 100, 50, 20, 5);
ZORVANE_SIZES(BM_FirstReadAfterOutsideChange, 100, 50, 20, 5);
ZORVANE_SIZES(BM_LoadBannerAfterOutsideChange, 100, 50, 20, 5);
ZORVANE_SIZES(BM_MissWithLearning, 50, 30, 10, 3);

}  // namespace
