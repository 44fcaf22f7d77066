// The dialogue engine on generated knowledge bases of 1,000 to 100,000 entries, stored as rich text the
// way the program writes them. Budgets at 100,000 entries: a phrase answered by an entry near the end
// of the file under 5 ms; a phrase that nothing answers (both search passes, the fallback and learning
// with its rewrite of Base\Words.Dat) under 100 ms; a branch continuation that walks 1,000 lines under
// 5 ms. Cost grows linearly with the file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "conversation/dialogue_engine.h"
#include "conversation/dialogue_window.h"
#include "conversation/random_generator.h"
#include "forms/line_list.h"
#include "forms/text.h"

namespace {

using conversation::DialogueEngine;
using conversation::DialogueMode;

std::string W(std::string_view utf8) { return forms::Utf8ToCp1251(utf8); }

// A window that takes the phrase from `input` and shows nothing.
class QuietWindow : public conversation::DialogueWindow {
 public:
  std::string input;
  DialogueMode Mode() const override { return DialogueMode::kCpuUser; }
  std::string InputText() const override { return input; }
  std::string ExchangePhrase() const override { return {}; }
  std::string PreviousPhrase() const override { return {}; }
  void SetBusyPointer() override {}
  void SetNormalPointer() override {}
  void PlayMP2() override {}
  void PlayMP5() override {}
  void AddUserLine(const std::string&) override {}
  void AddProgramLine(const std::string&) override {}
  void SetT4Enabled(bool) override {}
  void SetT9Enabled(bool) override {}
  void WriteExchangeFile(const std::string&) override {}
  void EmptyInput() override {}
  void ResetIdleSeconds() override {}
};

// Every draw gives its lower bound: line 0 of a reply file, reply 1, the delayed remark armed.
class LowestRandom : public conversation::RandomGenerator {
 public:
  void Seed() override {}
  int Random(int low, int) override { return low; }
};

// What one engine works with: its window, generator and scratch list.
struct Session {
  QuietWindow window;
  LowestRandom random;
  forms::RichLines re2;
};

std::string Number(int i) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%06d", i);
  return digits;
}

void Save(const std::filesystem::path& file, const std::vector<std::string>& utf8_lines) {
  forms::RichLines list;
  for (const auto& line : utf8_lines) list.Add(W(line));
  list.SaveToFile(file.string());
}

// A working directory with a knowledge base of `entries` main entries (two-word keys, three replies)
// and, in the middle, a root entry followed by 1,000 branch lines and the branch entry that answers.
class KnowledgeBase {
 public:
  explicit KnowledgeBase(int entries) {
    dir_ = std::filesystem::temp_directory_path() /
           ("engine_bench_" + std::to_string(::getpid()) + "_" + std::to_string(entries));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "Base");
    std::vector<std::string> words = {"База знаний, сгенерированная для замеров"};
    for (int i = 1; i <= entries; ++i) {
      if (i == entries / 2) {
        words.push_back("КОРЕНЬ ВЕТКИ^Корень.;");
        for (int b = 0; b < 1000; ++b) words.push_back("_ВЕТКА" + Number(b) + " ЛИСТ^Лист.;");
        words.push_back("_ДАЛЬШЕ^Ответ ветки.;");
      }
      if (i == entries / 3) words.push_back("НУ И ЛАДНО.^");
      words.push_back("ТЕМА" + Number(i) + " ВОПРОС^Ответ первый " + std::to_string(i) +
                      ".;Ответ второй.;Третий.;");
    }
    Save(dir_ / "Base" / "Words.Dat", words);
    Save(dir_ / "Base" / "W1.Dat", {"Что?", "Почему?"});
    Save(dir_ / "Base" / "W2.Dat", {"Ну и ладно.", "Ясно."});
    for (const char* name : {"Povtor.Dat", "X.Dat", "BigString.Dat", "Collection.Dat"}) {
      Save(dir_ / "Base" / name, {"Строка."});
    }
    Save(dir_ / "Base" / "AI.dat", {"Не говорят.", "Кстати..."});
  }
  ~KnowledgeBase() { std::filesystem::remove_all(dir_); }
  const std::filesystem::path& Dir() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

// One knowledge base per size, made once, its files old enough for their times to prove them unchanged.
const KnowledgeBase& BaseOf(int entries) {
  static std::map<int, std::unique_ptr<KnowledgeBase>> bases;
  auto& base = bases[entries];
  if (!base) {
    base = std::make_unique<KnowledgeBase>(entries);
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  }
  std::filesystem::current_path(base->Dir());
  return *base;
}

void BM_AnsweredNearTheEnd(benchmark::State& state) {
  const int entries = static_cast<int>(state.range(0));
  BaseOf(entries);
  Session s;
  s.window.input = W("Скажи про тема" + Number(entries - 1) + " вопрос");
  for (auto _ : state) {
    DialogueEngine engine(s.window, s.re2, s.random);  // no branch context
    engine.Speak();
    benchmark::DoNotOptimize(engine.LastReply());
  }
  state.SetComplexityN(entries);
}

void BM_NothingAnswersAndLearning(benchmark::State& state) {
  const int entries = static_cast<int>(state.range(0));
  BaseOf(entries);
  Session s;
  DialogueEngine engine(s.window, s.re2, s.random);
  // The first reply, «Ну и ладно.», makes every later phrase attach to its entry.
  s.window.input = W("Непонятное начало");
  engine.Speak();
  int n = 0;
  for (auto _ : state) {
    s.window.input = W("Непонятное слово номер " + std::to_string(++n));
    engine.Speak();
    benchmark::DoNotOptimize(engine.LastReply());
  }
  state.SetComplexityN(entries);
}

void BM_BranchWalkOf1000Lines(benchmark::State& state) {
  const int entries = static_cast<int>(state.range(0));
  BaseOf(entries);
  Session s;
  for (auto _ : state) {
    state.PauseTiming();
    DialogueEngine engine(s.window, s.re2, s.random);
    s.window.input = W("Корень ветки");
    engine.Speak();
    s.window.input = W("Дальше");
    state.ResumeTiming();
    engine.Speak();
    benchmark::DoNotOptimize(engine.LastReply());
  }
  state.SetComplexityN(entries);
}

BENCHMARK(BM_AnsweredNearTheEnd)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_NothingAnswersAndLearning)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_BranchWalkOf1000Lines)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
