#include "conversation/phrase_scan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "conversation/pattern_lists.h"
#include "textfiles/text.h"

namespace conversation {
namespace {

std::string W(std::string_view utf8) { return forms::Utf8ToCp1251(utf8); }

struct NormaliseCase {
  const char* phrase;
  const char* expected;
};

TEST(NormalisePhraseTest, RaisesRussianFirstLetterAndOrdersTheEnd) {
  const NormaliseCase cases[] = {
      {"привет", "Привет."},
      {"ёлка,", "Ёлка."},
      {"hello", "hello."},  // a Latin first letter stays as it is
      {"Что?", "Что?"},
      {"Ура!", "Ура!"},
      {"да...", "Да..."},
      {"я", "Я."},
      {",", "."},
      {"?", "?"},
      {"1", "1."},
      {"Ну:", "Ну:."},
      {" привет", " привет."},  // a leading blank keeps the first
                                // letter low
      {"эй!", "Эй!"},
      {"ъ", "Ъ."},
      {"їжак", "їжак."},  // not one of the 33 Russian letters
      {"ўсё", "ўсё."},
      {"а, б,", "А, б."},  // only the last comma
      {"тест?!", "Тест?!"},
      {"мир ", "Мир ."},
      {"ПРИВЕТ", "ПРИВЕТ."},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NormalisePhrase(W(c.phrase)), W(c.expected)) << c.phrase;
  }
}

TEST(NormalisePhraseTest, EmptyTextStaysEmpty) { EXPECT_EQ(NormalisePhrase(""), ""); }

struct ScanCase {
  const char* phrase;
  const char* pattern;
  bool found;
};

TEST(ScanMatchTest, FreshScans) {
  const ScanCase cases[] = {
      {"Ты лох.", " ЛОХ", true},
      {"Лох!", " ЛОХ", false},  // no blank before the first word
      {"Блоха.", " ЛОХ", false},
      {"Ты  лох.", " ЛОХ", false},  // the second blank mismatches and is not tried again
      {"Ты гад.", "ГАД.", true},
      {"Ты гад?", "ГАД.", false},
      {"Ты гад, да.", "ГАД,", true},
      {"Ты гад да.", "ГАД ", true},
      {"Тот гадкий.", "ГАД ", false},
      {"ГГАД", "ГАД", false},  // no back-tracking
      {"ААБ", "АБ", false},
      {"АБАБВ", "АБВ", false},
      {"Ну гад.", "ГАД", true},
      {"Привет.", "Ж", true},  // one character is found in every phrase
      {"Да.", "Д", true},
      {"сука", "СУКА", true},  // phrase letters are upper-cased
      {"ab.", "AB", true},
      {"ab.", "ab", false},  // pattern letters are not
      {"Ёлка.", "ЁЛКА", true},
      {"ёлка.", "ЁЛКА", true},
      {"Привет.", "ПРИВЕТ.", true},
      {"Привет", "ПРИВЕТ.", false},
      {"Да.", "ДАДАДА", false},
      {"Как твои дела?", "КАК ДЕЛА", false},
      {"Ну как дела?", "КАК ДЕЛА", true},
  };
  for (const auto& c : cases) {
    ScanState state;
    EXPECT_EQ(ScanMatch(W(c.phrase), W(c.pattern), state), c.found) << c.phrase << " / " << c.pattern;
  }
}

TEST(ScanMatchTest, StateWhereTheScanStopped) {
  ScanState state;
  EXPECT_TRUE(ScanMatch(W("Да."), W("Х"), state));  // found by the end mark
  EXPECT_EQ(state, (ScanState{4, 1, 0}));
  EXPECT_FALSE(ScanMatch(W("Да."), W("Х"), state));  // nothing after the end mark
  EXPECT_EQ(state.i, 5);

  state = {};
  EXPECT_FALSE(ScanMatch(W("Да."), W("ЖЖ"), state));
  EXPECT_EQ(state, (ScanState{4, 1, 0}));

  state = {};
  EXPECT_TRUE(ScanMatch(W("Ну гад."), W("ГАД"), state));
  EXPECT_EQ(state, (ScanState{6, 3, 3}));
}

TEST(ScanMatchTest, CarriedStateCompletesALongerWord) {
  // Key «А БВ» in «Ав.»: after «А» the next character is compared with the second one of «БВ».
  const std::string phrase = W("Ав.");
  ScanState state;
  ASSERT_TRUE(ScanMatch(phrase, W("А"), state));
  EXPECT_EQ(state, (ScanState{1, 1, 1}));
  EXPECT_TRUE(ScanMatch(phrase, W("БВ"), state));
  EXPECT_EQ(state, (ScanState{2, 2, 2}));
}

TEST(ScanMatchTest, CarriedStateUsualCaseSkipsTheBlank) {
  const std::string phrase = W("А бв.");
  ScanState state;
  ASSERT_TRUE(ScanMatch(phrase, W("А"), state));
  EXPECT_TRUE(ScanMatch(phrase, W("БВ"), state));
  EXPECT_EQ(state, (ScanState{4, 2, 2}));
}

TEST(ScanMatchTest, CarriedStateWithAWordNotLongerNeedsAReset) {
  // «А» then «А» in «Ааа а.»: the run goes on past 1, so only the «а» after the blank is found.
  const std::string phrase = W("Ааа а.");
  ScanState state;
  ASSERT_TRUE(ScanMatch(phrase, W("А"), state));
  EXPECT_TRUE(ScanMatch(phrase, W("А"), state));
  EXPECT_EQ(state.i, 5);

  state = {};
  ASSERT_TRUE(ScanMatch(W("Аа."), W("А"), state));
  EXPECT_TRUE(ScanMatch(W("Аа."), W("Я"), state));  // one character: the end mark
  EXPECT_EQ(state.i, 4);
}

// The scan exactly as its steps are defined, one comparison at a time, for comparison with the fast one.
bool LiteralScan(const std::string& phrase, const std::string& pattern, ScanState& s) {
  const int n = static_cast<int>(phrase.size());
  const int length = static_cast<int>(pattern.size());
  for (;;) {
    ++s.i;
    ++s.k;
    if (s.k > length) s.k = 1;
    if (s.i > n + 1) return false;
    const char c = s.i == n + 1 ? '\0' : forms::AnsiUpperChar(phrase[static_cast<std::size_t>(s.i - 1)]);
    if (c == pattern[static_cast<std::size_t>(s.k - 1)]) {
      ++s.m;
    } else {
      s.m = 0;
      s.k = 0;
      if (s.i == n + 1) s.m = 1;
    }
    if (s.m == length) return true;
    if (s.i == n + 1) return false;
  }
}

TEST(ScanMatchTest, SameResultsAndStatesAsTheLiteralSteps) {
  // Small alphabets make runs, partial runs, repeats and carried states frequent.
  const std::string phrase_letters = W("АаБб .в");
  const std::string pattern_letters = W("АБ .В");
  std::mt19937 generator(20240501);
  auto pick = [&](const std::string& letters, int max_length) {
    std::string text(std::uniform_int_distribution<int>(1, max_length)(generator), ' ');
    for (char& c : text)
      c = letters[std::uniform_int_distribution<std::size_t>(0, letters.size() - 1)(generator)];
    return text;
  };
  for (int round = 0; round < 20000; ++round) {
    const std::string phrase = pick(phrase_letters, 9);
    ScanState fast;
    ScanState literal;
    // Up to four patterns in a row with one carried state, as the word-by-word search does.
    const int words = std::uniform_int_distribution<int>(1, 4)(generator);
    for (int w = 0; w < words; ++w) {
      const std::string pattern = pick(pattern_letters, 4);
      const bool expected = LiteralScan(phrase, pattern, literal);
      ASSERT_EQ(ScanMatch(phrase, pattern, fast), expected) << round;
      ASSERT_EQ(fast, literal) << round << " " << forms::Cp1251ToUtf8(phrase) << " / "
                               << forms::Cp1251ToUtf8(pattern);
    }
  }
}

TEST(ScanMatchTest, EmptyPatternIsNeverFound) {
  ScanState state;
  EXPECT_FALSE(ScanMatch(W("Да."), "", state));
}

struct ListCase {
  const char* phrase;
  const char* pattern;  // the line expected to hit; nullptr for no hit
};

template <std::size_t N>
void ExpectHits(const std::vector<std::string>& lines, const ListCase (&cases)[N]) {
  for (const auto& c : cases) {
    const auto hit = ScanList(lines, W(c.phrase));
    if (c.pattern == nullptr) {
      EXPECT_FALSE(hit) << c.phrase;
    } else {
      ASSERT_TRUE(hit) << c.phrase;
      EXPECT_EQ(lines[static_cast<std::size_t>(*hit)], W(c.pattern)) << c.phrase;
    }
  }
}

TEST(ScanListTest, CensorList) {
  const ListCase cases[] = {
      {"Ты лох.", " ЛОХ"},          {"Лох!", nullptr},
      {"Блоха.", nullptr},          {"Ты гад.", "ГАД."},
      {"Ты гад?", nullptr},         {"Ты гадина.", "ГАДИН"},
      {"Ты сука", "СУКА"},          {"Ну ты и хам!", " ХАМ"},
      {"Привет.", nullptr},         {"Ты трус.", " ТРУС."},
      {"Я сотру тебя.", "Я СОТРУ"}, {"Жертва аборта!", "ЖЕРТВА АБОРТА"},
      {"Жертва  аборта!", nullptr}, {"Хер?", "ХЕР?"},
      {"Какой подлец.", "ПОДЛ"},
  };
  ExpectHits(CenzuraLines(), cases);
}

TEST(ScanListTest, DoNotLearnList) {
  const ListCase cases[] = {
      {"Меня зовут Петя.", "ЗОВУТ"},  // the earlier line wins
      {"What the fuck.", "FUCK"},    {"Мне 5 лет.", " ЛЕТ"},       {"Летать!", "ЛЕТАТЬ"},
      {"Я хочу спать.", "СПАТЬ"},    {"Ты не робот?", "НЕ РОБОТ"}, {"Привет.", nullptr},
      {"Погода.", "ПОГОД"},
  };
  ExpectHits(FilterNrLines(), cases);
}

TEST(ScanListTest, LineZeroIsNeverScanned) {
  // A one-character line 0 would be found in every phrase.
  forms::PlainLines memo;
  memo.Add(W("Ж"));
  memo.Add(W("ПРИВЕТ"));
  EXPECT_FALSE(ScanList(memo, W("Пока.")));
  EXPECT_EQ(ScanList(memo, W("Привет.")), 1);
}

TEST(ScanListTest, MemoFilledFromTheListScansAlike) {
  forms::PlainLines memo;
  memo.Assign(CenzuraLines());
  EXPECT_EQ(ScanList(memo, W("Ты лох.")), ScanList(CenzuraLines(), W("Ты лох.")));
  EXPECT_FALSE(ScanList(memo, W("Ты гад?")));
}

}  // namespace
}  // namespace conversation

namespace conversation {
namespace {

// The quick test before a scan only ever rules out what a fresh scan would not find: checked over many
// short phrases and patterns of a few letters (lower case too, which the scan raises), blanks and NUL,
// which as the phrase's end mark can complete a pattern.
TEST(ScanPhraseTest, MayHoldRulesOutOnlyWhatAFreshScanDoesNotFind) {
  const std::string letters = forms::Utf8ToCp1251("аАбБ .");
  unsigned seed = 7;
  auto next = [&seed](std::size_t n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<std::size_t>((seed >> 16) % n);
  };
  auto text = [&](std::size_t length, bool with_nul) {
    std::string t;
    for (std::size_t i = 0; i < length; ++i) {
      const std::size_t pick = next(letters.size() + (with_nul ? 1 : 0));
      t.push_back(pick < letters.size() ? letters[pick] : '\0');
    }
    return t;
  };
  for (int round = 0; round < 20000; ++round) {
    const ScanPhrase phrase(text(1 + next(8), false));
    const std::string pattern = forms::AnsiUpperCase(text(1 + next(5), true));
    ScanState state;
    const bool found = ScanMatch(phrase, pattern, state);
    if (!phrase.MayHold(pattern)) {
      ASSERT_FALSE(found) << "round " << round;
    }
  }
}

TEST(ScanPhraseTest, MayHoldExamples) {
  const ScanPhrase phrase(forms::Utf8ToCp1251("Как твои дела?"));
  EXPECT_TRUE(phrase.MayHold(forms::Utf8ToCp1251("ДЕЛА")));
  EXPECT_TRUE(phrase.MayHold(forms::Utf8ToCp1251("Я")));  // one character: every phrase
  EXPECT_FALSE(phrase.MayHold(forms::Utf8ToCp1251("ДЕЛО")));
  EXPECT_FALSE(phrase.MayHold(forms::Utf8ToCp1251("ТЕМА000123 ВОПРОС")));
  EXPECT_TRUE(phrase.MayHold(std::string("?") + '\0'));  // the end mark follows the last character
}

}  // namespace
}  // namespace conversation
