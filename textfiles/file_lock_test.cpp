// The advisory lock: two processes that change one file under it lose none of each other's changes; a
// folder where no lock file can be made is changed unlocked; the lock file stays out of the way.
#include "textfiles/file_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "textfiles/line_list.h"
#include "textfiles/parsed_file_cache.h"

namespace forms {
namespace {

namespace fs = std::filesystem;

class FileLockTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "file_lock_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::create_directory(dir_ / "Base");
    old_ = fs::current_path();
    fs::current_path(dir_);
    ParsedFileCache::Instance().Clear();
  }
  void TearDown() override {
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  fs::path dir_;
  fs::path old_;
};

// One load-change-save: the file's single line, a number, goes up by one.
void CountOnce(const char* name) {
  const FileLock lock(name);
  PlainLines lines;
  lines.LoadFromFile(name);
  const int count = std::atoi(lines.Strings(0).c_str());
  lines.Clear();
  lines.Add(std::to_string(count + 1));
  lines.SaveToFile(name);
}

TEST_F(FileLockTest, TwoProcessesCountingInOneFileLoseNoStep) {
  constexpr int kSteps = 400;
  PlainLines start;
  start.Add("0");
  start.SaveToFile("Base\\Count.Dat");
  pid_t children[2];
  for (pid_t& child : children) {
    child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      try {
        // The name spelt another way denotes the same file, and so the same lock.
        for (int i = 0; i < kSteps; ++i)
          CountOnce(&child == &children[0] ? "Base\\Count.Dat" : "base\\count.dat");
      } catch (...) {
        ::_exit(2);
      }
      ::_exit(0);
    }
  }
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  PlainLines result;
  result.LoadFromFile("Base\\Count.Dat");
  EXPECT_EQ(result.Strings(0), std::to_string(2 * kSteps));
  // The lock file is hidden beside its target and matches no name the program uses.
  EXPECT_TRUE(fs::exists(dir_ / "Base" / ".Count.Dat.lock"));
  EXPECT_FALSE(fs::exists(dir_ / "Base" / ".count.dat.lock"));
}

TEST_F(FileLockTest, NoLockWhereNoLockFileCanBeMade) {
  const FileLock missing_folder("No such folder\\Words.Dat");
  EXPECT_FALSE(missing_folder.Held());
  const FileLock held("Base\\Words.Dat");
  EXPECT_TRUE(held.Held());
}

}  // namespace
}  // namespace forms
