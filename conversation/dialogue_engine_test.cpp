#include "conversation/dialogue_engine.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "conversation/base_files.h"
#include "conversation/engine_test_support.h"
#include "textfiles/exception.h"

namespace conversation {
namespace {

using testing::EngineFixture;
using testing::Events;
using testing::U;
using testing::W;

class DialogueEngineTest : public EngineFixture {
 protected:
  // Draws of a phrase that reaches the knowledge base: long-phrase r (2: go on).
  void ExpectSearch() { random_.Expect(1, 6, 2); }
  // The output step's draw: 2 leaves the delayed remark off, 1 arms it.
  void ExpectOutput(int r = 2) { random_.Expect(1, 3, r); }
  // A full run answered by an entry with c replies, reply j chosen.
  void ExpectEntryReply(int c, int j) {
    ExpectSearch();
    random_.Expect(1, c, j);
    ExpectOutput();
  }
  // A full run that falls back to the reply file as it stands now, line r chosen.
  void ExpectFallback(const char* file, int r) {
    ExpectSearch();
    random_.Expect(0, static_cast<int>(Lines(file).size()) - 1, r);
    ExpectOutput();
  }
  Events Tail(std::size_t n) const {
    return n > events_.size() ? events_
                              : Events(events_.end() - static_cast<std::ptrdiff_t>(n), events_.end());
  }
  std::string LastCpuLine() const {
    for (auto it = events_.rbegin(); it != events_.rend(); ++it) {
      if (it->rfind("cpu: ", 0) == 0) return it->substr(5);
    }
    return "<none>";
  }
};

TEST_F(DialogueEngineTest, MainEntryReplyWithEveryEffectInOrder) {
  ExpectEntryReply(2, 2);
  window_.idle_seconds = 12;
  Say("привет");
  EXPECT_EQ(events_,
            (Events{"seed", "busy", "MP2", "user: Привет.", "draw 1..6", "draw 1..2", "T4 off", "MP5",
                    "cpu: Здравствуй!", "normal", "draw 1..3", "T9 off", "empty input", "idle 0"}));
  EXPECT_EQ(engine_.ConversationDepth(), 1);
  EXPECT_EQ(engine_.BranchAnchor(), 1);
  EXPECT_EQ(U(engine_.LastReply()), "Здравствуй!");
  EXPECT_EQ(window_.input, "");
  EXPECT_EQ(window_.idle_seconds, 0);
}

TEST_F(DialogueEngineTest, EmptyPhraseDoesNothing) {
  const auto words = Lines(kWordsFile);
  Say("");
  EXPECT_EQ(events_, (Events{"seed"}));
  EXPECT_TRUE(window_.view.empty());
  EXPECT_EQ(engine_.LastReply(), "");
  EXPECT_EQ(Lines(kWordsFile), words);
}

TEST_F(DialogueEngineTest, LineZeroOfTheKnowledgeBaseIsNeverRead) {
  // Its key «Т» would be found in every phrase.
  ExpectFallback(kStatementFallbackFile, 1);
  Say("Абракадабра");
  EXPECT_EQ(LastCpuLine(), "Ясно.");
  EXPECT_EQ(engine_.ConversationDepth(), 0);
}

TEST_F(DialogueEngineTest, Repetition) {
  ExpectEntryReply(2, 1);
  Say("привет");
  random_.Expect(0, 1, 1);
  ExpectOutput();
  Say("привет");
  EXPECT_EQ(LastCpuLine(), "Опять то же самое?");
  // The branch context is kept.
  EXPECT_EQ(engine_.ConversationDepth(), 1);
  EXPECT_EQ(engine_.BranchAnchor(), 1);
  // Another end mark is no repetition; the whole key still answers.
  ExpectEntryReply(2, 1);
  Say("ПРИВЕТ!");
  EXPECT_EQ(LastCpuLine(), "Привет!");
}

TEST_F(DialogueEngineTest, RepetitionIsTheLineBeforeTheLastOfTheView) {
  ExpectEntryReply(2, 1);
  Say("привет");
  window_.view.push_back(W("Кстати..."));  // a remark shown after the reply
  ExpectEntryReply(2, 1);
  Say("привет");
  EXPECT_EQ(LastCpuLine(), "Привет!");
}

TEST_F(DialogueEngineTest, CensorHitIsAnsweredAndCollectedAndNothingIsLearned) {
  const auto words = Lines(kWordsFile);
  random_.Expect(0, 1, 0);
  ExpectOutput();
  Say("ты лох");
  EXPECT_EQ(events_, (Events{"seed", "busy", "MP2", "user: Ты лох.", "draw 0..1", "MP5", "cpu: Не ругайся!",
                             "normal", "draw 1..3", "T9 off", "empty input", "idle 0"}));
  EXPECT_EQ(Lines(kCollectionFile), (Events{">>> Старая фраза.", ">>> Ты лох."}));
  EXPECT_EQ(Lines(kWordsFile), words);
}

TEST_F(DialogueEngineTest, LongPhraseFrom110Characters) {
  const std::string base(108, 'z');  // Latin, so that no key or pattern is found
  struct Case {
    std::string phrase;
    int r;
    bool long_reply;
  };
  const Case cases[] = {
      {base, 1, false},  // 109 characters with the end mark
      {base + "z", 1, true},  {base + "z", 3, true},  {base + "z", 4, true},    {base + "z", 5, true},
      {base + "z", 2, false}, {base + "z", 6, false}, {base + "zzzz", 1, true},
  };
  for (const auto& c : cases) {
    random_.Expect(1, 6, c.r);
    if (c.long_reply) {
      random_.Expect(0, 1, 1);
    } else {
      random_.Expect(0, static_cast<int>(Lines(kStatementFallbackFile).size()) - 1, 1);
    }
    ExpectOutput();
    Say(c.phrase);
    EXPECT_EQ(LastCpuLine(), c.long_reply ? "Короче, пожалуйста!" : "Ясно.")
        << c.phrase.size() << " r=" << c.r;
    window_.view.push_back("-");  // so that the next phrase is no repetition
  }
}

TEST_F(DialogueEngineTest, WholeKeyThenKeyWordsInOrder) {
  struct Case {
    const char* phrase;
    const char* reply;  // nullptr: fallback
  };
  const Case cases[] = {
      {"Ну как дела?", "Дела идут."},    // whole key
      {"Как твои дела?", "Дела идут."},  // words in order
      {"Дела как?", nullptr},            // wrong order
      {"Пока", nullptr},                 // a branch entry needs its underscores
      {"Что делаешь?", nullptr},         // a learned key without replies is passed over
  };
  for (const auto& c : cases) {
    if (c.reply) {
      ExpectEntryReply(1, 1);
    } else {
      ExpectFallback(std::string(c.phrase).back() == '?' ? kQuestionFallbackFile : kStatementFallbackFile, 1);
    }
    Say(c.phrase);
    EXPECT_EQ(LastCpuLine(), c.reply                               ? c.reply
                             : std::string(c.phrase).back() == '?' ? "Что?"
                                                                   : "Ясно.")
        << c.phrase;
    window_.view.push_back("-");
  }
}

TEST_F(DialogueEngineTest, KeyWordsCarryTheScanState) {
  WritePlain(kWordsFile, {"header", "НИЧЕГО^Ничего.;", "А БВ^Карусель.;"});
  ExpectEntryReply(1, 1);
  Say("Ав.");
  EXPECT_EQ(LastCpuLine(), "Карусель.");
  EXPECT_EQ(engine_.ConversationDepth(), 1);
  EXPECT_EQ(engine_.BranchAnchor(), 2);
}

TEST_F(DialogueEngineTest, KeyEndingInABlankHasNoEmptyWord) {
  WritePlain(kWordsFile, {"header", "ДОМ ^Дома.;"});
  ExpectEntryReply(1, 1);
  Say("Мой дом.");  // the whole key «ДОМ » is not in it, its one word is
  EXPECT_EQ(LastCpuLine(), "Дома.");
}

TEST_F(DialogueEngineTest, BranchWalksPastShallowerAndDeeperLines) {
  ExpectEntryReply(2, 1);
  Say("Привет");
  ExpectEntryReply(2, 1);
  Say("Как дела?");
  EXPECT_EQ(LastCpuLine(), "Хорошо.");
  EXPECT_EQ(engine_.ConversationDepth(), 2);
  EXPECT_EQ(engine_.BranchAnchor(), 2);
  // Depth 2: «А ТЫ» (line 3) does not match, the depth-1 line 4 is passed over, line 5 answers.
  ExpectEntryReply(1, 1);
  Say("Спасибо");
  EXPECT_EQ(LastCpuLine(), "Пожалуйста.");
  EXPECT_EQ(engine_.ConversationDepth(), 3);
  EXPECT_EQ(engine_.BranchAnchor(), 5);
  ExpectEntryReply(1, 1);
  Say("Ещё");
  EXPECT_EQ(LastCpuLine(), "Третий уровень.");
  EXPECT_EQ(engine_.ConversationDepth(), 4);
  // The main entry on line 7 ends the block; the main search answers from line 1 on.
  ExpectEntryReply(1, 1);
  Say("Какая погода?");
  EXPECT_EQ(LastCpuLine(), "Солнечно.");
  EXPECT_EQ(engine_.ConversationDepth(), 1);
  EXPECT_EQ(engine_.BranchAnchor(), 7);
}

TEST_F(DialogueEngineTest, BranchPassesDeeperLinesAndItsLeaveMarkerDoesNothing) {
  ExpectEntryReply(2, 1);
  Say("Привет");
  ExpectEntryReply(1, 1);
  Say("Ну пока");
  EXPECT_EQ(LastCpuLine(), "До встречи.");
  EXPECT_EQ(engine_.BranchAnchor(), 4);
  EXPECT_EQ(engine_.ConversationDepth(), 2);
  for (const auto& e : events_) EXPECT_NE(e, "T4 on");
  EXPECT_FALSE(window_.t4);
}

TEST_F(DialogueEngineTest, ReplyTwoOfADepthTwoEntry) {
  ExpectEntryReply(2, 1);
  Say("Привет");
  ExpectEntryReply(2, 2);
  Say("Как дела?");
  EXPECT_EQ(LastCpuLine(), "Отлично, а у тебя?");
  ExpectEntryReply(2, 2);
  Say("А ты?");
  EXPECT_EQ(LastCpuLine(), "Я тоже.");
  EXPECT_EQ(engine_.ConversationDepth(), 3);
  EXPECT_EQ(engine_.BranchAnchor(), 3);
}

TEST_F(DialogueEngineTest, BranchThatMatchesNothingFallsToTheMainSearch) {
  ExpectEntryReply(2, 1);
  Say("Привет");
  ExpectFallback(kStatementFallbackFile, 1);
  Say("Абракадабра");
  EXPECT_EQ(engine_.ConversationDepth(), 0);
  EXPECT_EQ(engine_.BranchAnchor(), 7);  // stopped on the main entry that ended the block
}

TEST_F(DialogueEngineTest, BranchEntryAtTheEndOfTheFile) {
  ExpectEntryReply(1, 1);
  Say("Как дела?");  // the main entry on line 13
  EXPECT_EQ(engine_.BranchAnchor(), 13);
  ExpectEntryReply(1, 1);
  Say("Хвост");
  EXPECT_EQ(LastCpuLine(), "В самом конце.");
  EXPECT_EQ(engine_.BranchAnchor(), 14);
  EXPECT_EQ(engine_.ConversationDepth(), 2);
  // Nothing follows: the end of the file ends the block and the main search answers.
  ExpectEntryReply(1, 1);
  Say("Погода");
  EXPECT_EQ(LastCpuLine(), "Солнечно.");
  EXPECT_EQ(engine_.ConversationDepth(), 1);
  EXPECT_EQ(engine_.BranchAnchor(), 7);
}

TEST_F(DialogueEngineTest, EmptyLineEndsABranchBlock) {
  WritePlain(kWordsFile, {"header", "ОДИН^Раз.;", "", "_ДВА^Два.;", "ДВА^Главный.;"});
  ExpectEntryReply(1, 1);
  Say("Один");
  ExpectEntryReply(1, 1);
  Say("Два");
  EXPECT_EQ(LastCpuLine(), "Главный.");
}

TEST_F(DialogueEngineTest, LeaveMarkerOnAMainEntry) {
  ExpectEntryReply(1, 1);
  Say("Прощай");
  EXPECT_EQ(LastCpuLine(), "Прощай навсегда.");
  EXPECT_TRUE(window_.t4);
  // A main-entry reply without the marker stops the leaving.
  ExpectEntryReply(1, 1);
  Say("Погода");
  EXPECT_FALSE(window_.t4);
}

TEST_F(DialogueEngineTest, DelayedRemarkIsArmedWithTheLinesOfAIdat) {
  ExpectSearch();
  random_.Expect(1, 2, 1);
  ExpectOutput(1);
  Say("Привет");
  EXPECT_EQ(Tail(4), (Events{"draw 1..3", "T9 on", "empty input", "idle 0"}));
  EXPECT_TRUE(window_.t9);
  ASSERT_NE(engine_.DelayedRemarkLines(), nullptr);
  EXPECT_EQ(engine_.DelayedRemarkLines()->Count(), 3);
  EXPECT_EQ(U(engine_.DelayedRemarkLines()->Strings(1)), "Кстати...");
  EXPECT_EQ(U(re2_.Strings(2)), "А знаешь что?");  // RE2 holds Base\AI.dat
}

TEST_F(DialogueEngineTest, EmptyAndUnendedReplies) {
  WritePlain(kWordsFile, {"header", "ПУСТО^а;;в;", "КОНЕЦ^без точки с запятой", "ДВЕ^первая;вторая"});
  ExpectEntryReply(3, 2);
  Say("Пусто");
  EXPECT_EQ(LastCpuLine(), "");
  ExpectEntryReply(0, 1);
  Say("Конец");
  EXPECT_EQ(LastCpuLine(), "без точки с запятой");
  ExpectEntryReply(1, 1);
  Say("Две");
  EXPECT_EQ(LastCpuLine(), "первая");
}

TEST_F(DialogueEngineTest, CpuCpuModeAnswersLineZeroOfTheExchangeCopyAndWritesTheFile) {
  window_.mode = DialogueMode::kCpuCpu;
  window_.exchange.Add(W("привет"));
  window_.exchange.Add(W("ПОГОДА"));  // only line 0 is answered
  window_.input = W("погода");        // never answered in this mode
  ExpectEntryReply(2, 1);
  engine_.Speak();
  EXPECT_EQ(events_[3], "user: Привет.");
  EXPECT_EQ(Tail(4), (Events{"T9 off", "exchange: Привет!", "empty input", "idle 0"}));
  EXPECT_EQ(Lines("Exchange.txt"), (Events{"Привет!"}));
  EXPECT_EQ(window_.input, "");
}

TEST_F(DialogueEngineTest, CpuCpuModeEmptyFirstLineIsNotAnswered) {
  window_.mode = DialogueMode::kCpuCpu;
  window_.exchange.Add("");
  window_.exchange.Add(W("привет"));
  window_.input = W("погода");
  engine_.Speak();
  EXPECT_EQ(events_, (Events{"seed"}));
  EXPECT_FALSE(std::filesystem::exists("Exchange.txt"));
  EXPECT_EQ(U(window_.input), "погода");
}

// A knowledge base large enough for the parsed-file cache to keep it, answering «Погода» from line 1.
std::vector<std::string> CachedSizeKnowledgeBase(const char* weather) {
  std::vector<std::string> lines = {"header", std::string("ПОГОДА^") + weather + ";"};
  for (int i = 0; i < 2000; ++i) lines.push_back("ЗАПОЛНИТЕЛЬ" + std::to_string(1000 + i) + "^Нет.;");
  return lines;
}

void SetModificationTime(const char* path, time_t seconds) {
  const timespec times[2] = {{seconds, 0}, {seconds, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path, times, 0), 0);
}

TEST_F(DialogueEngineTest, FileRewrittenOutsideWithinTheSameSecondIsReadAnew) {
  WritePlain(kWordsFile, CachedSizeKnowledgeBase("Солнечно."));
  ASSERT_GT(std::filesystem::file_size("Base/Words.Dat"), forms::ParsedFileCache::kMinimumSize);
  ExpectEntryReply(1, 1);
  Say("Погода");
  EXPECT_EQ(LastCpuLine(), "Солнечно.");
  const auto size = std::filesystem::file_size("Base/Words.Dat");
  WritePlain(kWordsFile, CachedSizeKnowledgeBase("Пасмурно."));  // same size, same file
  ASSERT_EQ(std::filesystem::file_size("Base/Words.Dat"), size);
  ExpectEntryReply(1, 1);
  Say("Какая погода");
  EXPECT_EQ(LastCpuLine(), "Пасмурно.");
}

TEST_F(DialogueEngineTest, FileRewrittenOutsideWithItsOldTimesIsReadAnew) {
  const time_t old = ::time(nullptr) - 100;
  WritePlain(kWordsFile, CachedSizeKnowledgeBase("Солнечно."));
  SetModificationTime("Base/Words.Dat", old);
  ExpectEntryReply(1, 1);
  Say("Погода");
  ExpectEntryReply(1, 1);
  Say("Какая погода");  // served again from the unchanged file
  EXPECT_EQ(LastCpuLine(), "Солнечно.");
  WritePlain(kWordsFile, CachedSizeKnowledgeBase("Пасмурно."));
  SetModificationTime("Base/Words.Dat", old);
  ExpectEntryReply(1, 1);
  Say("Погода?");
  EXPECT_EQ(LastCpuLine(), "Пасмурно.");
}

// What a failed load leaves: the user's line and every change made before it; nothing after it.
struct Draw {
  int low, high, value;
};
struct FailureCase {
  const char* name;
  const char* missing;  // Base\ file removed before the phrase
  std::string phrase;
  std::vector<Draw> draws;  // the draws made up to the failure
  bool reply_shown;
  bool t9_on;
  int depth;
  int anchor;
};

class EngineFailureTest : public DialogueEngineTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(EngineFailureTest, WhatWasDoneStaysAndTheRestIsNotDone) {
  const FailureCase& c = GetParam();
  // A first run: last reply «Привет!», previous phrase «Привет.», context depth 1 at line 1.
  ExpectEntryReply(2, 1);
  Say("Привет");
  events_.clear();
  const auto collection = Lines(kCollectionFile);
  Remove(c.missing);
  window_.idle_seconds = 5;
  for (const auto& d : c.draws) random_.Expect(d.low, d.high, d.value);
  window_.input = W(c.phrase);
  EXPECT_THROW(engine_.Speak(), forms::EFOpenError);
  ASSERT_GE(events_.size(), 4u);
  EXPECT_EQ(Events(events_.begin(), events_.begin() + 3), (Events{"seed", "busy", "MP2"}));
  EXPECT_EQ(events_[3].rfind("user: ", 0), 0u);
  bool shown = false;
  int normal_pointers = 0;
  for (const auto& e : events_) {
    shown = shown || e.rfind("cpu: ", 0) == 0;
    if (e == "normal") ++normal_pointers;
  }
  EXPECT_EQ(shown, c.reply_shown);
  // Whatever ended the run, the program does not go on looking busy.
  EXPECT_EQ(normal_pointers, 1);
  if (!c.reply_shown) {
    EXPECT_EQ(events_.back(), "normal");
  }
  // The remark's timer was switched on just before its file failed to load.
  if (c.t9_on) {
    EXPECT_EQ(events_.back(), "T9 on");
  }
  EXPECT_EQ(window_.t9, c.t9_on);
  EXPECT_EQ(U(engine_.LastReply()), "Привет!");
  EXPECT_EQ(U(window_.input), c.phrase);
  EXPECT_EQ(window_.idle_seconds, 5);
  EXPECT_EQ(engine_.ConversationDepth(), c.depth);
  EXPECT_EQ(engine_.BranchAnchor(), c.anchor);
  if (std::string(c.missing) == "Collection.Dat") {
    EXPECT_FALSE(std::filesystem::exists("Base/Collection.Dat")) << "an append creates no file";
  } else {
    EXPECT_EQ(Lines(kCollectionFile), collection);
  }
  if (std::string(c.missing) == "AI.dat") {
    EXPECT_EQ(engine_.DelayedRemarkLines(), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(
    MissingFiles, EngineFailureTest,
    ::testing::Values(
        FailureCase{"Repetition", "Povtor.Dat", "привет", {}, false, false, 1, 1},
        FailureCase{"CensorReply", "X.Dat", "Ты лох", {}, false, false, 1, 1},
        FailureCase{"Collection", "Collection.Dat", "Ты лох", {{0, 1, 0}}, false, false, 1, 1},
        FailureCase{"LongPhrase", "BigString.Dat", std::string(120, 'z'), {{1, 6, 1}}, false, false, 1, 1},
        // The branch scan had moved the anchor by one before its load failed.
        FailureCase{"KnowledgeBase", "Words.Dat", "Погода", {{1, 6, 2}}, false, false, 1, 2},
        FailureCase{"Fallback", "W2.Dat", "Абракадабра", {{1, 6, 2}}, false, false, 0, 7},
        FailureCase{
            "DelayedRemark", "AI.dat", "Погода", {{1, 6, 2}, {1, 1, 1}, {1, 3, 1}}, true, true, 1, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogueEngineTest, ExchangeFileThatCannotBeWritten) {
  ExpectEntryReply(2, 1);
  Say("Привет");
  window_.mode = DialogueMode::kCpuCpu;
  window_.exchange_path = "No such folder/Txt.Dat";
  window_.exchange.Add(W("погода"));
  window_.input = W("набрано");
  window_.idle_seconds = 3;
  ExpectEntryReply(1, 1);
  EXPECT_THROW(engine_.Speak(), forms::EFCreateError);
  EXPECT_EQ(LastCpuLine(), "Солнечно.");  // shown and logged before the save
  EXPECT_EQ(U(engine_.LastReply()), "Привет!");
  EXPECT_EQ(U(window_.input), "набрано");
  EXPECT_EQ(window_.idle_seconds, 3);
}

}  // namespace
}  // namespace conversation
