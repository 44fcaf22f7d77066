// Line lists on disk: reading and counting rules, names, errors, atomic saves and the parsed-file cache.
#include "textfiles/line_list.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>

#include "textfiles/exception.h"
#include "textfiles/file_names.h"
#include "textfiles/file_size_limit_test_support.h"
#include "textfiles/parsed_file_cache.h"
#include "textfiles/rtf.h"

namespace forms {
namespace {

namespace fs = std::filesystem;

// Runs each test in a fresh working directory with an empty Base folder.
class LineListTest : public ::testing::Test {
 protected:
  // Process number and test name keep tests that run at the same time in separate folders, and a
  // folder left under the same name is removed first. The working directory moves there because
  // the tests use relative names such as Base\Words.Dat. The parsed-file cache is shared by the
  // whole process, so it is emptied to keep one test's entries out of the next.
  void SetUp() override {
    old_ = fs::current_path();
    dir_ = fs::temp_directory_path() / ("lines-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "Base");
    fs::current_path(dir_);
    ParsedFileCache::Instance().Clear();
  }
  // The old working directory comes back first, so that the process no longer stands in the folder
  // being removed. Base must still exist at this point: this form of fs::permissions throws when
  // the path is missing.
  void TearDown() override {
    fs::current_path(old_);
    fs::permissions(dir_ / "Base", fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(dir_);
  }
  // Overwrites an existing file in place rather than replacing it, and follows a symbolic link.
  // The stream is a temporary, so the bytes are flushed and the file closed before the next
  // statement of a test runs.
  static void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
  }
  // A file that cannot be opened reads as the empty text, so comparing with "" does not prove that
  // the file exists.
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  fs::path old_, dir_;
};

// Only CR followed by LF counts as one line end. In "a\n\rb" the two stand the other way round, so
// they are two line ends with an empty line between them.
TEST(PlainTextTest, SplitsAtEveryKindOfLineEnd) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"", {}},
      {"\r\n", {""}},
      {"a", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\r\nb\r\n", {"a", "b"}},
      {"a\r\n\r\nb", {"a", "", "b"}},
      {"a\r\n\r\n", {"a", ""}},
      {"a\rb\nc", {"a", "b", "c"}},
      {"a\n\rb", {"a", "", "b"}},
      {"\n\n", {"", ""}},
  };
  for (const auto& c : cases) EXPECT_EQ(SplitPlainText(c.text), c.lines) << ::testing::PrintToString(c.text);
}

TEST(LineListReadTest, OutOfRangeReadsGiveEmptyTextAndLongLinesAreCutOnlyOnRead) {
  RichLines lines;
  EXPECT_EQ(lines.Count(), 0);
  EXPECT_EQ(lines.Strings(0), "");
  lines.Add("one");
  lines.Add(std::string(4094, 'a'));
  lines.Add(std::string(4095, 'b'));
  lines.Add(std::string(5000, 'c'));
  for (int index : {-2, -1, 4, 100}) EXPECT_EQ(lines.Strings(index), "") << index;
  // 4,096 characters are read with the line end, CR LF: 4,094 come back whole, 4,095 are cut.
  EXPECT_EQ(lines.Strings(1), std::string(4094, 'a'));
  EXPECT_EQ(lines.Strings(2), std::string(4094, 'b'));
  EXPECT_EQ(lines.Strings(3), std::string(4094, 'c'));
  EXPECT_EQ(lines.Line(3).size(), 5000u);  // the list keeps the whole line
  // Four lines have the indexes 0 to 3, so 4 is the first one refused. Reading there gives empty
  // text, but changing the list throws.
  EXPECT_THROW(lines.Delete(4), EListError);
  lines.Delete(0);
  // The 4,094-character line has moved up to index 0 and still comes back whole.
  EXPECT_EQ(lines.Strings(0).size(), 4094u);
}

// "a\r\n\r\n" counts 2: the first line end closes "a", the second closes an empty line, and
// nothing after it adds a third.
TEST_F(LineListTest, CountIgnoresOnlyOneFinalEmptyLine) {
  RichLines lines;
  for (const auto& [text, count] : std::vector<std::pair<std::string, int>>{
           {"", 0}, {"a\r\nb", 2}, {"a\r\nb\r\n", 2}, {"a\r\n\r\nb\r\n", 3}, {"a\r\n\r\n", 2}}) {
    Write("Base/List.Dat", text);
    lines.LoadFromFile("Base\\List.Dat");
    EXPECT_EQ(lines.Count(), count) << ::testing::PrintToString(text);
  }
}

TEST_F(LineListTest, NamesMatchWithoutRegardToCaseAndBackslashes) {
  Write("Base/Words.Dat", "first\r\nsecond\r\n");
  RichLines lines;
  lines.LoadFromFile("Base\\words.dat");
  ASSERT_EQ(lines.Count(), 2);
  lines.LoadFromFile("BASE\\WORDS.DAT");
  EXPECT_EQ(lines.Strings(1), "second");
  lines.Add("third");
  lines.SaveToFile("base\\words.DAT");  // writes the existing file, not a second one
  // One entry shows both that no second spelling of the name was created and that no temporary
  // file stayed behind.
  EXPECT_EQ(std::distance(fs::directory_iterator("Base"), fs::directory_iterator()), 1);
  EXPECT_TRUE(IsRichText(Read("Base/Words.Dat")));
}

TEST_F(LineListTest, CyrillicNamesMatchWithoutRegardToCase) {
  Write(fs::path("Base") / "\xD0\x9B\xD0\xBE\xD0\xB3.txt", "x\r\n");  // "Лог.txt" in UTF-8
  RichLines lines;
  lines.LoadFromFile("Base\\\xEB\xEE\xE3.TXT");  // "лог.TXT" in Windows-1251
  EXPECT_EQ(lines.Count(), 1);
}

// RichLines writes rich text whatever form it loaded. The bytes on disk are parsed here directly,
// because the save also hands its lines to the cache and a later load alone might not prove what
// was written.
TEST_F(LineListTest, PlainFileWithAnAppendedLineComesBackAsRichText) {
  Write("Base/W2.Dat", "\xCF\xF0\xE8\xE2\xE5\xF2.\r\n\xCA\xE0\xEA \xE4\xE5\xEB\xE0?\r\n");
  RichLines lines;
  lines.LoadFromFile("Base\\W2.Dat");
  lines.Add("\xCD\xEE\xE2\xE0\xFF.");
  lines.SaveToFile("Base\\W2.Dat");
  const std::string bytes = Read("Base/W2.Dat");
  ASSERT_TRUE(IsRichText(bytes));
  EXPECT_EQ(ReadRichText(bytes),
            (std::vector<std::string>{"\xCF\xF0\xE8\xE2\xE5\xF2.", "\xCA\xE0\xEA \xE4\xE5\xEB\xE0?",
                                      "\xCD\xEE\xE2\xE0\xFF."}));
  RichLines again;
  again.LoadFromFile("Base\\W2.Dat");
  EXPECT_EQ(again.Lines(), lines.Lines());
}

// Messages must carry the name exactly as passed in, with its backslashes and drive letter, not
// the path it was resolved to. The name Base is a folder, which can be neither loaded nor saved as
// a file.
TEST_F(LineListTest, ErrorsNameTheFileAsTheProgramNamedIt) {
  RichLines lines;
  struct Case {
    std::string name;
    bool load;
    std::string message;
  } cases[] = {
      {"Base\\Nope.Dat", true, "Cannot open file Base\\Nope.Dat"},
      {"D:\\Txt.Dat", true, "Cannot open file D:\\Txt.Dat"},
      {"D:\\Txt.Dat", false, "Cannot create file D:\\Txt.Dat"},
      {"NoFolder\\X.Dat", false, "Cannot create file NoFolder\\X.Dat"},
      {"Base", false, "Cannot create file Base"},
      {"Base", true, "Cannot open file Base"},
  };
  for (const auto& c : cases) {
    try {
      if (c.load) {
        lines.LoadFromFile(c.name);
      } else {
        lines.SaveToFile(c.name);
      }
      // Records the failure without leaving the test, so the remaining cases still run.
      ADD_FAILURE() << c.name << " did not fail";
    } catch (const Exception& e) {
      EXPECT_EQ(e.Message(), c.message);
    }
  }
}

TEST_F(LineListTest, AbsolutePathIsTakenAsItStands) {
  RichLines lines;
  lines.Add("reply");
  const std::string absolute = (dir_ / "Txt.Dat").string();
  lines.SaveToFile(absolute);
  RichLines again;
  again.LoadFromFile(absolute);
  EXPECT_EQ(again.Strings(0), "reply");
}

TEST_F(LineListTest, FailedSaveLeavesTheOldFileWhole) {
  Write("Base/Words.Dat", "old\r\n");
  RichLines lines;
  // Each line has 11 characters, so the text alone is 220,000 bytes, far past the 4,096-byte limit
  // set below.
  for (int i = 0; i < 20000; ++i) lines.Add("\xCA\xCB\xDE\xD7^\xCE\xF2\xE2\xE5\xF2;");
  {
    // The limit applies to the whole process, so it lives in its own block and is lifted before
    // the checks that follow.
    const testing::FileSizeLimit limit(4096);
    ASSERT_TRUE(limit.Set());
    EXPECT_THROW(lines.SaveToFile("Base\\Words.Dat"), EFCreateError);
  }
  EXPECT_EQ(Read("Base/Words.Dat"), "old\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator("Base"), fs::directory_iterator()), 1) << "temporary left";
}

// Renaming a new file onto the link's own name would put a regular file in its place and leave
// Real/Words.Dat old, so the save has to reach the file the link names.
TEST_F(LineListTest, SavingThroughASymbolicLinkKeepsTheLink) {
  fs::create_directories("Real");
  Write("Real/Words.Dat", "a\r\n");
  fs::create_symlink(dir_ / "Real" / "Words.Dat", "Base/Words.Dat");
  RichLines lines;
  lines.LoadFromFile("Base\\Words.Dat");
  lines.Add("b");
  lines.SaveToFile("Base\\Words.Dat");
  EXPECT_TRUE(fs::is_symlink("Base/Words.Dat"));
  EXPECT_EQ(ReadRichText(Read("Real/Words.Dat")), (std::vector<std::string>{"a", "b"}));
}

TEST_F(LineListTest, PlainListsWriteCrLfAfterEveryLine) {
  Write("Config.ini", "a=1\nb=2\rc=3");
  PlainLines lines;
  lines.LoadFromFile("config.INI");
  ASSERT_EQ(lines.Count(), 3);
  lines.SaveToFile("Config.ini");
  EXPECT_EQ(Read("Config.ini"), "a=1\r\nb=2\r\nc=3\r\n");
  lines.Clear();
  // An empty list writes an empty file, not a single CR LF.
  lines.SaveToFile("Config.ini");
  EXPECT_EQ(Read("Config.ini"), "");
}

// A file changed outside the program is read anew at the next load, however the change was made.
TEST_F(LineListTest, CacheNeverServesAChangedFile) {
  // The texts differ only in the fill letter, so every version has the same length.
  auto big = [](char fill) {
    std::vector<std::string> lines(4000, std::string(40, fill));
    return WriteRichText(lines);
  };
  Write("Base/Words.Dat", big('a'));
  RichLines lines;
  lines.LoadFromFile("Base\\Words.Dat");
  ASSERT_EQ(lines.Strings(0)[0], 'a');

  // Same size, same second: only the content can tell.
  Write("Base/Words.Dat", big('b'));
  lines.LoadFromFile("Base\\Words.Dat");
  EXPECT_EQ(lines.Strings(0)[0], 'b');

  // Same size, and the modification time put back as it was.
  struct stat before {};
  // Taken after the load of the 'b' version, so these are the times the file had when it was last
  // read.
  ASSERT_EQ(::stat("Base/Words.Dat", &before), 0);
  Write("Base/Words.Dat", big('c'));
  const timespec times[2] = {before.st_atim, before.st_mtim};
  // Sets access and modification time only. Size and modification time now match the 'b' version,
  // so a check resting on those two would serve stale lines.
  ASSERT_EQ(::utimensat(AT_FDCWD, "Base/Words.Dat", times, 0), 0);
  lines.LoadFromFile("Base\\Words.Dat");
  EXPECT_EQ(lines.Strings(0)[0], 'c');

  // A change the program saved itself, then one from outside.
  lines.Add("last");
  // The save records its own lines in the cache, so the outside write below must win over an entry
  // that no load made.
  lines.SaveToFile("Base\\Words.Dat");
  RichLines other;
  other.LoadFromFile("Base\\Words.Dat");
  EXPECT_EQ(other.Strings(other.Count() - 1), "last");
  Write("Base/Words.Dat", "plain\r\n");
  other.LoadFromFile("Base\\Words.Dat");
  EXPECT_EQ(other.Lines(), std::vector<std::string>{"plain"});
}

// A base replaced again and again, by another program's rename or by the program's own saves, is held
// once: the entry of the file a new one replaced goes when the new one is read or written.
TEST_F(LineListTest, CacheHoldsAReplacedFileOnce) {
  auto& cache = ParsedFileCache::Instance();
  cache.Clear();
  RichLines lines;
  for (int version = 0; version < 5; ++version) {
    const std::vector<std::string> content(3000, std::string(40, static_cast<char>('a' + version)));
    Write("Base/new.tmp", WriteRichText(content));
    // The rename puts a different file under the same name, unlike Write, which keeps the file and
    // changes its content.
    std::filesystem::rename(dir_ / "Base" / "new.tmp", dir_ / "Base" / "Words.Dat");
    lines.LoadFromFile("Base\\Words.Dat");
    ASSERT_EQ(lines.Strings(0)[0], 'a' + version);
    EXPECT_EQ(cache.Entries(), 1u) << "version " << version;
  }
  for (int save = 0; save < 3; ++save) {
    // Changing a list that shares its lines only with the cache asks the cache to give them up.
    // The save then records the new lines, and the count must be back at one.
    lines.Add("saved " + std::to_string(save));
    lines.SaveToFile("Base\\Words.Dat");
    EXPECT_EQ(cache.Entries(), 1u) << "save " << save;
  }
  RichLines again;
  again.LoadFromFile("Base\\Words.Dat");
  EXPECT_EQ(again.Strings(again.Count() - 1), "saved 2");
}

TEST_F(LineListTest, ChangingALoadedListDoesNotChangeAnotherLoadOfTheSameFile) {
  Write("Base/Words.Dat", WriteRichText(std::vector<std::string>(3000, std::string(30, 'x'))));
  RichLines first, second;
  first.LoadFromFile("Base\\Words.Dat");
  second.LoadFromFile("Base\\Words.Dat");
  // While the cache and both lists hold the same storage, it has three owners. Mutable takes lines
  // over only when there are two, the list and the cache, so here it must copy or second would
  // change too.
  first.Delete(0);
  first.Add("new");
  EXPECT_EQ(second.Count(), 3000);
  EXPECT_EQ(second.Strings(2999), std::string(30, 'x'));
  RichLines third;
  third.LoadFromFile("Base\\Words.Dat");
  // A fresh load must not see the change either: first ends with 3,000 lines as well, but the
  // cached lines must not be the ones it edited.
  EXPECT_EQ(third.Count(), 3000);
}

// What a save records is proved against the file before it is served: another program may replace the
// file between the program's rename and its record of what it wrote.
TEST_F(LineListTest, CacheProvesWhatASaveRecordedAgainstTheFile) {
  // Both contents are 20,000 bytes long, so the size cannot tell them apart.
  const std::string ours(20000, 'a');
  const std::string theirs(20000, 'b');
  Write("Base/Words.Dat", theirs);
  // Let the file's times grow older than the moment of reading would make racy.
  ::usleep(120'000);
  auto& cache = ParsedFileCache::Instance();
  // Keeps just the first byte, so the parsed result shows whose content was read: "a" for ours,
  // "b" for theirs.
  const auto parse = [](std::string_view bytes) {
    return std::vector<std::string>{std::string(bytes.substr(0, 1))};
  };
  // Records ours for a file that already holds theirs, which is the state such a replacement
  // leaves. The kind 99 differs from those of the line lists, and the load below must use the same
  // one.
  cache.Stored(dir_ / "Base" / "Words.Dat", 99, ours,
               std::make_shared<std::vector<std::string>>(parse(ours)));
  EXPECT_EQ(*cache.Load("Base\\Words.Dat", 99, parse), std::vector<std::string>{"b"});
}

TEST_F(LineListTest, APlainLineHoldingALineBreakReadsBackAsTwoLinesAlsoFromTheCache) {
  PlainLines lines;
  for (int i = 0; i < 2000; ++i) lines.Add("line of settings text " + std::to_string(i));
  // The list still counts 2,000 lines, one of them with a break inside. PlainLines::SaveToFile
  // does not hand such a list to the cache, where it could come back as 2,000 lines instead of the
  // 2,001 that the file holds.
  lines.Put(0, "first\nsecond");
  lines.SaveToFile("Config.ini");
  PlainLines again;
  again.LoadFromFile("Config.ini");
  EXPECT_EQ(again.Count(), 2001);
  EXPECT_EQ(again.Strings(1), "second");
}

}  // namespace
}  // namespace forms
