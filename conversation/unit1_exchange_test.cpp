// The dialogue modes and the exchange file: the two mode switches, the poll T6 in Enter and timer
// reading, its failures, the opening of the exchange-file dialog, and two programs talking through one
// file.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "conversation/dialogue_test_support.h"
#include "conversation/input_guard.h"

namespace conversation::testing {
namespace {

using Lines = std::vector<std::string>;

constexpr forms::Color kServiceColor = 8421376;  // red 0, green 128, blue 128
const char kCpuCpuLine[] = "Сервис:   // Режим диалога Cpu\\Cpu.";
const char kCpuUserLine[] = "Сервис:   // Режим диалога Cpu\\User.";

class ExchangeTest : public DialogueWindowTest {
 protected:
  // The absolute path of the test's exchange file.
  std::string ExchangePath() const { return (dir_ / "Txt.Dat").string(); }
  // Starts, points the dialog's path field at the test's exchange file and enters Cpu\Cpu mode.
  void StartInCpuCpu(bool timer_reading) {
    ASSERT_EQ(StartAndSettle(), 0);
    form2().Edit1.SetText(ExchangePath());
    if (timer_reading) form2().RB2.SetChecked(true);
    ASSERT_TRUE(Choose(form1().Cpu31));
  }
  bool IsRichText(std::string_view name) const { return FileBytes(name).rfind("{\\rtf", 0) == 0; }
  // The view's lines without the service line of the mode switch.
  Lines DialogueLines() const {
    Lines lines;
    for (const auto& line : ViewLines()) {
      if (line != kCpuCpuLine && line != kCpuUserLine) lines.push_back(line);
    }
    return lines;
  }
};

// The lines of Base\Words.Dat that were not there before, each checked against the entry grammar: a key
// free of reserved characters, "^", then nothing or replies each ended by ";" and free of them as well.
// Gives a description of every fault found.
std::vector<std::string> GrammarFaultsOfNewEntries(const Lines& before, const Lines& after) {
  std::vector<std::string> faults;
  for (const std::string& line : after) {
    if (std::find(before.begin(), before.end(), line) != before.end()) continue;
    const std::size_t separator = line.find('^', 1);
    if (separator == std::string::npos) {
      faults.push_back("no separator: " + line);
      continue;
    }
    if (HoldsReservedCharacter(line.substr(0, separator))) faults.push_back("reserved in the key: " + line);
    const std::string replies = line.substr(separator + 1);
    if (!replies.empty() && replies.back() != ';') faults.push_back("reply not ended: " + line);
    for (std::size_t at = 0; at < replies.size();) {
      const std::size_t end = replies.find(';', at);
      const std::string reply = replies.substr(at, end - at);
      if (reply.empty() || HoldsReservedCharacter(reply)) faults.push_back("bad reply: " + line);
      if (end == std::string::npos) break;
      at = end + 1;
    }
  }
  return faults;
}

// --- The mode switches ---------------------------------------------------------------------------------

TEST_F(ExchangeTest, CpuCpuStopsThePumpStartsThePollAndKeepsTheInput) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  Type("abc");
  Advance(1);
  const Lines log = LogLines();
  ASSERT_TRUE(Choose(f.Cpu31));
  EXPECT_TRUE(f.Cpu31.Checked());
  EXPECT_FALSE(f.CpuUser1.Checked());
  EXPECT_EQ(f.Mode(), DialogueMode::kCpuCpu);
  EXPECT_FALSE(f.T1.Enabled());
  EXPECT_TRUE(f.T6.Enabled());
  EXPECT_EQ(f.T6.Interval(), 1);
  EXPECT_EQ(Panel(2), "Режим Cpu\\Cpu");
  // The service line, with no empty line after it, in the service colour; it is not logged.
  EXPECT_EQ(ViewLines(), Lines{kCpuCpuLine});
  EXPECT_EQ(f.RE1.LineAttributes(0).color, kServiceColor);
  EXPECT_EQ(LogLines(), log);
  EXPECT_EQ(InputText(), "abc");
  // The pump stays off: the buttons keep the states they had as the mode began.
  f.Input.SetText("");
  Advance(20);
  EXPECT_FALSE(f.T1.Enabled());
  EXPECT_TRUE(f.Speak.Enabled());
}

TEST_F(ExchangeTest, CpuUserEmptiesTheInputRestartsThePumpAndStopsThePoll) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  ASSERT_TRUE(Choose(f.Cpu31));
  f.Input.SetText(W("текст"));
  const std::size_t plays = backend.SoundPlays().size();
  ASSERT_TRUE(Choose(f.CpuUser1));
  EXPECT_TRUE(f.CpuUser1.Checked());
  EXPECT_FALSE(f.Cpu31.Checked());
  EXPECT_EQ(f.Mode(), DialogueMode::kCpuUser);
  EXPECT_TRUE(f.T1.Enabled());
  EXPECT_FALSE(f.T6.Enabled());
  EXPECT_EQ(Panel(2), "Режим Cpu\\User");
  EXPECT_EQ(InputText(), "");
  // Emptying a filled line is an input change: the typing sound is played for it.
  ASSERT_GT(backend.SoundPlays().size(), plays);
  EXPECT_EQ(backend.SoundPlays()[plays].file, "Sound\\KeyBoard.wav");
  EXPECT_EQ(ViewLines(), (Lines{kCpuCpuLine, kCpuUserLine, ""}));
  EXPECT_EQ(f.RE1.LineAttributes(1).color, kServiceColor);
  EXPECT_EQ(f.RE1.LineAttributes(2).color, kServiceColor);
}

TEST_F(ExchangeTest, ServiceLineTakesTheColourOnlyAndKeepsTheFontOfTheLineBefore) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  f.FontDialog2.MutableFont() =
      forms::Font{"Arial", 14, {forms::fsBold}, forms::clBlack, forms::DEFAULT_CHARSET};
  f.AddProgramViewLine(W("ответ"));
  ASSERT_TRUE(Choose(f.Cpu31));
  const forms::TextAttributes& service = f.RE1.LineAttributes(1);
  EXPECT_EQ(service.color, kServiceColor);
  EXPECT_EQ(service.name, "Arial");
  EXPECT_EQ(service.size, 14);
  EXPECT_EQ(service.style, forms::FontStyles{forms::fsBold});
}

TEST_F(ExchangeTest, EachSwitchRunsInFullAlsoWhenItsModeIsOn) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  ASSERT_TRUE(Choose(f.CpuUser1));
  EXPECT_EQ(ViewLines(), (Lines{kCpuUserLine, ""}));
  int polls = 0;
  f.T6.OnTimer = [&] { ++polls; };
  ASSERT_TRUE(Choose(f.Cpu31));
  f.T6.SetInterval(1000);
  Advance(600);
  // Chosen again: the service line is added again and the poll goes on in its period.
  ASSERT_TRUE(Choose(f.Cpu31));
  EXPECT_EQ(ViewLines(), (Lines{kCpuUserLine, "", kCpuCpuLine, kCpuCpuLine}));
  Advance(400);
  EXPECT_EQ(polls, 1);
  EXPECT_TRUE(f.T6.Enabled());
}

TEST_F(ExchangeTest, PollKeepsTheIntervalTheTimerReadingLastSet) {
  StartInCpuCpu(/*timer_reading=*/true);
  TForm1& f = form1();
  WritePlain("Txt.Dat", {"привет"});
  form2().SetInterval(2);
  Advance(1);
  EXPECT_EQ(f.T6.Interval(), 2000);
  ASSERT_TRUE(Choose(f.CpuUser1));
  ASSERT_TRUE(Choose(f.Cpu31));
  EXPECT_EQ(f.T6.Interval(), 2000);
}

// --- The poll --------------------------------------------------------------------------------------------

struct PollCase {
  const char* name;
  bool rich;           // the file is written as rich text (as a reply of the other program)
  bool timer_reading;  // RB2; otherwise Enter answers
};

class PollTest : public ExchangeTest, public ::testing::WithParamInterface<PollCase> {};

TEST_P(PollTest, AnswersTheFirstLineAndLeavesTheReplyAloneInTheFile) {
  const PollCase& c = GetParam();
  StartInCpuCpu(c.timer_reading);
  TForm1& f = form1();
  form2().SetInterval(5);
  if (c.rich) {
    forms::RichLines lines;
    for (const char* line : {"привет", "погода", "пока"}) lines.Add(W(line));
    lines.SaveToFile("Txt.Dat");
  } else {
    WritePlain("Txt.Dat", {"привет", "погода", "пока"});
  }
  // The typed text is never answered in this mode.
  f.Input.SetText(W("погода"));
  Advance(1);
  if (c.timer_reading) {
    // Answered within the tick; Enter does nothing, and the poll ticks at the field's interval.
    EXPECT_FALSE(f.Talk.Enabled());
    EXPECT_EQ(f.T6.Interval(), 5000);
  } else {
    EXPECT_EQ(Utf8(f.LoadtxtCpuCpu.Lines()), (Lines{"привет", "погода", "пока"}));
    EXPECT_TRUE(f.Talk.Enabled());
    EXPECT_EQ(f.T6.Interval(), 1);
    EXPECT_EQ(DialogueLines(), Lines{}) << "nothing answered before Enter";
    PressEnter();
  }
  EXPECT_EQ(DialogueLines(), (Lines{"Привет.", "Здравствуй!"}));
  ASSERT_EQ(LogLines().size(), 6u);
  EXPECT_EQ(LogLines()[4], "[12:34:56] USER:     Привет.");
  EXPECT_EQ(LogLines()[5], "[12:34:56] CPU:     Здравствуй!");
  EXPECT_EQ(FileLines(ExchangePath()), Lines{"Здравствуй!"});
  EXPECT_TRUE(IsRichText("Txt.Dat"));
  EXPECT_EQ(Utf8(f.LoadtxtCpuCpu.Lines()), Lines{"Здравствуй!"});
  EXPECT_EQ(InputText(), "");
}

TEST_P(PollTest, WithNoSecondProgramTheOwnReplyIsAnsweredNext) {
  const PollCase& c = GetParam();
  StartInCpuCpu(c.timer_reading);
  form2().SetInterval(1);
  WritePlain("Txt.Dat", {"погода"});
  Advance(1);
  if (!c.timer_reading) PressEnter();
  ASSERT_EQ(DialogueLines(), (Lines{"Погода.", "Солнечно."}));
  Advance(1000);
  if (!c.timer_reading) PressEnter();
  EXPECT_EQ(DialogueLines().size(), 4u);
  EXPECT_EQ(DialogueLines()[2], "Солнечно.");
}

INSTANTIATE_TEST_SUITE_P(Readings, PollTest,
                         ::testing::Values(PollCase{"PlainEnter", false, false},
                                           PollCase{"PlainTimer", false, true},
                                           PollCase{"RichEnter", true, false},
                                           PollCase{"RichTimer", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExchangeTest, EmptyFirstLineIsNotAnsweredAndReadAgain) {
  StartInCpuCpu(/*timer_reading=*/true);
  form2().SetInterval(1);
  const Lines log = LogLines();
  for (const std::string& bytes : std::vector<std::string>{"", "\r\n" + W("привет") + "\r\n"}) {
    SCOPED_TRACE(bytes.size());
    WriteBytes("Txt.Dat", bytes);
    Advance(2000);
    EXPECT_EQ(DialogueLines(), Lines{});
    EXPECT_EQ(LogLines(), log);
    EXPECT_EQ(FileBytes("Txt.Dat"), bytes);
  }
  // The next tick reads the file anew.
  WritePlain("Txt.Dat", {"привет"});
  Advance(1000);
  EXPECT_EQ(DialogueLines(), (Lines{"Привет.", "Здравствуй!"}));
  EXPECT_TRUE(ErrorBoxes().empty());
}

// A phrase that is nothing but reserved characters and punctuation leaves no word once they are blanks:
// it is not answered, like an empty line, so no key without a word (which would match nearly every
// phrase) is learned from it.
TEST_F(ExchangeTest, AFilePhraseOfReservedCharactersAloneIsNotAnswered) {
  StartInCpuCpu(/*timer_reading=*/true);
  form2().SetInterval(1);
  WritePlain("Txt.Dat", {"привет"});
  Advance(1000);
  const Lines dialogue = DialogueLines();
  const Lines log = LogLines();
  const Lines words = FileLines("Base\\Words.Dat");
  for (const char* phrase : {"^_;@", "^.", "@ ?"}) {
    SCOPED_TRACE(phrase);
    WritePlain("Txt.Dat", {phrase});
    const std::string bytes = FileBytes("Txt.Dat");
    Advance(2000);
    EXPECT_EQ(DialogueLines(), dialogue);
    EXPECT_EQ(LogLines(), log);
    EXPECT_EQ(FileLines("Base\\Words.Dat"), words);
    EXPECT_EQ(FileBytes("Txt.Dat"), bytes);
  }
  EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_F(ExchangeTest, ReservedCharactersOfAFilePhraseBecomeBlanksAndNeverReachTheBase) {
  StartInCpuCpu(/*timer_reading=*/true);
  form2().SetInterval(1);
  const Lines words = FileLines("Base\\Words.Dat");
  // The first reply, so that what follows is learned.
  WritePlain("Txt.Dat", {"привет"});
  Advance(1000);
  const struct {
    const char* phrase;
    const char* shown;
    const char* key;
  } kCases[] = {
      {"я^", "Я .", "Я .^"},
      {"ключ^ответ", "Ключ ответ.", "КЛЮЧ ОТВЕТ.^"},
      {"фраза;", "Фраза .", "ФРАЗА .^"},
      {"_ветка", " ветка.", " ВЕТКА.^"},
      {"погода@", "Погода .", nullptr},  // the key "ПОГОДА" answers it
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.phrase);
    WritePlain("Txt.Dat", {c.phrase});
    Advance(1000);
    const Lines dialogue = DialogueLines();
    ASSERT_GE(dialogue.size(), 2u);
    EXPECT_EQ(dialogue[dialogue.size() - 2], c.shown);
    EXPECT_EQ(LogLines().back().substr(LogLines().back().find("CPU:")), "CPU:     " + dialogue.back());
    if (c.key != nullptr) {
      const Lines now = FileLines("Base\\Words.Dat");
      EXPECT_NE(std::find(now.begin(), now.end(), c.key), now.end());
    }
  }
  EXPECT_EQ(GrammarFaultsOfNewEntries(words, FileLines("Base\\Words.Dat")), std::vector<std::string>{});
  for (const char* file : {"Base\\W1.Dat", "Base\\W2.Dat", "Base\\Collection.Dat"}) {
    for (const std::string& line : FileLines(file))
      EXPECT_FALSE(HoldsReservedCharacter(line)) << file << ": " << line;
  }
  // An unmatched phrase still gets a fallback reply, not the remnant of a broken entry.
  WritePlain("Txt.Dat", {"совсем незнакомая фраза"});
  Advance(1000);
  const Lines statements = FileLines("Base\\W2.Dat");
  EXPECT_NE(std::find(statements.begin(), statements.end(), DialogueLines().back()), statements.end());
  EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_F(ExchangeTest, SpeakInCpuCpuAnswersTheFileCopyNotTheTypedText) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  // "Сказать" stays enabled only when the line held text as the mode began.
  Type("привет");
  Advance(1);
  form2().Edit1.SetText(ExchangePath());
  ASSERT_TRUE(Choose(f.Cpu31));
  WritePlain("Txt.Dat", {"погода"});
  Advance(1);
  ASSERT_TRUE(f.Speak.Enabled());
  EXPECT_TRUE(app->ClickControl(f.Speak));
  EXPECT_EQ(DialogueLines(), (Lines{"Погода.", "Солнечно."}));
}

TEST_F(ExchangeTest, PathTypedInTheOpenDialogIsUsedAtTheNextPoll) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  ASSERT_TRUE(Choose(f.Cpu31));
  ASSERT_TRUE(Choose(f.N38));
  WritePlain("Other.Dat", {"погода"});
  const std::string config = FileBytes("Config.ini");
  form2().Edit1.SetText((dir_ / "Other.Dat").string());
  form2().RB2.SetChecked(true);
  form2().SpinEdit1.SetText("");
  Advance(1);
  EXPECT_EQ(DialogueLines(), (Lines{"Погода.", "Солнечно."}));
  EXPECT_EQ(FileLines("Other.Dat"), Lines{"Солнечно."});
  // "Отмена" gives back the path in force before the opening and writes nothing.
  EXPECT_TRUE(app->ClickControl(form2().Button2));
  EXPECT_EQ(form2().Edit1.Text(), "D:\\Txt.Dat");
  EXPECT_EQ(FileBytes("Config.ini"), config);
}

TEST_F(ExchangeTest, IntervalTypedMeanwhileNeverStopsThePoll) {
  SetConfigRow(31, "Adres=" + ExchangePath());
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  WritePlain("Txt.Dat", {""});
  ASSERT_TRUE(Choose(f.Cpu31));
  ASSERT_TRUE(Choose(f.N38));
  ASSERT_TRUE(app->ClickControl(form2().RB2));
  // While the dialog is open the interval in force rules, whatever the field holds meanwhile.
  for (const char* typed : {"0", "-5", "", "-", "2", "250", "99999"}) {
    SCOPED_TRACE(typed);
    f.T6.SetInterval(1);
    form2().SpinEdit1.SetText(typed);
    Advance(5);
    EXPECT_EQ(f.T6.Interval(), 1000);
    EXPECT_TRUE(f.T6.Enabled());
  }
  // "Хорошо" with a 0 in the field: one second, the field's lower bound.
  form2().SpinEdit1.SetText("0");
  ASSERT_TRUE(app->ClickControl(form2().Button1));
  WritePlain("Txt.Dat", {"привет"});
  Advance(1000);
  EXPECT_EQ(f.T6.Interval(), 1000);
  const Lines lines = DialogueLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "Привет.");
  EXPECT_EQ(lines[1], "Здравствуй!");
}

TEST_F(ExchangeTest, TheIntervalInForceIsTheSecondsOfTheLastOkOrRestoreCommand) {
  SetConfigRow(31, "Adres=" + ExchangePath());
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  // Each answer logs one user line; with no second program the poll answers its own last reply.
  const auto answers = [this] {
    int count = 0;
    for (const std::string& line : LogLines()) count += line.find("USER:") != std::string::npos;
    return count;
  };
  const int before = answers();
  // The answers since the start after a further wait.
  const auto answers_after = [&](int milliseconds) {
    Advance(milliseconds);
    return answers() - before;
  };
  WritePlain("Txt.Dat", {"привет"});
  ASSERT_TRUE(Choose(f.Cpu31));
  ASSERT_TRUE(Choose(f.N38));
  ASSERT_TRUE(app->ClickControl(form2().RB2));
  // Before any "Хорошо" the interval is the field's design second: the first tick answers and sets
  // 1000 ms, not 1 ms.
  EXPECT_EQ(answers_after(1), 1);
  EXPECT_EQ(f.T6.Interval(), 1000);
  EXPECT_EQ(answers_after(500), 1);
  EXPECT_EQ(answers_after(500), 2);
  // "Хорошо" with 2: 2000 ms from the next tick on; the field keeps its seconds.
  form2().SpinEdit1.SetText("2");
  ASSERT_TRUE(app->ClickControl(form2().Button1));
  EXPECT_EQ(form2().SpinEdit1.Text(), "2");
  EXPECT_EQ(answers_after(1000), 3);
  EXPECT_EQ(f.T6.Interval(), 2000);
  EXPECT_EQ(answers_after(1999), 3);
  EXPECT_EQ(answers_after(1), 4);
  // Opened and cancelled without a touch: the 2 seconds stay in force, not the opening's 1.
  ASSERT_TRUE(Choose(f.N38));
  EXPECT_EQ(form2().SpinEdit1.Text(), "1");
  ASSERT_TRUE(app->ClickControl(form2().Button2));
  EXPECT_EQ(answers_after(2000), 5);
  EXPECT_EQ(f.T6.Interval(), 2000);
  // A typed 3 and "Отмена": still 2 seconds.
  ASSERT_TRUE(Choose(f.N38));
  form2().SpinEdit1.SetText("3");
  ASSERT_TRUE(app->ClickControl(form2().Button2));
  EXPECT_EQ(answers_after(2000), 6);
  EXPECT_EQ(f.T6.Interval(), 2000);
  // The restore command: one second in the field and in force (it also restores the start path, set
  // back here).
  ASSERT_TRUE(Choose(f.N13));
  EXPECT_EQ(form2().SpinEdit1.Text(), "1");
  form2().Edit1.SetText(ExchangePath());
  EXPECT_EQ(answers_after(2000), 7);
  EXPECT_EQ(f.T6.Interval(), 1000);
  EXPECT_EQ(answers_after(1000), 8);
  // Beyond 36: a typed 40 is 40 seconds.
  ASSERT_TRUE(Choose(f.N38));
  form2().Edit1.SetText(ExchangePath());
  form2().SpinEdit1.SetText("40");
  ASSERT_TRUE(app->ClickControl(form2().Button1));
  EXPECT_EQ(answers_after(1000), 9);
  EXPECT_EQ(f.T6.Interval(), 40000);
  EXPECT_EQ(answers_after(39999), 9);
  EXPECT_EQ(answers_after(1), 10);
  EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_F(ExchangeTest, EnterReadingAfterALongIntervalWaitsForTheNextTick) {
  StartInCpuCpu(/*timer_reading=*/true);
  TForm1& f = form1();
  form2().SetInterval(36);
  WritePlain("Txt.Dat", {"привет"});
  Advance(1);
  ASSERT_EQ(f.T6.Interval(), 36000);
  form2().RB1.SetChecked(true);
  Advance(35000);
  EXPECT_FALSE(f.Talk.Enabled());
  const std::size_t lines = DialogueLines().size();
  PressEnter();
  EXPECT_EQ(DialogueLines().size(), lines);
  Advance(1000);
  EXPECT_TRUE(f.Talk.Enabled());
  EXPECT_EQ(f.T6.Interval(), 36000);
}

// --- Failures to read ------------------------------------------------------------------------------------

struct ReadFailureCase {
  const char* name;
  const char* path;  // relative to the test's directory; "D:" paths as they stand
  bool directory;    // a folder stands at the path
};

class ReadFailureTest : public ExchangeTest, public ::testing::WithParamInterface<ReadFailureCase> {};

TEST_P(ReadFailureTest, IsReportedOnceNotAtEveryTick) {
  const ReadFailureCase& c = GetParam();
  const std::string path = std::string(c.path).rfind("D:", 0) == 0 ? c.path : (dir_ / c.path).string();
  if (c.directory) std::filesystem::create_directory(path);
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  form2().Edit1.SetText(path);
  form2().RB2.SetChecked(true);
  form2().SetInterval(1);
  // What a failed tick leaves as it was.
  f.Talk.SetEnabled(true);
  f.T6.SetInterval(7);
  f.LoadtxtCpuCpu.Lines().Add(W("прежнее"));
  ASSERT_TRUE(Choose(f.Cpu31));
  Advance(500);
  EXPECT_EQ(ErrorBoxes(), Lines{"Cannot open file " + U(path) + "."});
  EXPECT_TRUE(f.Talk.Enabled());
  EXPECT_EQ(f.T6.Interval(), 7);
  EXPECT_EQ(Utf8(f.LoadtxtCpuCpu.Lines()), Lines{"прежнее"});
  EXPECT_EQ(DialogueLines(), Lines{});
  EXPECT_TRUE(f.T6.Enabled());
}

INSTANTIATE_TEST_SUITE_P(Paths, ReadFailureTest,
                         ::testing::Values(ReadFailureCase{"Missing", "Missing.Dat", false},
                                           ReadFailureCase{"MissingFolder", "NoFolder/Txt.Dat", false},
                                           ReadFailureCase{"Directory", "Folder.Dat", true},
                                           ReadFailureCase{"DriveLetter", "D:\\Txt.Dat", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExchangeTest, StartPathFailsAtEveryPollAndIsReportedOnce) {
  ASSERT_EQ(StartAndSettle(), 0);
  ASSERT_EQ(form2().Edit1.Text(), "D:\\Txt.Dat");
  ASSERT_TRUE(Choose(form1().Cpu31));
  Advance(100);
  PressEnter();
  EXPECT_EQ(ErrorBoxes(), Lines{"Cannot open file D:\\Txt.Dat."});
  EXPECT_EQ(DialogueLines(), Lines{});
}

TEST_F(ExchangeTest, PollTicksOnSilentlyWhileTheErrorBoxIsOpen) {
  ASSERT_EQ(StartAndSettle(), 0);
  form2().Edit1.SetText(ExchangePath());
  int ticks_during_box = 0;
  backend.QueueErrorBoxAction([&] {
    const auto before = backend.NextTick(form1().T6);
    Advance(200);
    if (before != backend.NextTick(form1().T6)) ++ticks_during_box;
  });
  ASSERT_TRUE(Choose(form1().Cpu31));
  Advance(10);
  EXPECT_EQ(ticks_during_box, 1);
  EXPECT_EQ(ErrorBoxes(), Lines{"Cannot open file " + ExchangePath() + "."});
}

TEST_F(ExchangeTest, FailureIsReportedAgainAfterAReadSucceededOrAPathConfirmed) {
  StartInCpuCpu(/*timer_reading=*/false);
  Advance(10);
  ASSERT_EQ(ErrorBoxes().size(), 1u);
  WritePlain("Txt.Dat", {"привет"});
  Advance(10);
  EXPECT_EQ(ErrorBoxes().size(), 1u);
  RemoveFile("Txt.Dat");
  Advance(10);
  ASSERT_EQ(ErrorBoxes().size(), 2u);
  // Another path that cannot be read, confirmed by "Хорошо": told once more.
  const std::string other = (dir_ / "Other.Dat").string();
  ASSERT_TRUE(Choose(form1().N38));
  form2().Edit1.SetText(other);
  ASSERT_TRUE(app->ClickControl(form2().Button1));
  Advance(10);
  ASSERT_EQ(ErrorBoxes().size(), 3u);
  EXPECT_EQ(ErrorBoxes().back(), "Cannot open file " + other + ".");
  // The same run of failures after the dialog was opened and cancelled: nothing more.
  ASSERT_TRUE(Choose(form1().N38));
  ASSERT_TRUE(app->ClickControl(form2().Button2));
  ASSERT_EQ(form2().Edit1.Text(), other);
  Advance(10);
  EXPECT_EQ(ErrorBoxes().size(), 3u);
  // Choosing the mode again tells of the failure once more.
  ASSERT_TRUE(Choose(form1().Cpu31));
  Advance(10);
  EXPECT_EQ(ErrorBoxes().size(), 4u);
}

TEST_F(ExchangeTest, NothingIsReportedWhileThePathIsTypedInTheOpenDialog) {
  ASSERT_EQ(StartAndSettle(), 0);
  ASSERT_TRUE(Choose(form1().Cpu31));
  Advance(10);
  ASSERT_EQ(ErrorBoxes().size(), 1u);
  ASSERT_TRUE(Choose(form1().N38));
  const std::string path = (dir_ / "Typed.Dat").string();
  form2().Edit1.SetText("");
  // Every keystroke is a new path that cannot be read, polled before the next one.
  for (char c : path) {
    form2().Edit1.SetSelection(static_cast<int>(form2().Edit1.Text().size()), 0);
    form2().Edit1.TypeChar(c);
    Advance(2);
  }
  ASSERT_EQ(form2().Edit1.Text(), path);
  EXPECT_EQ(ErrorBoxes().size(), 1u);
  // Confirmed: the typed path that cannot be read is told once after the dialog has closed.
  ASSERT_TRUE(app->ClickControl(form2().Button1));
  Advance(100);
  ASSERT_EQ(ErrorBoxes().size(), 2u);
  EXPECT_EQ(ErrorBoxes().back(), "Cannot open file " + path + ".");
}

// --- Failures to write -----------------------------------------------------------------------------------

// Sets or clears the file's immutable attribute; false when the file system or the rights do not allow it.
bool SetImmutable(const std::filesystem::path& path, bool on) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  int flags = 0;
  bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
  if (done) {
    flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
    done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
  }
  ::close(fd);
  return done;
}

// Keeps a file readable but not writable, for root too: the immutable attribute where the file system and
// the rights allow it, else the permissions (which bind everyone but root).
class UnwritableFile {
 public:
  explicit UnwritableFile(std::filesystem::path path) : path_(std::move(path)) {
    immutable_ = SetImmutable(path_, true);
    if (!immutable_) std::filesystem::permissions(path_, std::filesystem::perms::owner_read);
  }
  ~UnwritableFile() {
    if (immutable_) SetImmutable(path_, false);
    std::filesystem::permissions(path_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  }
  // False when neither way keeps this process from writing it.
  bool Holds() const { return ::access(path_.c_str(), W_OK) != 0; }

 private:
  std::filesystem::path path_;
  bool immutable_ = false;
};

TEST_F(ExchangeTest, AReplyThatCannotBeWrittenIsReportedOnceAndItsPhraseAnsweredOnce) {
  StartInCpuCpu(/*timer_reading=*/true);
  form2().SetInterval(1);
  const auto replies = [this] {
    int count = 0;
    for (const std::string& line : LogLines()) count += line.find("CPU:") != std::string::npos;
    return count;
  };
  const std::string box = "Cannot create file " + ExchangePath() + ".";
  WritePlain("Txt.Dat", {"привет"});
  {
    UnwritableFile unwritable(ExchangePath());
    if (!unwritable.Holds()) GTEST_SKIP() << "no way to keep this process from writing a file";
    Advance(1);
    EXPECT_EQ(ErrorBoxes(), Lines{box});
    EXPECT_EQ(replies(), 1);
    // A minute of ticks: the unchanged phrase is neither answered nor reported again.
    Advance(60000);
    EXPECT_EQ(ErrorBoxes(), Lines{box});
    EXPECT_EQ(replies(), 1);
    EXPECT_EQ(FileLines(ExchangePath()), Lines{"привет"});
  }
  // A new phrase is answered; the run of failed writes is not over, so nothing is reported.
  WritePlain("Txt.Dat", {"погода"});
  {
    UnwritableFile unwritable(ExchangePath());
    Advance(1000);
    EXPECT_EQ(replies(), 2);
    Advance(5000);
    EXPECT_EQ(replies(), 2);
    EXPECT_EQ(ErrorBoxes(), Lines{box});
  }
  // Writable again and changed: answered and written, which ends the run; the next failure is told.
  WritePlain("Txt.Dat", {"привет"});
  Advance(1000);
  EXPECT_EQ(replies(), 3);
  EXPECT_EQ(FileLines(ExchangePath()), Lines{"Здравствуй!"});
  WritePlain("Txt.Dat", {"погода"});
  {
    UnwritableFile unwritable(ExchangePath());
    Advance(1000);
    EXPECT_EQ(replies(), 4);
    EXPECT_EQ(ErrorBoxes(), (Lines{box, box}));
  }
}

// --- Opening the dialog -------------------------------------------------------------------------------

struct OpenCase {
  const char* name;
  bool cpu_cpu;
};

class OpenDialogTest : public ExchangeTest, public ::testing::WithParamInterface<OpenCase> {};

TEST_P(OpenDialogTest, TakesRowThirtyOneAndOneSecondAndKeepsTheMode) {
  SetConfigRow(31, "Adres=" + ExchangePath());
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  if (GetParam().cpu_cpu) {
    ASSERT_TRUE(Choose(f.Cpu31));
  }
  form2().SpinEdit1.SetValue(5000);
  form2().Edit1.SetText("elsewhere");
  ASSERT_TRUE(Choose(f.N38));
  EXPECT_EQ(form2().Edit1.Text(), ExchangePath());
  EXPECT_EQ(form2().SpinEdit1.Text(), "1");
  EXPECT_TRUE(form2().Visible());
  EXPECT_TRUE(form2().Enabled());
  EXPECT_FALSE(f.Enabled());
  EXPECT_FALSE(f.T1.Enabled());
  EXPECT_EQ(f.Mode(), GetParam().cpu_cpu ? DialogueMode::kCpuCpu : DialogueMode::kCpuUser);
  EXPECT_EQ(f.T6.Enabled(), GetParam().cpu_cpu);
  EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_P(OpenDialogTest, ClosingLeavesThePumpOffInCpuCpuOnly) {
  const bool cpu_cpu = GetParam().cpu_cpu;
  SetConfigRow(31, "Adres=" + ExchangePath());
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  if (cpu_cpu) {
    ASSERT_TRUE(Choose(f.Cpu31));
  }
  for (int way = 0; way < 3; ++way) {
    SCOPED_TRACE(way);
    ASSERT_TRUE(Choose(f.N38));
    if (way == 0) {
      EXPECT_TRUE(app->ClickControl(form2().Button1));
    }
    if (way == 1) {
      EXPECT_TRUE(app->ClickControl(form2().Button2));
    }
    if (way == 2) {
      EXPECT_TRUE(CloseByWindowSystem(form2()));
    }
    EXPECT_FALSE(form2().Visible());
    EXPECT_TRUE(f.Enabled());
    EXPECT_EQ(f.T1.Enabled(), !cpu_cpu);
    Advance(5);
    EXPECT_EQ(f.T1.Enabled(), !cpu_cpu);
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, OpenDialogTest,
                         ::testing::Values(OpenCase{"CpuUser", false}, OpenCase{"CpuCpu", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ExchangeTest, ShortSettingsListKeepsTheDialogClosed) {
  Lines config = BundledConfig();
  config.resize(30);
  SetConfig(config);
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  form2().Edit1.SetText(ExchangePath());
  form2().SpinEdit1.SetValue(5000);
  f.N13.SetChecked(true);
  ASSERT_TRUE(Choose(f.N38));
  EXPECT_EQ(ErrorBoxes(), Lines{"List index out of bounds (30)"});
  EXPECT_FALSE(form2().Visible());
  EXPECT_TRUE(f.Enabled());
  EXPECT_TRUE(f.T1.Enabled());
  EXPECT_EQ(form2().Edit1.Text(), ExchangePath());
  EXPECT_EQ(form2().SpinEdit1.Text(), "5000");
  EXPECT_TRUE(f.N13.Checked());
}

TEST_F(ExchangeTest, SettingsNeverLoadedGiveAnEmptyPathAndEveryPollFails) {
  WriteNoConfig();
  ASSERT_EQ(StartAndSettle(), 0);
  ASSERT_EQ(ErrorBoxes(), Lines{"Cannot open file Config.ini."});
  ASSERT_TRUE(Choose(form1().N38));
  EXPECT_EQ(form2().Edit1.Text(), "");
  EXPECT_TRUE(app->ClickControl(form2().Button1));
  ASSERT_TRUE(Choose(form1().Cpu31));
  Advance(50);
  EXPECT_EQ(ErrorBoxes(), (Lines{"Cannot open file Config.ini.", "Cannot open file "}));
}

// --- Two programs on one file ---------------------------------------------------------------------------

// A second Zorvtalk in the same working directory, on a loop of its own.
struct SecondProgram {
  forms::HeadlessBackend backend;
  std::unique_ptr<forms::Application> app;
  QueuedRandom random;
  FixedClock clock;

  SecondProgram() {
    backend.SetProgramName("Zorvtalk");
    app = std::make_unique<forms::Application>(backend);
  }
  TForm1& form1() const { return *dynamic_cast<TForm1*>(app->Forms()[0]); }
};

TEST_F(ExchangeTest, TwoProgramsTalkThroughOneFile) {
  StartInCpuCpu(/*timer_reading=*/true);
  form2().SetInterval(1);
  SecondProgram other;
  ASSERT_EQ(RunZorvtalk(*other.app, Services{other.random, other.clock}), 0);
  other.backend.Advance(10);
  TForm1& b = other.form1();
  b.Form2->Edit1.SetText(ExchangePath());
  b.Form2->RB2.SetChecked(true);
  b.Form2->SetInterval(1);
  ASSERT_TRUE(other.app->SelectMenuItem(b.Cpu31));
  // Both programs' first ticks find no file; then a person starts the conversation.
  Advance(1);
  other.backend.Advance(1);
  WritePlain("Txt.Dat", {"привет"});
  // The ticks alternate: this program answers the phrase, the other one its reply, and so on.
  Advance(1000);
  EXPECT_EQ(FileLines(ExchangePath()), Lines{"Здравствуй!"});
  other.backend.Advance(1000);
  EXPECT_EQ(Utf8(b.RE1.Lines()).back(), FileLines(ExchangePath()).front());
  const std::string second_reply = FileLines(ExchangePath()).front();
  Advance(1000);
  EXPECT_EQ(DialogueLines()[2], second_reply);
  EXPECT_EQ(DialogueLines().size(), 4u);
  const std::vector<std::string> b_view = Utf8(b.RE1.Lines());
  ASSERT_GE(b_view.size(), 3u);
  EXPECT_EQ(b_view[b_view.size() - 2], "Здравствуй!");
  EXPECT_TRUE(IsRichText("Txt.Dat"));
}

TEST_F(ExchangeTest, TwoProgramsLearnNothingReservedFromAPhrasePutIntoTheirFile) {
  StartInCpuCpu(/*timer_reading=*/true);
  form2().SetInterval(1);
  SecondProgram other;
  ASSERT_EQ(RunZorvtalk(*other.app, Services{other.random, other.clock}), 0);
  other.backend.Advance(10);
  TForm1& b = other.form1();
  b.Form2->Edit1.SetText(ExchangePath());
  b.Form2->RB2.SetChecked(true);
  b.Form2->SetInterval(1);
  ASSERT_TRUE(other.app->SelectMenuItem(b.Cpu31));
  Advance(1);
  other.backend.Advance(1);
  const Lines words = FileLines("Base\\Words.Dat");
  WritePlain("Txt.Dat", {"привет"});
  Advance(1000);
  other.backend.Advance(1000);
  Advance(1000);
  // A third party puts a phrase full of reserved characters between the two.
  WritePlain("Txt.Dat", {"ключ^ответ;@"});
  other.backend.Advance(1000);
  const Lines b_view = Utf8(b.RE1.Lines());
  ASSERT_GE(b_view.size(), 2u);
  EXPECT_EQ(b_view[b_view.size() - 2], "Ключ ответ  .");
  for (int round = 0; round < 3; ++round) {
    Advance(1000);
    other.backend.Advance(1000);
  }
  const Lines now = FileLines("Base\\Words.Dat");
  EXPECT_NE(std::find(now.begin(), now.end(), "КЛЮЧ ОТВЕТ  .^"), now.end());
  EXPECT_EQ(GrammarFaultsOfNewEntries(words, now), std::vector<std::string>{});
  for (const char* file : {"Base\\W1.Dat", "Base\\W2.Dat"}) {
    for (const std::string& line : FileLines(file))
      EXPECT_FALSE(HoldsReservedCharacter(line)) << file << ": " << line;
  }
}

}  // namespace
}  // namespace conversation::testing
