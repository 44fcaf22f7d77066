// Test doubles for the dialogue engine: a window that records every effect in order, a generator that
// hands out scripted draws and checks the range of each, and a fixture that runs each test in a fresh
// working directory holding a copy of the small knowledge base in testdata/conversation/Base.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "conversation/dialogue_engine.h"
#include "conversation/dialogue_window.h"
#include "conversation/random_generator.h"
#include "textfiles/file_names.h"
#include "textfiles/line_list.h"
#include "textfiles/parsed_file_cache.h"
#include "textfiles/text.h"

namespace conversation::testing {

// Effects are recorded in UTF-8 so that a failing comparison reads plainly.
using Events = std::vector<std::string>;

inline std::string U(std::string_view cp1251) { return forms::Cp1251ToUtf8(cp1251); }
inline std::string W(std::string_view utf8) { return forms::Utf8ToCp1251(utf8); }

class ScriptedRandom : public RandomGenerator {
 public:
  explicit ScriptedRandom(Events& events) : events_(events) {}
  ~ScriptedRandom() override { EXPECT_TRUE(script_.empty()) << script_.size() << " scripted draws not made"; }

  // The next draw must be over low..high and gives value.
  void Expect(int low, int high, int value) { script_.push_back({low, high, value}); }
  void Seed() override { events_.push_back("seed"); }
  int Random(int low, int high) override {
    events_.push_back("draw " + std::to_string(low) + ".." + std::to_string(high));
    if (script_.empty()) {
      ADD_FAILURE() << "unscripted draw over " << low << ".." << high;
      return low;
    }
    const Draw draw = script_.front();
    script_.pop_front();
    EXPECT_EQ(draw.low, low) << "draw range";
    EXPECT_EQ(draw.high, high) << "draw range";
    return draw.value;
  }

 private:
  struct Draw {
    int low, high, value;
  };
  Events& events_;
  std::deque<Draw> script_;
};

class RecordingWindow : public DialogueWindow {
 public:
  explicit RecordingWindow(Events& events) : events_(events) {}

  DialogueMode mode = DialogueMode::kCpuUser;
  std::string input;          // Input (Windows-1251)
  forms::RichLines exchange;  // LoadtxtCpuCpu
  std::string exchange_path = "Exchange.txt";
  std::vector<std::string> view;  // RE1 (Windows-1251)
  int idle_seconds = 7;
  bool t4 = false;
  bool t9 = false;

  DialogueMode Mode() const override { return mode; }
  std::string InputText() const override { return input; }
  std::string ExchangePhrase() const override { return exchange.Strings(0); }
  std::string PreviousPhrase() const override {
    return view.size() >= 2 ? view[view.size() - 2] : std::string();
  }
  void SetBusyPointer() override { events_.push_back("busy"); }
  void SetNormalPointer() override { events_.push_back("normal"); }
  void PlayMP2() override { events_.push_back("MP2"); }
  void PlayMP5() override { events_.push_back("MP5"); }
  void AddUserLine(const std::string& text) override {
    view.push_back(text);
    events_.push_back("user: " + U(text));
  }
  void AddProgramLine(const std::string& text) override {
    view.push_back(text);
    events_.push_back("cpu: " + U(text));
  }
  void SetT4Enabled(bool on) override {
    t4 = on;
    events_.push_back(on ? "T4 on" : "T4 off");
  }
  void SetT9Enabled(bool on) override {
    t9 = on;
    events_.push_back(on ? "T9 on" : "T9 off");
  }
  void WriteExchangeFile(const std::string& reply) override {
    events_.push_back("exchange: " + U(reply));
    exchange.Clear();
    exchange.Add(reply);
    exchange.SaveToFile(exchange_path);
  }
  void EmptyInput() override {
    input.clear();
    events_.push_back("empty input");
  }
  void ResetIdleSeconds() override {
    idle_seconds = 0;
    events_.push_back("idle 0");
  }

 private:
  Events& events_;
};

// Each test in its own working directory with a copy of the fixture Base\.
class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::ParsedFileCache::Instance().Clear();
    old_dir_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "engine_test_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    std::filesystem::copy(std::filesystem::path(ZORVANE_TESTDATA) / "conversation" / "Base", dir_ / "Base");
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(old_dir_);
    std::filesystem::remove_all(dir_);
  }

  // Types the phrase (UTF-8) into the input line and runs the engine.
  void Say(std::string_view utf8) {
    window_.input = W(utf8);
    engine_.Speak();
  }

  // The file's lines, in UTF-8, as the program reads them.
  static std::vector<std::string> Lines(const char* name) {
    forms::RichLines list;
    list.LoadFromFile(name);
    std::vector<std::string> lines;
    for (const auto& line : list.Lines()) lines.push_back(U(line));
    return lines;
  }
  // Replaces the file (named as the program names it) by plain Windows-1251 text with these lines
  // (UTF-8), writing in place as an outside editor would.
  static void WritePlain(const char* name, const std::vector<std::string>& utf8_lines) {
    std::string bytes;
    for (const auto& line : utf8_lines) bytes += W(line) + "\r\n";
    const auto path = forms::PathForWriting(name);
    ASSERT_TRUE(path) << name;
    std::ofstream(*path, std::ios::binary) << bytes;
  }
  static void Remove(const char* base_file) {
    std::filesystem::remove(std::filesystem::path("Base") / base_file);
  }

  Events events_;
  ScriptedRandom random_{events_};
  RecordingWindow window_{events_};
  forms::RichLines re2_;
  DialogueEngine engine_{window_, re2_, random_};
  std::filesystem::path old_dir_;
  std::filesystem::path dir_;
};

}  // namespace conversation::testing
