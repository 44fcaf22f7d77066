// What the program-path benchmarks share: a working directory with a generated knowledge base of a given
// size, stored as rich text the way the program writes it, the bundled sounds and settings; and Zorvtalk
// itself started in it on the headless backend (its real main window, whose hidden rich edit RE2 every
// file passes through), driven the way a user drives it: text into Input, then "Сказать".
//
// The base: line 0, then `entries` main entries «ТЕМАnnnnnn ВОПРОС^...;...;...;» (about 180 bytes of rich
// text each); at a third of the way the entry «НУ И ЛАДНО.^»; halfway a root entry followed by 1,000
// depth-1 branch lines that no phrase matches and the branch entry «_ДАЛЬШЕ^» that answers.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <stdexcept>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "conversation/clock.h"
#include "conversation/random_generator.h"
#include "conversation/unit1.h"
#include "conversation/zorvtalk_program.h"
#include "forms/application.h"
#include "forms/headless_backend.h"
#include "textfiles/line_list.h"
#include "textfiles/text.h"

namespace bench {

inline std::string W(std::string_view utf8) { return forms::Utf8ToCp1251(utf8); }

inline std::string Number(int i) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%06d", i);
  return digits;
}

inline void SaveLines(const std::filesystem::path& file, const std::vector<std::string>& utf8_lines) {
  forms::RichLines list;
  forms::LineList::Storage lines;
  lines.reserve(utf8_lines.size());
  for (const auto& line : utf8_lines) lines.push_back(W(line));
  list.Assign(std::move(lines));
  list.SaveToFile(file.string());
}

// Every draw gives its upper bound: no delayed remark, no long-phrase reply, the last reply of an entry
// and the last line of a list.
class HighestRandom : public conversation::RandomGenerator {
 public:
  void Seed() override {}
  int Random(int low, int high) override { return high < low ? low : high; }
};

class FixedClock : public conversation::Clock {
 public:
  std::string TimeText() override { return "12:00:00"; }
  std::string DateText() override { return "01.01.2027"; }
};

// A working directory of its own holding the knowledge base; removed with the object.
class WorkingDirectory {
 public:
  explicit WorkingDirectory(int entries)
      : WorkingDirectory(entries, std::filesystem::temp_directory_path() /
                                      ("zorvane_bench_" + std::to_string(::getpid()) + "_" +
                                       std::to_string(entries))) {}
  WorkingDirectory(int entries, std::filesystem::path dir) : dir_(std::move(dir)) {
    std::filesystem::remove_all(dir_);
    std::filesystem::copy(ZORVANE_ASSETS, dir_, std::filesystem::copy_options::recursive);
    std::vector<std::string> words = {"База знаний, сгенерированная для замеров"};
    words.reserve(static_cast<std::size_t>(entries) + 1010);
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
    SaveLines(dir_ / "Base" / "Words.Dat", words);
    words.clear();
    words.shrink_to_fit();
    SaveLines(dir_ / "Base" / "W1.Dat", {"Что?", "Почему?"});
    SaveLines(dir_ / "Base" / "W2.Dat", {"Ясно.", "Ну и ладно."});
    for (const char* name : {"Povtor.Dat", "X.Dat", "BigString.Dat", "Collection.Dat"}) {
      SaveLines(dir_ / "Base" / name, {"Строка."});
    }
    SaveLines(dir_ / "Base" / "AI.dat", {"Не говорят.", "Кстати..."});
    // Old enough for their times to prove the files unchanged, on coarse file systems too.
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
  }
  ~WorkingDirectory() {
    std::error_code ec;
    if (!kept_) std::filesystem::remove_all(dir_, ec);
  }
  // Leaves the directory in place when the object goes.
  void Keep() { kept_ = true; }
  WorkingDirectory(const WorkingDirectory&) = delete;
  WorkingDirectory& operator=(const WorkingDirectory&) = delete;

  const std::filesystem::path& Dir() const { return dir_; }
  std::filesystem::path Words() const { return dir_ / "Base" / "Words.Dat"; }

 private:
  std::filesystem::path dir_;
  bool kept_ = false;
};

// Zorvtalk started on the headless backend in the current working directory.
class Program {
 public:
  Program() : app_(backend_) {
    backend_.SetProgramName("Zorvtalk");
    if (conversation::RunZorvtalk(app_, conversation::Services{random_, clock_}) != 0) {
      throw std::runtime_error("Zorvtalk did not start");
    }
    form_ = dynamic_cast<conversation::TForm1*>(app_.Forms().at(0));
    if (form_ == nullptr) throw std::runtime_error("no main window");
  }

  conversation::TForm1& Form() { return *form_; }

  // Types the phrase (UTF-8) into the input line and presses "Сказать".
  void Say(std::string_view utf8) { SayCp1251(W(utf8)); }
  void SayCp1251(const std::string& phrase) {
    form_->Input.SetText(phrase);
    form_->SpeakClick();
  }
  // The load banner as it runs once at start.
  void LoadBanner() {
    form_->T3.SetEnabled(true);
    form_->T3Timer();
  }
  // Error boxes shown so far (none expected).
  std::size_t ErrorBoxes() const { return backend_.ErrorBoxes().size(); }

 private:
  HighestRandom random_;
  FixedClock clock_;
  forms::HeadlessBackend backend_;
  forms::Application app_;
  conversation::TForm1* form_ = nullptr;
};

// --- Floors -------------------------------------------------------------------------------------------

// Reads the whole file into memory, as plainly as it can be done; the bytes read.
inline std::string FileBytes(const std::filesystem::path& file) {
  std::string bytes;
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return bytes;
  struct stat st {};
  ::fstat(fd, &st);
  bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(fd, bytes.data() + done, bytes.size() - done);
    if (got <= 0) break;
    done += static_cast<std::size_t>(got);
  }
  ::close(fd);
  bytes.resize(done);
  return bytes;
}

// The floor of a read: the file's bytes into memory.
inline std::size_t PlainRead(const std::filesystem::path& file) { return FileBytes(file).size(); }

// One pass over the lines in memory: every line's depth marks and the end of its key, looked at once.
inline std::size_t OnePass(const std::vector<std::string>& lines) {
  std::size_t sum = 0;
  for (const std::string& line : lines) {
    const char* caret = static_cast<const char*>(std::memchr(line.data(), '^', line.size()));
    sum += (line.empty() || line[0] != '_') + (caret != nullptr ? caret - line.data() : 0);
  }
  return sum;
}

// Writes the bytes to the file, replacing it in place, and with `sync` flushes them to disk.
inline void WriteFile(const std::filesystem::path& file, std::string_view bytes, bool sync) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (put <= 0) break;
    done += static_cast<std::size_t>(put);
  }
  if (sync) ::fdatasync(fd);
  ::close(fd);
}

// The floor of a save: the bytes written to a new file in `dir` and flushed to disk.
inline void WriteAndSync(const std::filesystem::path& dir, std::string_view bytes) {
  const std::filesystem::path file = dir / (".floor" + std::to_string(::getpid()));
  WriteFile(file, bytes, /*sync=*/true);
  ::unlink(file.c_str());
}

}  // namespace bench
