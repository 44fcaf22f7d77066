#include "conversation/learning.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversation/base_files.h"
#include "conversation/engine_test_support.h"
#include "forms/exception.h"

namespace conversation {
namespace {

using testing::EngineFixture;
using testing::Events;
using testing::U;
using testing::W;

class LearningTest : public EngineFixture {
 protected:
  // Learns the phrase (UTF-8, normalised) the way the engine does after a fallback from `reply_file`.
  void LearnFrom(const char* reply_file, std::string_view phrase, bool filter_hit,
                 std::string_view last_reply) {
    const std::string cp_phrase = W(phrase);
    const std::string cp_last = W(last_reply);
    re2_.LoadFromFile(reply_file);
    Learn(re2_, LearningInput{cp_phrase, filter_hit, cp_last});
  }
  static void Append(const char* file, const std::string& utf8_line) {
    auto lines = Lines(file);
    lines.push_back(utf8_line);
    WritePlain(file, lines);
  }
  static std::vector<std::string> Without(std::vector<std::string> lines, const std::string& line) {
    std::erase(lines, line);
    return lines;
  }
};

struct SummaryRow {
  bool filter_hit;
  bool in_reply_file;
  bool last_reply;
  bool key_exists;
  bool fallback_learned;
  bool key_learned;
  bool attached;
};

class LearningSummaryTest : public LearningTest, public ::testing::WithParamInterface<SummaryRow> {};

TEST_P(LearningSummaryTest, Row) {
  const SummaryRow& row = GetParam();
  const std::string phrase = "Абракадабра.";
  const std::string key = "АБРАКАДАБРА.^";
  if (row.in_reply_file) Append(kStatementFallbackFile, phrase);
  if (row.key_exists) Append(kWordsFile, key);
  const auto replies = Lines(kStatementFallbackFile);
  const auto words = Lines(kWordsFile);

  // «НУ И ЛАДНО.^» stands in the knowledge base as a key without replies.
  LearnFrom(kStatementFallbackFile, phrase, row.filter_hit, row.last_reply ? "Ну и ладно." : "");

  auto expected_replies = replies;
  if (row.fallback_learned) expected_replies.push_back(phrase);
  EXPECT_EQ(Lines(kStatementFallbackFile), expected_replies);
  EXPECT_EQ(Lines(kQuestionFallbackFile).size(), 3u);
  auto expected_words = words;
  if (row.key_learned) expected_words.push_back(key);
  if (row.attached) {
    expected_words = Without(expected_words, "НУ И ЛАДНО.^");
    expected_words.push_back("НУ И ЛАДНО.^Абракадабра.;");
  }
  EXPECT_EQ(Lines(kWordsFile), expected_words);
}

INSTANTIATE_TEST_SUITE_P(EveryCase, LearningSummaryTest,
                         ::testing::Values(
                             // filter, in file, last reply, key exists -> fallback, key, attached
                             SummaryRow{true, false, false, false, false, true, false},
                             SummaryRow{true, false, false, true, false, false, false},
                             SummaryRow{true, false, true, false, false, true, true},
                             SummaryRow{true, false, true, true, false, false, false},
                             SummaryRow{true, true, false, false, false, true, false},
                             SummaryRow{true, true, false, true, false, false, false},
                             SummaryRow{true, true, true, false, false, true, true},
                             SummaryRow{true, true, true, true, false, false, false},
                             SummaryRow{false, true, false, false, false, true, false},
                             SummaryRow{false, true, false, true, false, false, false},
                             SummaryRow{false, true, true, false, false, true, true},
                             SummaryRow{false, true, true, true, false, false, false},
                             // Not filtered, new to its file, no reply yet: nothing at all.
                             SummaryRow{false, false, false, false, false, false, false},
                             SummaryRow{false, false, false, true, false, false, false},
                             SummaryRow{false, false, true, false, true, true, true},
                             SummaryRow{false, false, true, true, true, false, false}));

TEST_F(LearningTest, TargetIsChosenByThePreviousReply) {
  LearnFrom(kStatementFallbackFile, "Никто.", false, "А ты кто? Скажи.");  // a "?" anywhere
  EXPECT_EQ(Lines(kQuestionFallbackFile).back(), "Никто.");
  EXPECT_EQ(Lines(kStatementFallbackFile).size(), 4u);
  LearnFrom(kQuestionFallbackFile, "Почему?", false, "Ну и ладно.");
  EXPECT_EQ(Lines(kStatementFallbackFile).back(), "Почему?");
}

TEST_F(LearningTest, DuplicateTestSkipsLineZeroAndIsExact) {
  LearnFrom(kStatementFallbackFile, "Ясно из нулевой строки.", false, "Ну и ладно.");
  LearnFrom(kStatementFallbackFile, "ЯСНО.", false, "Ну и ладно.");
  LearnFrom(kStatementFallbackFile, "Ясно.", false, "Ну и ладно.");  // already line 1
  EXPECT_EQ(Lines(kStatementFallbackFile), (Events{"Ясно из нулевой строки.", "Ясно.", "Ну и ладно.",
                                                   "Ты кто?", "Ясно из нулевой строки.", "ЯСНО."}));
}

TEST_F(LearningTest, KeysThatDifferInEndPunctuationAreDifferent) {
  Append(kWordsFile, "КАК ДЕЛА?^");
  LearnFrom(kStatementFallbackFile, "Как дела.", true, "");
  EXPECT_EQ(Lines(kWordsFile).back(), "КАК ДЕЛА.^");
}

TEST_F(LearningTest, ExistingKeyWithoutRepliesStopsKeyAndAttachButNotTheFallback) {
  const auto words = Lines(kWordsFile);
  LearnFrom(kQuestionFallbackFile, "Что делаешь?", false, "Ну и ладно.");
  EXPECT_EQ(Lines(kWordsFile), words);
  EXPECT_EQ(Lines(kStatementFallbackFile).back(), "Что делаешь?");
}

TEST_F(LearningTest, KeyComparisonKeepsUnderscoresAndSkipsLinesThatAreNoEntry) {
  // «_ПОКА» is a branch key: the text «ПОКА» is not equal to it, and «БЕЗ РАЗДЕЛИТЕЛЯ» has no key.
  LearnFrom(kStatementFallbackFile, "Пока", true, "");
  LearnFrom(kStatementFallbackFile, "Без разделителя", true, "");
  const auto words = Lines(kWordsFile);
  EXPECT_EQ(words[words.size() - 2], "ПОКА^");
  EXPECT_EQ(words.back(), "БЕЗ РАЗДЕЛИТЕЛЯ^");
}

TEST_F(LearningTest, AttachingAfterTheLeaveMarker) {
  WritePlain(kWordsFile, {"header", "ТЫ КТО?^Я бот.;@", "ПОГОДА^Солнечно.;"});
  LearnFrom(kStatementFallbackFile, "Никто.", false, "Ты кто?");
  EXPECT_EQ(Lines(kWordsFile), (Events{"header", "ПОГОДА^Солнечно.;", "НИКТО.^", "ТЫ КТО?^Я бот.;@Никто.;"}));
}

TEST_F(LearningTest, MovedEntryKeepsItsWholeLongLine) {
  std::string replies;
  while (replies.size() < 6000) replies += "ответ номер " + std::to_string(replies.size()) + ";";
  const std::string long_line = "ДЛИННЫЙ.^" + replies;
  WritePlain(kWordsFile, {"header", long_line, "ПОГОДА^Солнечно.;"});
  LearnFrom(kStatementFallbackFile, "Ещё.", false, "Длинный.");
  const auto words = Lines(kWordsFile);
  ASSERT_EQ(words.size(), 4u);
  EXPECT_EQ(words[1], "ПОГОДА^Солнечно.;");
  EXPECT_EQ(words[2], "ЕЩЁ.^");
  EXPECT_EQ(words[3], long_line + "Ещё.;");
}

TEST_F(LearningTest, ReservedCharactersAreLearnedUnchanged) {
  LearnFrom(kStatementFallbackFile, "_а^б;@.", false, "Ну и ладно.");
  EXPECT_EQ(Lines(kStatementFallbackFile).back(), "_а^б;@.");
  const auto words = Lines(kWordsFile);
  EXPECT_EQ(words[words.size() - 2], "_А^Б;@.^");
  EXPECT_EQ(words.back(), "НУ И ЛАДНО.^_а^б;@.;");
}

TEST_F(LearningTest, FailedTargetLoadEndsLearning) {
  Remove("W1.Dat");
  const auto words = Lines(kWordsFile);
  EXPECT_THROW(LearnFrom(kStatementFallbackFile, "Никто.", false, "Ты кто?"), forms::EFOpenError);
  EXPECT_EQ(Lines(kWordsFile), words);
  EXPECT_FALSE(std::filesystem::exists("Base/W1.Dat"));
}

TEST_F(LearningTest, FallbackAppendStaysWhenKeyLearningFails) {
  Remove("Words.Dat");
  EXPECT_THROW(LearnFrom(kStatementFallbackFile, "Никто.", false, "Ну и ладно."), forms::EFOpenError);
  EXPECT_EQ(Lines(kStatementFallbackFile).back(), "Никто.");
}

TEST_F(LearningTest, ThroughTheEngineTheAnswerBecomesAReplyOfThePreviousReply) {
  WritePlain(kWordsFile, {"header", "ПРИВЕТ^Привет!;", "ПОГОДА^Солнечно.;", "ПРИВЕТ!^", "ЕЩЁ^Ещё.;"});
  random_.Expect(1, 6, 2);
  random_.Expect(1, 1, 1);
  random_.Expect(1, 3, 2);
  Say("привет");
  random_.Expect(1, 6, 2);
  random_.Expect(0, 3, 1);
  random_.Expect(1, 3, 2);
  Say("здравствуй");
  EXPECT_EQ(Lines(kWordsFile), (Events{"header", "ПРИВЕТ^Привет!;", "ПОГОДА^Солнечно.;", "ЕЩЁ^Ещё.;",
                                       "ЗДРАВСТВУЙ.^", "ПРИВЕТ!^Здравствуй.;"}));
  EXPECT_EQ(Lines(kStatementFallbackFile).back(), "Здравствуй.");
  EXPECT_EQ(U(engine_.LastReply()), "Ясно.");
  EXPECT_EQ(engine_.ConversationDepth(), 0);
  // The reply came from the reply file, not the moved entry: RE2 holds the knowledge base now.
  EXPECT_EQ(U(re2_.Strings(re2_.Count() - 1)), "ПРИВЕТ!^Здравствуй.;");
}

TEST_F(LearningTest, FirstUnfilteredPhraseTeachesNothingButAFilteredOneIsAKey) {
  const auto words = Lines(kWordsFile);
  random_.Expect(1, 6, 2);
  random_.Expect(0, 3, 1);
  random_.Expect(1, 3, 2);
  Say("Абракадабра");
  EXPECT_EQ(Lines(kWordsFile), words);
  EXPECT_EQ(Lines(kStatementFallbackFile).size(), 4u);

  DialogueEngine fresh(window_, re2_, random_);
  random_.Expect(1, 6, 2);
  random_.Expect(0, 3, 1);
  random_.Expect(1, 3, 2);
  window_.input = W("я хочу спать");
  fresh.Speak();
  EXPECT_EQ(Lines(kWordsFile).back(), "Я ХОЧУ СПАТЬ.^");
  EXPECT_EQ(Lines(kStatementFallbackFile).size(), 4u);
}

}  // namespace
}  // namespace conversation
