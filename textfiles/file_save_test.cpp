// Whole-file saves against the real file system: kills part-way, another program's save in progress,
// leftovers of earlier versions, read-only files, folders that refuse the temporary file, and cut rich-text
// files kept before the first save over them.
#include "textfiles/file_save.h"

#include <fcntl.h>
#include <grp.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "textfiles/damaged_files.h"
#include "textfiles/exception.h"
#include "textfiles/file_save_test_support.h"
#include "textfiles/file_size_limit_test_support.h"
#include "textfiles/line_list.h"
#include "textfiles/parsed_file_cache.h"
#include "textfiles/rtf.h"
#include "textfiles/text.h"

namespace forms {
namespace {

namespace fs = std::filesystem;
using namespace literals;

using testing::FileSaveTest;
using testing::kNobody;

// A save killed at any moment leaves the old content or the new, and at most its one temporary file,
// which the next save takes over: after many kills and one normal save nothing is left beside the file.
TEST_F(FileSaveTest, KillsPartWayLeaveAtMostOneTemporaryFileAndTheNextSaveRemovesIt) {
  constexpr int kLines = 10000;
  const std::string first = BigRichText('a', kLines);
  const std::string second = BigRichText('b', kLines);
  Write("Base/Words.Dat", first);
  // Both lists are made once, before the children are forked, so that each child starts saving at once.
  RichLines a, b;
  a.LoadFromFile("Base\\Words.Dat");
  b.Assign(std::vector<std::string>(kLines, std::string(60, 'b')));
  const fs::path temporary = "Base/.Words.Dat.saving";
  std::mt19937 rng(12);
  int interrupted = 0;
  for (int kill = 0; kill < 60; ++kill) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      for (int i = 0;; ++i) (i % 2 == 0 ? b : a).SaveToFile("Base\\Words.Dat");
    }
    // Every other kill waits until a save has its temporary file open, so that kills part-way through the
    // write are certain however slow the machine (a sanitizer build spends most of a save making the
    // bytes); the others fall at random moments.
    if (kill % 2 == 0) {
      const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(20);
      std::error_code ec;
      while (!fs::exists(temporary, ec) && std::chrono::steady_clock::now() < give_up) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
      }
      std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(0, 2000)(rng)));
    } else {
      std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(3000, 40000)(rng)));
    }
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    const auto names = Entries("Base");
    ASSERT_LE(names.size(), 2u) << "kill " << kill;
    if (names.size() == 2) {
      EXPECT_EQ(names[0], ".Words.Dat.saving");
      ++interrupted;
    }
    const std::string now = Read("Base/Words.Dat");
    EXPECT_TRUE(now == first || now == second) << "kill " << kill << " left " << now.size() << " bytes";
  }
  EXPECT_GT(interrupted, 0) << "no kill hit a save part-way";
  RichLines last;
  last.Add("last");
  last.SaveToFile("Base\\Words.Dat");
  EXPECT_EQ(Entries("Base"), std::vector<std::string>{"Words.Dat"});
  EXPECT_EQ(ReadRichText(Read("Base/Words.Dat")), std::vector<std::string>{"last"});
}

// The temporary file of another program's save in progress is neither removed nor written; a save waits
// for it, and once that program is gone its leftover is taken over.
TEST_F(FileSaveTest, AnotherProgramsSaveInProgressIsLeftAlone) {
  Write("Base/Words.Dat", "old\r\n");
  int held[2], release[2];
  ASSERT_EQ(::pipe(held), 0);
  ASSERT_EQ(::pipe(release), 0);
  const pid_t pid = ::fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    const int fd = ::open("Base/.Words.Dat.saving", O_RDWR | O_CREAT, 0600);
    const bool ok = fd >= 0 && ::flock(fd, LOCK_EX) == 0 && ::write(fd, "part", 4) == 4;
    ::close(release[1]);
    if (::write(held[1], ok ? "1" : "0", 1) != 1) ::_exit(1);
    char c;
    while (::read(release[0], &c, 1) > 0) {
    }
    ::_exit(0);  // dies mid-save: the file stays, its lock goes
  }
  ::close(release[0]);
  char c = 0;
  ASSERT_EQ(::read(held[0], &c, 1), 1);
  ASSERT_EQ(c, '1');

  RemoveLeftoverSaves({"Base"});
  EXPECT_EQ(Read("Base/.Words.Dat.saving"), "part") << "a save in progress was touched";

  std::thread finisher([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    ::close(release[1]);
  });
  RichLines lines;
  lines.Add("new");
  lines.SaveToFile("Base\\Words.Dat");  // waits for the other save to end
  finisher.join();
  int status = 0;
  ::waitpid(pid, &status, 0);
  EXPECT_EQ(ReadRichText(Read("Base/Words.Dat")), std::vector<std::string>{"new"});
  EXPECT_EQ(Entries("Base"), std::vector<std::string>{"Words.Dat"});
  ::close(held[0]);
  ::close(held[1]);
}

// At start: leftovers no save holds go, so do the randomly named ones of earlier versions beside their
// file once they are old; anything else stays.
TEST_F(FileSaveTest, TheStartRemovesLeftovers) {
  const struct {
    const char* name;
    bool old;
    bool stays;
  } cases[] = {
      {"Words.Dat", true, true},
      {".Words.Dat.saving", false, false},
      {".Config.ini.saving", false, false},
      {".Words.Dat.tmp123456789", true, false},
      {".Words.Dat.tmp987", false, true},      // may be an earlier version's save in progress
      {".Gone.Dat.tmp55", true, true},         // not beside a file of that name
      {".Words.Dat.tmp", true, true},          // no digits: not one of ours
      {".Words.Dat.tmp12x", true, true},
      {"notes.saving", false, true},           // not hidden: not one of ours
  };
  for (const auto& c : cases) {
    Write(fs::path("Base") / c.name, "x");
    if (c.old) {
      const timespec hour_ago{::time(nullptr) - 3600, 0};
      const timespec times[2] = {hour_ago, hour_ago};
      ASSERT_EQ(::utimensat(AT_FDCWD, (fs::path("Base") / c.name).c_str(), times, 0), 0);
    }
  }
  fs::create_directories("Base/.sub.saving");
  RemoveLeftoverSaves({"base", "Missing"});
  for (const auto& c : cases) EXPECT_EQ(fs::exists(fs::path("Base") / c.name), c.stays) << c.name;
  EXPECT_TRUE(fs::exists("Base/.sub.saving"));
}

// A file without any write bit is read-only for every user, root included.
TEST_F(FileSaveTest, AFileWithoutWriteBitsIsNeverReplaced) {
  for (const mode_t mode : {0444, 0400, 0555, 0000}) {
    Write("Base/Words.Dat", "old\r\n");
    ::chmod("Base/Words.Dat", mode);
    RichLines lines;
    lines.Add("new");
    try {
      lines.SaveToFile("Base\\Words.Dat");
      ADD_FAILURE() << std::oct << mode << " was replaced";
    } catch (const EFCreateError& e) {
      EXPECT_EQ(e.Message(), "Cannot create file Base\\Words.Dat");
    }
    ::chmod("Base/Words.Dat", 0644);
    EXPECT_EQ(Read("Base/Words.Dat"), "old\r\n") << std::oct << mode;
    EXPECT_EQ(Entries("Base"), std::vector<std::string>{"Words.Dat"});
  }
}

// A folder the user may not write: a file that may be written is written in place, nothing else is.
// Root writes into any folder, so this runs as an unprivileged user (the test run does so).
TEST_F(FileSaveTest, AFolderThatRefusesTheTemporaryFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  Write("Base/Words.Dat", "old words\r\n");
  Write("Base/W1.Dat", "old reply\r\n");
  ::chmod("Base/W1.Dat", 0444);
  struct stat before {};
  ASSERT_EQ(::stat("Base/Words.Dat", &before), 0);
  fs::permissions("Base", fs::perms::owner_read | fs::perms::owner_exec);

  RichLines lines;
  lines.Add("new words");
  lines.SaveToFile("Base\\Words.Dat");
  EXPECT_EQ(ReadRichText(Read("Base/Words.Dat")), std::vector<std::string>{"new words"});
  struct stat after {};
  ASSERT_EQ(::stat("Base/Words.Dat", &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino) << "not written in place";
  // Shorter content is cut to its length.
  PlainLines short_lines;
  short_lines.Add("w");
  short_lines.SaveToFile("Base\\Words.Dat");
  EXPECT_EQ(Read("Base/Words.Dat"), "w\r\n");

  EXPECT_THROW(lines.SaveToFile("Base\\W1.Dat"), EFCreateError);
  EXPECT_EQ(Read("Base/W1.Dat"), "old reply\r\n");
  EXPECT_THROW(lines.SaveToFile("Base\\New.Dat"), EFCreateError);

  // A full disk while writing in place leaves the file as it was.
  RichLines big;
  for (int i = 0; i < 2000; ++i) big.Add(std::string(60, 'x'));
  {
    const testing::FileSizeLimit limit(4096);
    ASSERT_TRUE(limit.Set());
    EXPECT_THROW(big.SaveToFile("Base\\Words.Dat"), EFCreateError);
  }
  EXPECT_EQ(Read("Base/Words.Dat"), "w\r\n");

  fs::permissions("Base", fs::perms::owner_all, fs::perm_options::add);
  EXPECT_EQ(Entries("Base"), (std::vector<std::string>{"W1.Dat", "Words.Dat"}));
}

// In a sticky folder such as /tmp another owner's file cannot be renamed over, but may be written in place.
TEST_F(FileSaveTest, AnotherOwnersFileInAStickyFolderIsWrittenInPlace) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a file of another owner";
  fs::permissions(dir_, fs::perms::all);
  fs::create_directories("Shared");
  ::chmod("Shared", 01777);
  Write("Shared/Txt.Dat", "phrase\r\n");
  ::chmod("Shared/Txt.Dat", 0666);
  const std::string path = (dir_ / "Shared" / "Txt.Dat").string();
  EXPECT_TRUE(AsNobody([&] {
    RichLines reply;
    reply.Add("reply");
    try {
      reply.SaveToFile(path);
    } catch (const Exception&) {
      return false;
    }
    return true;
  }));
  EXPECT_EQ(ReadRichText(Read("Shared/Txt.Dat")), std::vector<std::string>{"reply"});
  struct stat st {};
  ASSERT_EQ(::stat("Shared/Txt.Dat", &st), 0);
  EXPECT_EQ(st.st_uid, 0u);
  EXPECT_EQ(Entries("Shared"), std::vector<std::string>{"Txt.Dat"});
}

// A link that another user planted in a shared sticky folder is not followed: the save would otherwise
// write the reply over whatever file of this user it names. The user's own link there is followed.
TEST_F(FileSaveTest, AnotherUsersLinkInAStickyFolderIsNotFollowed) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to make a link of another owner";
  fs::create_directories("Shared");
  ::chmod("Shared", 01777);
  Write("Base/Words.Dat", "mine\r\n");
  fs::create_symlink(dir_ / "Base" / "Words.Dat", "Shared/Txt.Dat");
  ASSERT_EQ(::lchown("Shared/Txt.Dat", kNobody, kNobody), 0);
  RichLines reply;
  reply.Add("reply");
  const std::string path = (dir_ / "Shared" / "Txt.Dat").string();
  try {
    reply.SaveToFile(path);
    ADD_FAILURE() << "saved through another user's link";
  } catch (const Exception& error) {
    EXPECT_EQ(error.Message(), "Cannot create file " + path);
  }
  EXPECT_EQ(Read("Base/Words.Dat"), "mine\r\n");
  EXPECT_TRUE(fs::is_symlink("Shared/Txt.Dat"));

  ASSERT_EQ(::lchown("Shared/Txt.Dat", 0, 0), 0);
  reply.SaveToFile(path);
  EXPECT_EQ(ReadRichText(Read("Base/Words.Dat")), std::vector<std::string>{"reply"});
  EXPECT_TRUE(fs::is_symlink("Shared/Txt.Dat"));
}

TEST(CutRichTextTest, ADocumentIsCutWhenItsOutermostGroupNeverCloses) {
  const std::string whole = WriteRichText({"a", "b"});
  const struct {
    const char* name;
    std::string bytes;
    bool cut;
  } cases[] = {
      {"Whole", whole, false},
      {"WholeWithLineEndAfter", whole + "\r\n", false},
      {"LastBraceMissing", whole.substr(0, whole.rfind('}')), true},
      {"CutAfterTheFontTable", R"({\rtf1\ansi{\fonttbl{\f0 Arial;}})", true},
      {"CutInAWord", R"({\rtf1 a\pa)", true},
      {"EscapedBracesAreText", R"({\rtf1 \} \{ \\}\par})", false},
      {"EscapedClosingBraceDoesNotClose", R"({\rtf1 a\})", true},
      {"BinaryDataMayHoldBraces", std::string("{\\rtf1 \\bin2 }}x}"), false},
      {"BinaryDataCut", std::string("{\\rtf1 \\bin9 }}"), true},
      {"PlainTextIsNeverCut", "plain {text\r\n", false},
      {"Empty", "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsCutRichText(c.bytes), c.cut) << c.name;
}

// The copy cannot be made (a folder the user may not write): the cut file is not saved over.
TEST_F(FileSaveTest, ACutFileThatCannotBeKeptIsNotSavedOver) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  const std::string whole = WriteRichText({"header", "KEY^reply;"});
  const std::string cut = whole.substr(0, whole.size() - 5);
  Write("Base/Words.Dat", cut);
  fs::permissions("Base", fs::perms::owner_read | fs::perms::owner_exec);
  RichLines re2;
  re2.LoadFromFile("Base\\Words.Dat");
  re2.Add("NEW^");
  EXPECT_THROW(re2.SaveToFile("Base\\Words.Dat"), EFCreateError);
  EXPECT_EQ(Read("Base/Words.Dat"), cut);
}

}  // namespace
}  // namespace forms
