// For tests of saves: a fresh private working directory with an empty Base folder for each test,
// and the helpers with which they write, read and list its files and act as an unprivileged user.
#pragma once

#include <grp.h>
#include <gtest/gtest.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "textfiles/damaged_files.h"
#include "textfiles/parsed_file_cache.h"
#include "textfiles/rtf.h"

namespace forms::testing {

// The unprivileged user as whom the saves of another user are made.
inline constexpr uid_t kNobody = 65534;

// Each test runs in a fresh private working directory with an empty Base folder.
class FileSaveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "file_save_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    std::filesystem::create_directories(dir_ / "Base");
    std::filesystem::current_path(dir_);
    ParsedFileCache::Instance().Clear();
    ForgetCutFiles();
  }
  void TearDown() override {
    std::filesystem::current_path(old_);
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_, ec)) {
      if (entry.is_directory())
        std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ec);
    }
    std::filesystem::remove_all(dir_, ec);
  }
  static void Write(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  static std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The names in a folder, sorted.
  static std::vector<std::string> Entries(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  static std::string BigRichText(char fill, int lines) {
    return WriteRichText(std::vector<std::string>(static_cast<std::size_t>(lines), std::string(60, fill)));
  }
  // Runs body in a child process as the unprivileged user; true when it gave true there.
  static bool AsNobody(const std::function<bool()>& body) {
    const pid_t pid = ::fork();
    if (pid == 0) {
      const bool ok =
          ::setgroups(0, nullptr) == 0 && ::setgid(kNobody) == 0 && ::setuid(kNobody) == 0 && body();
      ::_exit(ok ? 0 : 1);
    }
    int status = 0;
    return pid > 0 && ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  std::filesystem::path old_, dir_;
};

}  // namespace forms::testing
