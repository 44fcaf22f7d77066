// Reading and writing a rich-text knowledge base of mostly Cyrillic entries such as
// "КАК ДЕЛА?^Хорошо, спасибо.;Отлично!;". Every Cyrillic byte goes out as \'hh, so the file is about four
// times the text: with about 50 characters an entry, 100,000 entries are the 20 MB file that each
// direction must handle in under 100 ms, and the smaller counts show the time is linear. The last run
// takes entries of 200 characters (a 67 MB file) for comparison.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "textfiles/rtf.h"
#include "textfiles/text.h"

namespace {

using namespace forms::literals;

// Arguments: the number of entries and the characters of text in each.
std::vector<std::string> KnowledgeBase(const benchmark::State& state) {
  const auto entries = static_cast<int>(state.range(0));
  const auto text_size = static_cast<std::size_t>(state.range(1));
  const std::string key = "КАК ДЕЛА"_cp1251;
  const std::string replies[] = {"Хорошо, спасибо.;"_cp1251, "Отлично!;"_cp1251,
                                 "Лучше всех, а у тебя?;"_cp1251, "Нормально;"_cp1251,
                                 "Да так, потихоньку.;"_cp1251};
  std::vector<std::string> lines;
  lines.reserve(static_cast<std::size_t>(entries) + 1);
  lines.push_back("Zorvtalk knowledge base");
  for (int i = 0; i < entries; ++i) {
    std::string line = key + " " + std::to_string(i) + "?^";
    for (int r = i; line.size() < text_size; ++r) line += replies[r % 5];
    lines.push_back(std::move(line));
  }
  return lines;
}

void BM_WriteRichText(benchmark::State& state) {
  const auto lines = KnowledgeBase(state);
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::string rtf = forms::WriteRichText(lines);
    bytes = rtf.size();
    benchmark::DoNotOptimize(rtf);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["file_mb"] = static_cast<double>(bytes) / 1e6;
}

void BM_ReadRichText(benchmark::State& state) {
  const std::string rtf = forms::WriteRichText(KnowledgeBase(state));
  for (auto _ : state) {
    auto lines = forms::ReadRichText(rtf);
    benchmark::DoNotOptimize(lines);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * rtf.size()));
  state.counters["file_mb"] = static_cast<double>(rtf.size()) / 1e6;
}

void Sizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"entries", "chars"});
  for (int entries : {1000, 10000, 100000}) b->Args({entries, 50});
  b->Args({100000, 200});
  b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_WriteRichText)->Apply(Sizes);
BENCHMARK(BM_ReadRichText)->Apply(Sizes);

}  // namespace
