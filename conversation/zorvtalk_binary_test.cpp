// The real Zorvtalk program, run offscreen and unattended: a missing sound file stops its start with
// exit code 1 and an error box that names the file.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

namespace conversation {
namespace {

#ifdef ZORVTALK_BINARY

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

struct Outcome {
  bool ended = false;  // false: killed at the time limit
  int exit_code = -1;
  std::string standard_error;
};

// Runs the program in dir with the Qt backend offscreen and unattended, at most limit long.
Outcome RunProgram(const std::filesystem::path& dir, std::chrono::seconds limit) {
  const std::filesystem::path err = dir / "stderr.txt";
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(dir.c_str()) != 0) ::_exit(126);
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::setenv("ZORVANE_UNATTENDED", "1", 1);
    if (std::freopen(err.c_str(), "w", stderr) == nullptr) ::_exit(126);
    if (std::freopen("/dev/null", "w", stdout) == nullptr) ::_exit(126);
    ::execl(ZORVTALK_BINARY, "Zorvtalk", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  Outcome outcome;
  if (pid < 0) return outcome;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  int status = 0;
  while (true) {
    const pid_t done = ::waitpid(pid, &status, WNOHANG);
    if (done == pid) {
      outcome.ended = true;
      outcome.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      break;
    }
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  outcome.standard_error = ReadFile(err);
  return outcome;
}

class ZorvtalkBinaryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "zorvtalk_binary_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    std::filesystem::copy(ZORVANE_ASSETS, dir_, std::filesystem::copy_options::recursive);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(ZorvtalkBinaryTest, AMissingCloseSoundEndsTheStartWithExitCodeOneNamingTheFile) {
  std::filesystem::remove(dir_ / "Sound" / "Close.wav");
  const std::string config_before = ReadFile(dir_ / "Config.ini");
  const Outcome outcome = RunProgram(dir_, std::chrono::seconds(30));
  ASSERT_TRUE(outcome.ended) << "the program did not end; stderr: " << outcome.standard_error;
  EXPECT_EQ(outcome.exit_code, 1) << outcome.standard_error;
  EXPECT_NE(outcome.standard_error.find("Sound\\Close.wav"), std::string::npos) << outcome.standard_error;
  // One error box: the settings file was not read, and nothing was written.
  std::size_t boxes = 0;
  for (std::size_t at = 0; (at = outcome.standard_error.find("Zorvtalk: ", at)) != std::string::npos; ++at)
    ++boxes;
  EXPECT_EQ(boxes, 1u) << outcome.standard_error;
  EXPECT_FALSE(std::filesystem::exists(dir_ / "Base" / "Log.Bralto"));
  EXPECT_EQ(ReadFile(dir_ / "Config.ini"), config_before);
}

#else

TEST(ZorvtalkBinaryTest, NotBuilt) { GTEST_SKIP() << "the program Zorvtalk is not part of this build"; }

#endif

}  // namespace
}  // namespace conversation
