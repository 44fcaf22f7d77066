// Peak memory of Zorvtalk with its knowledge base loaded, at 1,000 to 1,000,000 entries: each measurement
// runs in a fresh child process that starts the program on the headless backend, runs the load banner and
// answers a hit, a branch continuation and a miss with learning (two saves of the base), and reports its
// peak resident size (VmHWM). The same run on a base of two entries is the bare program; what a size adds
// above it is printed beside the file's size, as a ratio (target: at most 1.3).
//   peak_memory [entries...]
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "bench/program_fixture.h"

namespace {

long PeakKilobytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

// Runs `work` in a child process; gives what it wrote to the pipe as a number, or -1.
template <class Work>
long InChild(const Work& work) {
  int fds[2];
  if (::pipe(fds) != 0) return -1;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(fds[0]);
    long value = -1;
    try {
      value = work();
    } catch (...) {
    }
    const ssize_t put = ::write(fds[1], &value, sizeof value);
    ::_exit(put == sizeof value ? 0 : 1);
  }
  ::close(fds[1]);
  long value = -1;
  if (::read(fds[0], &value, sizeof value) != sizeof value) value = -1;
  ::close(fds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  return value;
}

// Named by the parent's process id, the same in its children.
const pid_t kParent = ::getpid();

std::filesystem::path DirFor(int entries) {
  return std::filesystem::temp_directory_path() /
         ("zorvane_peak_" + std::to_string(kParent) + "_" + std::to_string(entries));
}

// Peak resident kilobytes of the program's run on the base of that size (made beforehand).
long ProgramPeak(int entries) {
  return InChild([entries] {
    std::filesystem::current_path(DirFor(entries));
    bench::Program program;
    program.LoadBanner();
    program.Say("Скажи про тема" + bench::Number(entries > 1 ? entries - 1 : 1) + " вопрос");
    program.Say("Корень ветки");
    program.Say("Дальше");
    program.Say("Загадка для начала");
    program.Say("Загадка 000001 без ответа");
    return program.ErrorBoxes() == 0 ? PeakKilobytes() : -1;
  });
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes;
  for (int i = 1; i < argc; ++i) sizes.push_back(std::atoi(argv[i]));
  if (sizes.empty()) sizes = {1000, 10000, 100000, 1000000};
  sizes.insert(sizes.begin(), 2);
  long bare = -1;
  std::printf("%10s %12s %14s %14s %8s\n", "entries", "file_mb", "peak_mb", "above_bare_mb", "ratio");
  for (int entries : sizes) {
    // Made in a child too, so that the parent stays small for the children it forks.
    InChild([entries] {
      bench::WorkingDirectory dir(entries, DirFor(entries));
      dir.Keep();
      return 0L;
    });
    const double file_mb = static_cast<double>(std::filesystem::file_size(DirFor(entries) / "Base" / "Words.Dat")) / 1e6;
    const long peak = ProgramPeak(entries);
    std::filesystem::remove_all(DirFor(entries));
    if (peak < 0) {
      std::fprintf(stderr, "peak_memory: the run at %d entries failed\n", entries);
      return 1;
    }
    if (bare < 0) bare = peak;
    const double above = static_cast<double>(peak - bare) / 1e3;
    std::printf("%10d %12.1f %14.1f %14.1f %8.2f\n", entries, file_mb, peak / 1e3, above,
                entries == 2 ? 0.0 : above / file_mb);
  }
  return 0;
}
