// The dialogue log of the main window: the header at start, the block the exit appends to
// Base\Log.Bralto, the new dialogue and the undo, and the ways of leaving that save nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "conversation/dialogue_test_support.h"

namespace conversation::testing {
namespace {

// A saved block frames its log lines with these: the rule of 80 dashes opens the header that
// T12Timer writes, and the 53 equals signs close the footer that the exit adds.
const std::string kDashes(80, '-');
const std::string kEquals(53, '=');

// Spelled out here instead of being taken from LogHeaderLines, so that a change of wording or
// spacing in the log fails these tests.
std::string HeaderLine(const std::string& date, const std::string& time) {
  return "Начало диалога:           Дата - " + date + "   |   Время - " + time;
}

// Takes its first list by value, so the caller's copy keeps its length and can still serve for
// index checks afterwards.
std::vector<std::string> Joined(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class DialogueLogTest : public DialogueWindowTest {
 protected:
  // The result tells only that the menu item took the click. FailedExitKeepsTheWindowOpenAndTheLog
  // gets true from it although the application goes on running.
  bool Exit() { return Choose(form1().N4); }
};

TEST_F(DialogueLogTest, HeaderIsWrittenOnceAtStartWithTheStartTime) {
  clock.date = "31.12.2026";
  clock.time = "23:59:58";
  ASSERT_EQ(StartAndSettle(), 0);
  EXPECT_EQ(LogLines(), (std::vector<std::string>{"", kDashes, HeaderLine("31.12.2026", "23:59:58"), ""}));
  EXPECT_FALSE(form1().T12.Enabled());
  // T12 switches itself off after writing. If it stayed on, each further firing would add another
  // four header lines.
  Advance(5000);
  EXPECT_EQ(LogLines().size(), 4u);
}

TEST_F(DialogueLogTest, HeaderEmptiesTheViewButNotTheLog) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  f.RE1.Lines().Add(W("строка"));
  f.Log.Lines().Add(W("[12:34:56] CPU:     раньше"));
  // Called directly because T12 is already off by now. The view is cleared while the log is only
  // appended to: 4 header lines, the added line at index 4, then 4 new header lines from index 5,
  // 9 in all.
  f.T12Timer();
  EXPECT_TRUE(ViewLines().empty());
  const std::vector<std::string> log = LogLines();
  ASSERT_EQ(log.size(), 9u);
  EXPECT_EQ(log[4], "[12:34:56] CPU:     раньше");
  EXPECT_EQ(std::vector<std::string>(log.begin() + 5, log.end()),
            (std::vector<std::string>{"", kDashes, HeaderLine("21.12.2026", "12:34:56"), ""}));
}

TEST_F(DialogueLogTest, FirstExitWithoutLogFileWritesOneBlock) {
  ASSERT_FALSE(FileExists("Base\\Log.Bralto"));
  clock.date = "31.12.2026";
  clock.time = "23:59:58";
  ASSERT_EQ(StartAndSettle(), 0);
  Say("привет");
  const std::vector<std::string> log = LogLines();
  // Four header lines, the user's phrase and one reply make six.
  ASSERT_EQ(log.size(), 6u);
  EXPECT_EQ(log[4].rfind("[23:59:58] USER:     ", 0), 0u) << log[4];
  EXPECT_EQ(log[5].rfind("[23:59:58] CPU:     ", 0), 0u) << log[5];
  // The run spans midnight: the footer carries the exit's date.
  clock.date = "01.01.2027";
  // The clock moves after the log lines were stamped, so they keep 23:59:58 and only the footer
  // shows the new time, in the clock's own form without a leading zero.
  clock.time = "0:00:03";
  EXPECT_TRUE(Exit());
  EXPECT_TRUE(app->Terminated());
  const std::vector<std::string> file = FileLines("Base\\Log.Bralto");
  EXPECT_EQ(file, ExitBlock(log, "01.01.2027", "0:00:03"));
  ASSERT_GE(file.size(), 3u);
  EXPECT_EQ(file[0], "");
  EXPECT_EQ(file[1], "");
  EXPECT_EQ(file[2], kDashes);
  EXPECT_EQ(file[3], HeaderLine("31.12.2026", "23:59:58"));
}

TEST_F(DialogueLogTest, ExitAppendsToTheFileWithTwoEmptyLinesBetweenBlocks) {
  // A complete block of an earlier run, 8 lines long. The exit must keep it as it is and put the
  // new block after it.
  const std::vector<std::string> old = {
      "",     "", kDashes, HeaderLine("20.12.2026", "10:00:00"), "", "", FooterLine("20.12.2026", "10:05:00"),
      kEquals};
  WritePlain("Base\\Log.Bralto", old);
  ASSERT_EQ(StartAndSettle(), 0);
  Say("погода");
  const std::vector<std::string> log = LogLines();
  EXPECT_TRUE(Exit());
  const std::vector<std::string> file = FileLines("Base\\Log.Bralto");
  EXPECT_EQ(file, Joined(old, ExitBlock(log, "21.12.2026", "12:34:56")));
  // With 8 old lines, index 7 is the old closing rule, 8 is the empty line the block adds, 9 the
  // empty first line of the log header and 10 its dashes.
  EXPECT_EQ(file[old.size() - 1], kEquals);
  EXPECT_EQ(file[old.size()], "");
  EXPECT_EQ(file[old.size() + 1], "");
  EXPECT_EQ(file[old.size() + 2], kDashes);
}

TEST_F(DialogueLogTest, ExitRightAfterNewDialogueWritesOnlyTheFooter) {
  ASSERT_EQ(StartAndSettle(), 0);
  Say("привет");
  EXPECT_TRUE(Choose(form1().N2));
  EXPECT_TRUE(LogLines().empty());
  EXPECT_TRUE(Exit());
  // N2Click cleared the header along with the dialogue, so both empty lines here come from the
  // block itself, one before and one after a log without lines.
  EXPECT_EQ(FileLines("Base\\Log.Bralto"),
            (std::vector<std::string>{"", "", FooterLine("21.12.2026", "12:34:56"), kEquals}));
}

TEST_F(DialogueLogTest, ExitAfterNewDialogueHoldsOnlyTheNewDialogue) {
  ASSERT_EQ(StartAndSettle(), 0);
  Say("привет");
  EXPECT_TRUE(Choose(form1().N2));
  // Gives the greeting armed by N2Click time to make its draw before the phrase. The log of two
  // lines checked below shows that none was added.
  Advance(10);
  Say("погода");
  const std::vector<std::string> log = LogLines();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_TRUE(Exit());
  const std::vector<std::string> file = FileLines("Base\\Log.Bralto");
  EXPECT_EQ(file, ExitBlock(log, "21.12.2026", "12:34:56"));
  // Only one empty line comes before the phrase, since the other one belonged to the cleared
  // header.
  EXPECT_EQ(file[1].rfind("[12:34:56] USER:     ", 0), 0u);
}

TEST_F(DialogueLogTest, NewDialogueEmptiesViewLogAndInputAndArmsShakeAndGreeting) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  Say("привет");
  Type("недописанное");
  f.IdleSeconds = 42;
  EXPECT_FALSE(f.T10.Enabled());
  // No time passes between this call and the checks, so T7 and T10 are seen still armed, before
  // their handlers can switch them off.
  f.N2Click();
  EXPECT_TRUE(ViewLines().empty());
  EXPECT_TRUE(LogLines().empty());
  EXPECT_EQ(InputText(), "");
  EXPECT_TRUE(f.T7.Enabled());
  EXPECT_TRUE(f.T10.Enabled());
  // The engine keeps its state.
  EXPECT_EQ(f.IdleSeconds, 42);
  EXPECT_EQ(f.Engine().ConversationDepth(), 1);
}

TEST_F(DialogueLogTest, UndoAfterAReplyRemovesOnlyTheReplyLine) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  Say("привет");
  Advance(10);
  const std::vector<std::string> view = ViewLines();
  const std::vector<std::string> log = LogLines();
  ASSERT_EQ(view.size(), 2u);
  ASSERT_EQ(log.size(), 6u);
  // Switched off first, so that finding T7 on after the undo proves that the undo armed it.
  f.T7.SetEnabled(false);
  PressKey('Z', forms::ssCtrl);
  EXPECT_EQ(ViewLines(), std::vector<std::string>(view.begin(), view.end() - 1));
  EXPECT_EQ(LogLines(), std::vector<std::string>(log.begin(), log.end() - 1));
  EXPECT_TRUE(f.T7.Enabled());
  // With the shake switched off nothing more happens; a second undo takes the user's line as well.
  Advance(10);
  EXPECT_EQ(ViewLines().size(), 1u);
  EXPECT_FALSE(f.T10.Enabled());
  f.Cancel.Click();
  EXPECT_TRUE(ViewLines().empty());
  // Of six log lines two are gone. The four left are the header, which a further undo would begin
  // to eat into, since CancelClick deletes whatever line is last.
  EXPECT_EQ(LogLines(), std::vector<std::string>(log.begin(), log.end() - 2));
}

// CancelClick checks each list's count before deleting, as the last index of an empty list would
// be -1. T7 is armed even when there was nothing to remove.
TEST_F(DialogueLogTest, UndoOfEmptyViewAndLogChangesNothing) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  f.N2Click();
  f.T7.SetEnabled(false);
  f.CancelClick();
  EXPECT_TRUE(ViewLines().empty());
  EXPECT_TRUE(LogLines().empty());
  EXPECT_TRUE(f.T7.Enabled());
}

// The close box saves nothing: an existing log file keeps its bytes, a missing one stays missing.
class CloseBoxTest : public DialogueLogTest, public ::testing::WithParamInterface<bool> {};

// The dialogue is given a phrase first, so there is something that could be saved. Comparing bytes
// also catches a changed encoding or line ending; for a missing file the bytes read as an empty
// string.
TEST_P(CloseBoxTest, LeavesTheLogFileUnchanged) {
  const bool file_exists = GetParam();
  const std::string bytes = "\r\n\r\n" + W("старый журнал") + "\r\n";
  if (file_exists) WriteBytes("Base\\Log.Bralto", bytes);
  ASSERT_EQ(StartAndSettle(), 0);
  Say("привет");
  EXPECT_TRUE(CloseByWindowSystem(form1()));
  EXPECT_TRUE(app->Terminated());
  EXPECT_EQ(FileExists("Base\\Log.Bralto"), file_exists);
  EXPECT_EQ(FileBytes("Base\\Log.Bralto"), file_exists ? bytes : "");
}

INSTANTIATE_TEST_SUITE_P(LogFile, CloseBoxTest, ::testing::Bool());

TEST_F(DialogueLogTest, FailedExitKeepsTheWindowOpenAndTheLog) {
  // A folder where the log file should be: it can be neither read nor replaced.
  std::filesystem::create_directory(dir_ / "Base" / "Log.Bralto");
  ASSERT_EQ(StartAndSettle(), 0);
  Say("привет");
  const std::vector<std::string> log = LogLines();
  // The click is accepted, but the error leaves N4Click before it reaches Close(), so the window
  // stays and a single box reports it.
  EXPECT_TRUE(Exit());
  EXPECT_FALSE(app->Terminated());
  EXPECT_TRUE(form1().Visible());
  EXPECT_EQ(ErrorBoxes().size(), 1u);
  EXPECT_EQ(LogLines(), log);
  // Once the file can be written, a later exit writes the one block.
  std::filesystem::remove(dir_ / "Base" / "Log.Bralto");
  EXPECT_TRUE(Exit());
  EXPECT_TRUE(app->Terminated());
  // One block and not two: with no file found, N4Click clears RE2 before it appends, so nothing of
  // the failed attempt is carried along.
  EXPECT_EQ(FileLines("Base\\Log.Bralto"), ExitBlock(log, "21.12.2026", "12:34:56"));
}

}  // namespace
}  // namespace conversation::testing
