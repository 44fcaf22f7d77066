#include "conversation/phrase_scan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversation/pattern_lists.h"
#include "forms/text.h"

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
