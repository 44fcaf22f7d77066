// Config.ini: rows, keys, and the rule that an unread list is never saved over the file.
#include "conversation/settings_file.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "textfiles/exception.h"
#include "textfiles/text.h"

namespace conversation {
namespace {

namespace fs = std::filesystem;

// Runs SettingsFile against a real Config.ini in a temporary folder made for the running test. The
// class opens the file by a relative name, so the fixture makes that folder the working directory
// and restores the old one afterwards. A test puts raw bytes on disk with Write, acts through
// settings_, then checks the list lines_ in memory or the bytes given by Read. The two can differ,
// because a write changes the list at once and the file only when a save succeeds.
class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = fs::current_path();
    // The process id and the test's name keep test processes running side by side out of each
    // other's folder.
    dir_ = fs::temp_directory_path() / ("settings-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    fs::current_path(dir_);
  }
  void TearDown() override {
    // Leaves the folder before deleting it, so the process is not left with a working directory
    // that is gone.
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  // Binary mode keeps \r and \n as given; the temporary stream closes at the end of the statement,
  // so the bytes are in the file before the next step.
  static void Write(const std::string& bytes) { std::ofstream("Config.ini", std::ios::binary) << bytes; }
  static std::string Read() {
    std::ifstream in("Config.ini", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Gives the message of a forms::Exception, or the empty text when f throws nothing, so a missing
  // error fails the comparison. Other exception types pass through.
  template <typename F>
  static std::string ErrorOf(F&& f) {
    try {
      f();
    } catch (const forms::Exception& e) {
      return e.Message();
    }
    return "";
  }
  forms::PlainLines lines_;
  // Declared after lines_, to which it keeps a reference.
  SettingsFile settings_{lines_};
  fs::path old_, dir_;
};

// A lone \n, a lone \r and \r\n each end one line, and the blank line counts as row 4. The save
// writes \r\n after every line, the last one included.
TEST_F(SettingsFileTest, RowsAreLinesWhateverTheirLineEnds) {
  Write("[Zorvane]\nVisual effect=Yes\rSound effect=no\r\n\r\nFont 1=MS Sans Serif=x\nplain line");
  settings_.Load();
  EXPECT_TRUE(settings_.ConfigLoaded());
  EXPECT_EQ(settings_.ReadRow(1), "[Zorvane]");
  EXPECT_EQ(settings_.ReadRow(2), "Yes");
  EXPECT_EQ(settings_.ReadRow(3), "no");
  EXPECT_EQ(settings_.ReadRow(4), "");
  EXPECT_EQ(settings_.ReadRow(5), "MS Sans Serif=x");
  EXPECT_EQ(settings_.ReadRow(6), "plain line");
  EXPECT_EQ(ErrorOf([&] { settings_.ReadRow(7); }), "List index out of bounds (6)");
  settings_.Save();
  EXPECT_EQ(Read(),
            "[Zorvane]\r\nVisual effect=Yes\r\nSound effect=no\r\n\r\nFont 1=MS Sans Serif=x\r\nplain line\r\n");
}

// A leading space is accepted and a trailing one is not; $ marks hexadecimal, so $FF gives 255.
TEST_F(SettingsFileTest, IntegersFollowThePlatformRule) {
  Write("Size 1= 10\nSize 2=10 \nC=$FF\nE=\n");
  settings_.Load();
  EXPECT_EQ(settings_.ReadRowInteger(1), 10);
  EXPECT_EQ(ErrorOf([&] { settings_.ReadRowInteger(2); }), "'10 ' is not a valid integer value");
  EXPECT_EQ(settings_.ReadRowInteger(3), 255);
  EXPECT_EQ(ErrorOf([&] { settings_.ReadRowInteger(4); }), "'' is not a valid integer value");
}

TEST_F(SettingsFileTest, EmptyOrUnloadedListReadsEmptyAndWritesByAppending) {
  EXPECT_EQ(settings_.ReadRow(3), "");
  EXPECT_EQ(settings_.ReadRow(31), "");
  settings_.WriteRow(33, "Yes");
  EXPECT_EQ(lines_.Lines(), std::vector<std::string>{"=Yes"});
  // The first write ignored its row number and appended, so the list now has one line and row 33
  // is out of range.
  EXPECT_EQ(ErrorOf([&] { settings_.WriteRow(33, "No"); }), "List index out of bounds (32)");
  EXPECT_EQ(lines_.Lines(), std::vector<std::string>{"=Yes"});
}

TEST_F(SettingsFileTest, WriteByKeyFindsTheKeyInAnyCaseAndMovesNoRow) {
  Write("a\ncolour main background=255\nAdres=D:\\Txt.Dat\nlast=1\n");
  settings_.Load();
  settings_.WriteKey("Colour main background", "65280");
  // The whole line is replaced, so the name takes the spelling of the key passed in.
  EXPECT_EQ(lines_.Line(1), "Colour main background=65280");
  settings_.WriteKey("Adres", "");
  EXPECT_EQ(lines_.Line(2), "Adres=");
  EXPECT_EQ(lines_.Count(), 4);
  settings_.WriteKey("Missing", "");
  EXPECT_EQ(lines_.Count(), 4);
  settings_.WriteKey("New key", "v");
  EXPECT_EQ(lines_.Line(4), "New key=v");
  settings_.WriteKey("a", "x");  // a line without "=" has no name and never matches
  EXPECT_EQ(lines_.Line(0), "a");
  EXPECT_EQ(lines_.Line(5), "a=x");
}

TEST_F(SettingsFileTest, WriteRowKeepsTheName) {
  Write("x=1\nRepeat=Yes\nno equals\n");
  settings_.Load();
  settings_.WriteRow(2, "No");
  // A line without "=" has no name to keep: its old text is dropped and "=v" remains.
  settings_.WriteRow(3, "v");
  EXPECT_EQ(lines_.Lines(), (std::vector<std::string>{"x=1", "Repeat=No", "=v"}));
}

TEST_F(SettingsFileTest, MissingFileFailsAndTheFirstSaveCreatesIt) {
  EXPECT_EQ(ErrorOf([&] { settings_.Load(); }), "Cannot open file Config.ini");
  EXPECT_FALSE(settings_.ConfigLoaded());
  settings_.WriteKey("Visual effect", "No");
  settings_.Save();
  EXPECT_TRUE(settings_.ConfigLoaded());
  EXPECT_EQ(Read(), "Visual effect=No\r\n");
  settings_.WriteKey("Sound effect", "Yes");
  // The first save set ConfigLoaded, so this one reads the file again and adds only the new key to
  // it.
  settings_.Save();
  EXPECT_EQ(Read(), "Visual effect=No\r\nSound effect=Yes\r\n");
}

TEST_F(SettingsFileTest, UnreadListIsNeverSavedOverAnExistingFile) {
  Write("Adres=keep\r\n");
  settings_.WriteKey("Adres", "other");  // the load never happened (or failed)
  settings_.Save();
  EXPECT_EQ(Read(), "Adres=keep\r\n");
  EXPECT_FALSE(settings_.ConfigLoaded());
  EXPECT_EQ(lines_.Line(0), "Adres=other");  // the change stays in memory
}

// Load reads into a separate list first, so a failure never reaches the old lines.
TEST_F(SettingsFileTest, FailedLoadKeepsWhatTheListHeld) {
  Write("a=1\n");
  settings_.Load();
  fs::remove("Config.ini");
  EXPECT_THROW(settings_.Load(), forms::EFOpenError);
  EXPECT_EQ(lines_.Lines(), std::vector<std::string>{"a=1"});
}

TEST_F(SettingsFileTest, EmptyFileHasNoRowsAndSavesAsZeroBytes) {
  Write("");
  settings_.Load();
  EXPECT_TRUE(settings_.ConfigLoaded());
  EXPECT_EQ(settings_.ReadRow(7), "");
  // Loaded with no lines still counts as loaded, so this save does write the file.
  settings_.Save();
  EXPECT_EQ(Read(), "");
}

// Zorvtalk and Zorvset on one file, each with its own list: a save puts only its own writes into the
// file as the other left it.
TEST_F(SettingsFileTest, EachSaveChangesOnlyItsOwnRowsOfTheFileAsItIsNow) {
  Write("Visual effect=Yes\r\nSound effect=Yes\r\nColour main background=12632256\r\nAdres=D:\\Txt.Dat\r\n"
        "Repeat=Yes\r\n");
  forms::PlainLines other_lines;
  SettingsFile other{other_lines};
  settings_.Load();
  other.Load();

  other.WriteKey("Colour main background", "255");
  other.Save();
  // This list still holds 12632256 in row 3. The save repeats only the two writes made here on the
  // file as read again, so the other program's 255 survives.
  settings_.WriteRow(5, "No");
  settings_.WriteKey("Adres", "/tmp/Txt.Dat");
  settings_.Save();
  const std::string both =
      "Visual effect=Yes\r\nSound effect=Yes\r\nColour main background=255\r\nAdres=/tmp/Txt.Dat\r\n"
      "Repeat=No\r\n";
  EXPECT_EQ(Read(), both);
  // The list holds the file as saved.
  EXPECT_EQ(settings_.ReadRow(3), "255");

  other.WriteKey("sound effect", "No");
  other.Save();
  EXPECT_EQ(Read(),
            "Visual effect=Yes\r\nsound effect=No\r\nColour main background=255\r\nAdres=/tmp/Txt.Dat\r\n"
            "Repeat=No\r\n");
  // A save with nothing written leaves the other program's rows as they are.
  settings_.Save();
  // The list held "Yes" here until the save, which had no writes to repeat but still took over the
  // lines on disk.
  EXPECT_EQ(settings_.ReadRow(2), "No");
}

TEST_F(SettingsFileTest, AFailedSaveKeepsItsWritesForTheNextSaveOnTheFileAsItIsThen) {
  Write("Visual effect=Yes\r\nAdres=D:\\Txt.Dat\r\n");
  settings_.Load();
  // Nothing can replace a folder that stands at the name.
  fs::remove("Config.ini");
  fs::create_directory("Config.ini");
  settings_.WriteKey("Adres", "/tmp/Txt.Dat");
  // The error leaves Save before the waiting writes are cleared, so the Adres write is kept.
  EXPECT_EQ(ErrorOf([&] { settings_.Save(); }), "Cannot create file Config.ini");
  EXPECT_TRUE(fs::is_directory("Config.ini"));
  // The other program saves meanwhile; the next save here carries both writes of this one.
  fs::remove("Config.ini");
  Write("Visual effect=No\r\nAdres=D:\\Txt.Dat\r\nColour main background=255\r\n");
  settings_.WriteRow(1, "Yes");
  // Repeats the waiting writes in order, Adres and then row 1, on the new file; its colour row,
  // never seen by this list, stays.
  settings_.Save();
  EXPECT_EQ(Read(), "Visual effect=Yes\r\nAdres=/tmp/Txt.Dat\r\nColour main background=255\r\n");
}

}  // namespace
}  // namespace conversation
