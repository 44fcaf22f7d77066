// For Zorvtalk's window tests: each test runs in a fresh working directory holding a small knowledge base
// (the engine's fixture Base\ with the greeting, pause and dictionary files of testdata/zorvtalk), the six
// bundled sounds, the about-box picture, ReadMe.Txt and the bundled Config.ini with the start-up shake
// switched off (row 3 "No"; a test of the shake writes "Yes"). The program runs on the headless backend
// with a scripted random generator and a fixed clock, and starts as the real program does:
//
//   TEST_F(ZorvtalkTest, AnswersAGreeting) {
//     ASSERT_EQ(StartProgram(), 0);
//     Advance(10);
//     Type("привет");
//     PressEnter();
//     EXPECT_EQ(ViewLines().back(), "Привет!");
//   }
//
// Texts go in and come out in UTF-8 so that a failing comparison reads plainly.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "conversation/clock.h"
#include "conversation/engine_test_support.h"
#include "conversation/random_generator.h"
#include "conversation/unit1.h"
#include "conversation/unit2.h"
#include "conversation/unit3.h"
#include "conversation/unit4.h"
#include "conversation/zorvtalk_program.h"
#include "forms/application.h"
#include "forms/headless_backend.h"
#include "forms/keys.h"
#include "textfiles/file_names.h"
#include "textfiles/line_list.h"
#include "textfiles/parsed_file_cache.h"
#include "textfiles/text.h"

namespace conversation::testing {

// A generator whose draws come from a queue. With the queue empty a draw gives the range's upper bound:
// no greeting, no delayed remark, no long-phrase reply, the last line of a list, an idle threshold of 90.
// Every draw and every reseeding is recorded.
class QueuedRandom : public RandomGenerator {
 public:
  struct Draw {
    int low = 0;
    int high = 0;
    int value = 0;
  };

  // The next draw gives value, whatever its range.
  void Queue(int value) { script_.push_back({0, 0, value, false}); }
  // The next draw must be over low..high and gives value.
  void Expect(int low, int high, int value) { script_.push_back({low, high, value, true}); }
  // Draws still queued.
  std::size_t Pending() const { return script_.size(); }
  // Every draw made, with what it gave.
  const std::vector<Draw>& Draws() const { return draws_; }
  int Seeds() const { return seeds_; }

  void Seed() override { ++seeds_; }
  int Random(int low, int high) override {
    int value = high < low ? low : high;
    if (!script_.empty()) {
      const Scripted next = script_.front();
      script_.pop_front();
      if (next.check_range) {
        EXPECT_EQ(next.low, low) << "range of a scripted draw";
        EXPECT_EQ(next.high, high) << "range of a scripted draw";
      }
      value = next.value;
    }
    draws_.push_back({low, high, value});
    return value;
  }

 private:
  struct Scripted {
    int low, high, value;
    bool check_range;
  };
  std::deque<Scripted> script_;
  std::vector<Draw> draws_;
  int seeds_ = 0;
};

// A clock that shows what the test sets (Windows-1251 texts).
class FixedClock : public Clock {
 public:
  std::string time = "12:34:56";
  std::string date = "21.12.2026";
  std::string TimeText() override { return time; }
  std::string DateText() override { return date; }
};

class ZorvtalkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    forms::ParsedFileCache::Instance().Clear();
    old_dir_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "zorvtalk_test_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    const std::filesystem::path testdata(ZORVANE_TESTDATA);
    const std::filesystem::path assets(ZORVANE_ASSETS);
    const auto overwrite =
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;
    std::filesystem::copy(testdata / "conversation" / "Base", dir_ / "Base", overwrite);
    std::filesystem::copy(testdata / "zorvtalk", dir_, overwrite);
    std::filesystem::copy(assets / "Sound", dir_ / "Sound", overwrite);
    std::filesystem::copy(assets / "Images", dir_ / "Images", overwrite);
    std::filesystem::current_path(dir_);
    config_ = BundledConfig();
    SetConfigRow(3, "Sound effect=No");
    backend.SetProgramName("Zorvtalk");
    app = std::make_unique<forms::Application>(backend);
  }

  void TearDown() override {
    app.reset();
    std::filesystem::current_path(old_dir_);
    std::filesystem::remove_all(dir_);
  }

  // --- Settings file ------------------------------------------------------------------------------------
  // The 33 lines of the bundled Config.ini (UTF-8).
  static std::vector<std::string> BundledConfig() {
    forms::PlainLines lines;
    lines.LoadFromFile((std::filesystem::path(ZORVANE_ASSETS) / "Config.ini").string());
    std::vector<std::string> utf8;
    for (const auto& line : lines.Lines()) utf8.push_back(U(line));
    return utf8;
  }
  // Replaces line n (from 1) of the Config.ini that StartProgram writes; appends lines up to n if needed.
  void SetConfigRow(int n, std::string_view utf8_line) {
    if (static_cast<int>(config_.size()) < n) config_.resize(n);
    config_[n - 1] = std::string(utf8_line);
  }
  // The Config.ini that StartProgram writes: these lines, or none at all with WriteNoConfig().
  void SetConfig(std::vector<std::string> utf8_lines) { config_ = std::move(utf8_lines); }
  void WriteNoConfig() { write_config_ = false; }
  // Writes the settings file now, as StartProgram does.
  void WriteConfig() {
    if (!write_config_) {
      std::filesystem::remove("Config.ini");
      return;
    }
    WritePlain("Config.ini", config_);
  }

  // --- Start ----------------------------------------------------------------------------------------------
  // Writes Config.ini and starts the program as main() does: the four windows in order, then the loop.
  // Gives the exit code; timers run from here on as the test advances the clock.
  int StartProgram() {
    WriteConfig();
    exit_code_ = RunZorvtalk(*app, Services{random, clock});
    return exit_code_;
  }
  // Starts and lets the first passes of the loop run (the 1 ms timers fire once).
  int StartAndSettle() {
    const int code = StartProgram();
    Advance(10);
    return code;
  }

  // The windows (null when the start stopped before building them).
  template <class T>
  T* FormAt(std::size_t index) const {
    const auto forms = app->Forms();
    return index < forms.size() ? dynamic_cast<T*>(forms[index]) : nullptr;
  }
  TForm1& form1() const {
    auto* form = FormAt<TForm1>(0);
    EXPECT_NE(form, nullptr) << "the main window was not built";
    return *form;
  }
  TForm2& form2() const { return *form1().Form2; }
  TForm3& form3() const { return *form1().Form3; }
  TForm4& form4() const { return *form1().Form4; }

  // --- Driving --------------------------------------------------------------------------------------------
  // Moves the virtual clock on, firing every timer tick due.
  void Advance(std::int64_t ms) { backend.Advance(ms); }
  // Types the text (UTF-8) key by key into the focused control of the active window.
  void Type(std::string_view utf8) { app->TypeText(W(utf8)); }
  // Presses Enter (the default button "Talk" of the main window takes it).
  void PressEnter() { app->PressKey(forms::VK_RETURN); }
  // Presses a key with modifiers (F5, Ctrl+Z: PressKey('Z', forms::ssCtrl)).
  void PressKey(int key, forms::ShiftState shift = {}) { app->PressKey(key, shift); }
  // The user chooses a menu item with the mouse; false when it was refused.
  bool Choose(forms::MenuItem& item) { return app->SelectMenuItem(item); }
  // The window system closes a window (its keyboard command); false when it was refused.
  bool CloseByWindowSystem(forms::Form& form) { return app->RequestClose(form); }

  // --- What the program shows ---------------------------------------------------------------------------
  std::vector<std::string> ViewLines() const { return Utf8(form1().RE1.Lines()); }
  std::vector<std::string> LogLines() const { return Utf8(form1().Log.Lines()); }
  // The texts of every error box shown, in order.
  std::vector<std::string> ErrorBoxes() const {
    std::vector<std::string> texts;
    for (const auto& box : backend.ErrorBoxes()) texts.push_back(U(box.text));
    return texts;
  }
  std::string Panel(int index) const { return U(form1().SB1.Panel(index).Text()); }
  std::string InputText() const { return U(form1().Input.Text()); }

  // --- Files ----------------------------------------------------------------------------------------------
  // The file's lines in UTF-8, read as the program reads a knowledge-base file (rich text or plain text).
  static std::vector<std::string> FileLines(std::string_view name) {
    forms::RichLines list;
    list.LoadFromFile(name);
    return Utf8(list);
  }
  // The file's bytes, or nothing when it does not exist.
  static std::string FileBytes(std::string_view name) {
    const auto path = forms::FindExisting(name);
    if (!path) return {};
    std::ifstream in(*path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  static bool FileExists(std::string_view name) { return forms::FindExisting(name).has_value(); }
  // Writes plain Windows-1251 text with these lines (UTF-8), CR LF after each, in place as an outside
  // editor would.
  static void WritePlain(std::string_view name, const std::vector<std::string>& utf8_lines) {
    std::string bytes;
    for (const auto& line : utf8_lines) bytes += W(line) + "\r\n";
    WriteBytes(name, bytes);
  }
  static void WriteBytes(std::string_view name, const std::string& bytes) {
    const auto path = forms::PathForWriting(name);
    ASSERT_TRUE(path) << name;
    std::ofstream(*path, std::ios::binary) << bytes;
  }
  static void RemoveFile(std::string_view name) {
    if (const auto path = forms::FindExisting(name)) std::filesystem::remove(*path);
  }

  static std::vector<std::string> Utf8(const forms::LineList& lines) {
    std::vector<std::string> utf8;
    for (const auto& line : lines.Lines()) utf8.push_back(U(line));
    return utf8;
  }

  forms::HeadlessBackend backend;
  std::unique_ptr<forms::Application> app;
  QueuedRandom random;
  FixedClock clock;
  std::filesystem::path dir_;

 private:
  std::filesystem::path old_dir_;
  std::vector<std::string> config_;
  bool write_config_ = true;
  int exit_code_ = -1;
};

}  // namespace conversation::testing
