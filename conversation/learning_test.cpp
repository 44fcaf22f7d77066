/*
 * Runs Learn on the files of the Base folder and compares their whole content afterwards, line
 * order included, because an entry that gains a reply moves to the end. Most tests go through
 * LearnFrom, which loads a reply file into `re2_` and then calls Learn; a few speak through the
 * engine instead, where the random results are laid down beforehand. The last test lets two forked
 * processes learn into the same folder and counts what each has left there. `re2_` is scratch
 * space: after Learn it holds the file that was loaded last, not necessarily the reply file.
 */
#include "conversation/learning.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "conversation/base_files.h"
#include "conversation/engine_test_support.h"
#include "textfiles/exception.h"
#include "textfiles/text.h"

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
    // LearningInput keeps references to the phrase and the last reply, so the converted texts are
    // held in locals that outlive the call.
    const std::string cp_phrase = W(phrase);
    const std::string cp_last = W(last_reply);
    // Learn looks for a duplicate in what `re2_` holds on entry, so the reply file has to be
    // loaded first.
    re2_.LoadFromFile(reply_file);
    // No upper-cased phrase is passed, so Learn makes the key from the phrase itself.
    Learn(re2_, LearningInput{cp_phrase, filter_hit, cp_last});
  }
  static void Append(const char* file, const std::string& utf8_line) {
    auto lines = Lines(file);
    lines.push_back(utf8_line);
    WritePlain(file, lines);
  }
  // Works on its own copy and removes each line equal to `line`.
  static std::vector<std::string> Without(std::vector<std::string> lines, const std::string& line) {
    std::erase(lines, line);
    return lines;
  }
};

// The first four fields set the scene, the last three say what Learn must have changed.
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
  // Taken after the scene is set, so that the expected content differs from these only by what
  // Learn adds or moves.
  const auto replies = Lines(kStatementFallbackFile);
  const auto words = Lines(kWordsFile);

  // «НУ И ЛАДНО.^» stands in the knowledge base as a key without replies.
  LearnFrom(kStatementFallbackFile, phrase, row.filter_hit, row.last_reply ? "Ну и ладно." : "");

  auto expected_replies = replies;
  if (row.fallback_learned) expected_replies.push_back(phrase);
  EXPECT_EQ(Lines(kStatementFallbackFile), expected_replies);
  // The previous reply has no "?", so the question file must keep its three lines in each row.
  EXPECT_EQ(Lines(kQuestionFallbackFile).size(), 3u);
  auto expected_words = words;
  if (row.key_learned) expected_words.push_back(key);
  // The new key is saved before the reply is attached, so the moved entry stands behind it as the
  // last line.
  if (row.attached) {
    expected_words = Without(expected_words, "НУ И ЛАДНО.^");
    expected_words.push_back("НУ И ЛАДНО.^Абракадабра.;");
  }
  EXPECT_EQ(Lines(kWordsFile), expected_words);
}

// The sixteen combinations of the four conditions. A filter hit or a phrase already in its file
// skips the fallback step, and then the key depends only on whether it exists. Attaching needs
// both a newly learned key and a previous reply.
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

// Neither the file the reply was drawn from nor a "?" in the phrase decides. The first phrase is
// drawn from the statement file and stored in the question file; "Почему?" goes the other way.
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
  // The filter hit keeps the fallback files out of play, and the empty last reply stops before
  // attaching.
  LearnFrom(kStatementFallbackFile, "Как дела.", true, "");
  EXPECT_EQ(Lines(kWordsFile).back(), "КАК ДЕЛА.^");
}

// The fallback file is saved before the key is looked up. Finding the key then ends Learn, so the
// entry of "Ну и ладно." gains no reply although it exists.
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

// For "ПОКА^До свидания!;@" Learn takes off the "@", adds "Абракадабра.;" and puts the "@" back.
// Each case starts from a fresh knowledge base with the entry in the middle, so that its move to
// the end shows.
TEST_F(LearningTest, AttachedReplyGoesBeforeTheLeaveMarker) {
  const struct {
    const char* entry;
    const char* attached;
  } kCases[] = {
      {"ПОКА^До свидания!;@", "ПОКА^До свидания!;Абракадабра.;@"},
      {"ПОКА^До свидания!;Всего!;@", "ПОКА^До свидания!;Всего!;Абракадабра.;@"},
      {"ПОКА^До свидания!;", "ПОКА^До свидания!;Абракадабра.;"},
      {"ПОКА^", "ПОКА^Абракадабра.;"},
      // No ";" before the "@": no leave marker of the grammar, so nothing is moved in front of it.
      {"ПОКА^Пока@", "ПОКА^Пока@Абракадабра.;"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.entry);
    WritePlain(kWordsFile, {"header", c.entry, "ПОГОДА^Солнечно.;"});
    // From the second case on the phrase already stands in the statement file. That skips only the
    // fallback step; key and attached reply are still learned.
    LearnFrom(kStatementFallbackFile, "Абракадабра.", false, "Пока");
    EXPECT_EQ(Lines(kWordsFile), (Events{"header", "ПОГОДА^Солнечно.;", "АБРАКАДАБРА.^", c.attached}));
  }
}

TEST_F(LearningTest, FirstKeyLearnedIntoAnEmptyBaseFollowsAHeaderLine) {
  WritePlain(kWordsFile, {});
  for (const char* phrase : {"Первый.", "Второй.", "Первый."})
    LearnFrom(kStatementFallbackFile, phrase, true, "");
  EXPECT_EQ(Lines(kWordsFile), (Events{"", "ПЕРВЫЙ.^", "ВТОРОЙ.^"}));
}

// The entry is deleted and added again, so whatever is not copied is lost. Learn copies it with
// Line instead of ReadLine for that reason, and the old text must come back complete in front of
// the new reply.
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

// Nothing is escaped or removed: the key is the upper-cased phrase plus "^", the reply is the
// phrase plus ";".
TEST_F(LearningTest, ReservedCharactersAreLearnedUnchanged) {
  LearnFrom(kStatementFallbackFile, "_а^б;@.", false, "Ну и ладно.");
  EXPECT_EQ(Lines(kStatementFallbackFile).back(), "_а^б;@.");
  const auto words = Lines(kWordsFile);
  EXPECT_EQ(words[words.size() - 2], "_А^Б;@.^");
  EXPECT_EQ(words.back(), "НУ И ЛАДНО.^_а^б;@.;");
}

// The "?" in the previous reply selects the missing file. The exception leaves Learn before the
// key step, so the knowledge base is unchanged, and neither the lock nor the failed load may
// create the file.
TEST_F(LearningTest, FailedTargetLoadEndsLearning) {
  Remove("W1.Dat");
  const auto words = Lines(kWordsFile);
  EXPECT_THROW(LearnFrom(kStatementFallbackFile, "Никто.", false, "Ты кто?"), forms::EFOpenError);
  EXPECT_EQ(Lines(kWordsFile), words);
  EXPECT_FALSE(std::filesystem::exists("Base/W1.Dat"));
}

// The steps are saved one by one and not undone: the fallback line is on disk before the knowledge
// base is opened.
TEST_F(LearningTest, FallbackAppendStaysWhenKeyLearningFails) {
  Remove("Words.Dat");
  EXPECT_THROW(LearnFrom(kStatementFallbackFile, "Никто.", false, "Ну и ладно."), forms::EFOpenError);
  EXPECT_EQ(Lines(kStatementFallbackFile).back(), "Никто.");
}

TEST_F(LearningTest, ThroughTheEngineTheAnswerBecomesAReplyOfThePreviousReply) {
  // "ПРИВЕТ" answers the greeting with "Привет!". That reply in upper case is the other key,
  // "ПРИВЕТ!", which is the entry the next phrase gets attached to.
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
  // Learn worked with the reply of the turn before, "Привет!"; only afterwards is this turn's
  // reply the last one.
  EXPECT_EQ(U(engine_.LastReply()), "Ясно.");
  EXPECT_EQ(engine_.ConversationDepth(), 0);
  // The reply came from the reply file, not the moved entry: RE2 holds the knowledge base now.
  EXPECT_EQ(U(re2_.Strings(re2_.Count() - 1)), "ПРИВЕТ!^Здравствуй.;");
}

// An unfiltered phrase without a previous reply has no fallback file to go to, and Learn returns
// before the key step. A filter hit skips that step together with its early return, so the key is
// learned.
TEST_F(LearningTest, FirstUnfilteredPhraseTeachesNothingButAFilteredOneIsAKey) {
  const auto words = Lines(kWordsFile);
  random_.Expect(1, 6, 2);
  random_.Expect(0, 3, 1);
  random_.Expect(1, 3, 2);
  Say("Абракадабра");
  EXPECT_EQ(Lines(kWordsFile), words);
  EXPECT_EQ(Lines(kStatementFallbackFile).size(), 4u);

  // The first engine has replied by now; a new one again starts without a previous reply.
  DialogueEngine fresh(window_, re2_, random_);
  random_.Expect(1, 6, 2);
  random_.Expect(0, 3, 1);
  random_.Expect(1, 3, 2);
  window_.input = W("я хочу спать");
  fresh.Speak();
  EXPECT_EQ(Lines(kWordsFile).back(), "Я ХОЧУ СПАТЬ.^");
  EXPECT_EQ(Lines(kStatementFallbackFile).size(), 4u);
}

// Two real processes learn into one folder at once: every phrase of each stands afterwards as a key of
// Base\Words.Dat and as a fallback line, exactly once.
class SharedFolderLearningTest : public LearningTest {
 protected:
  // Always the range's upper bound: no long-phrase or delayed-remark reply, the last line of a list (the
  // phrase learned last, by either process), so entries are also moved by attaching.
  class UpperBound : public RandomGenerator {
   public:
    void Seed() override {}
    // An empty range, with `high` below `low`, gives `low`.
    int Random(int low, int high) override { return high < low ? low : high; }
  };

  // Process letter and padded number make each phrase unique, also in upper case: 'a' and 7 give
  // "Строка a номер 0007.".
  static std::string Phrase(char process, int n) {
    char number[16];
    std::snprintf(number, sizeof number, "%04d", n);
    return "Строка " + std::string(1, process) + " номер " + number + ".";
  }

  // Runs in the child: a greeting first, so that the program has replied, then the phrases.
  static void LearnPhrases(char process, int count) {
    // The child builds its own engine, window and list; with the other process it shares only the
    // files.
    Events events;
    testing::RecordingWindow window(events);
    UpperBound random;
    forms::RichLines re2;
    DialogueEngine engine(window, re2, random);
    window.input = W("Привет");
    engine.Speak();
    for (int n = 0; n < count; ++n) {
      window.input = W(Phrase(process, n));
      engine.Speak();
      // Keeps the record from growing over hundreds of phrases; nothing here reads it.
      events.clear();
    }
  }
};

// Each change is a load, an addition and a save of a whole file. Were the lock not held across the
// three, one process could save over a line the other had just added, and that phrase would count
// 0 below.
TEST_F(SharedFolderLearningTest, TwoProgramsLearningFiveHundredPhrasesEachLoseNoLine) {
  constexpr int kPhrases = 500;
  const char kProcesses[] = {'a', 'b'};
  pid_t children[2];
  for (int i = 0; i < 2; ++i) {
    // A forked child keeps the working directory, so both learn into the fixture's folder.
    children[i] = ::fork();
    ASSERT_GE(children[i], 0);
    if (children[i] == 0) {
      // The parent sees nothing of a child but its exit status: 0 for success, 2 for an exception,
      // 3 for a failed expectation. The child leaves by _exit, so it runs neither the fixture's
      // clean-up nor the remaining tests.
      int code = 0;
      try {
        LearnPhrases(kProcesses[i], kPhrases);
      } catch (...) {
        code = 2;
      }
      ::_exit(::testing::Test::HasFailure() ? 3 : code);
    }
  }
  // Both children must have ended before the files are read and counted.
  for (const pid_t child : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  }
  std::map<std::string, int> keys;
  for (const std::string& line : Lines(kWordsFile)) {
    // The search starts at 1, as KeyAt does from the line's beginning. Counting by key alone finds
    // an entry again after attached replies have changed the rest of its line.
    const std::size_t separator = line.find('^', 1);
    if (separator != std::string::npos) ++keys[line.substr(0, separator)];
  }
  // A phrase that answered a question is stored in Base\W1.Dat, any other in Base\W2.Dat.
  std::map<std::string, int> fallbacks;
  // One count over both files: a phrase goes to just one of them, depending on the reply it
  // followed.
  for (const char* file : {kQuestionFallbackFile, kStatementFallbackFile}) {
    for (const std::string& line : Lines(file)) ++fallbacks[line];
  }
  int attached = 0;
  for (const std::string& line : Lines(kWordsFile)) {
    // Keys are stored in upper case, so "Строка " in mixed case can only come from a reply.
    if (line.find("Строка ") != std::string::npos && line.back() == ';') ++attached;
  }
  for (const char process : kProcesses) {
    for (int n = 0; n < kPhrases; ++n) {
      const std::string phrase = Phrase(process, n);
      // A missing key reads as 0 and a doubled one as 2, so 1 rules out both loss and repetition.
      EXPECT_EQ(keys[U(forms::AnsiUpperCase(W(phrase)))], 1) << phrase;
      EXPECT_EQ(fallbacks[phrase], 1) << phrase;
    }
  }
  // Without a moved entry the run would not have tried deleting and re-adding lines under the
  // lock.
  EXPECT_GT(attached, 0) << "entries were moved as well";
}

}  // namespace
}  // namespace conversation
