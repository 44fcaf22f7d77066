// The bundled working directory (assets/): the starter knowledge base keeps the entry grammar the
// searches rely on, every text file is plain Windows-1251 with CR LF line ends, the sounds are wave files
// the players can open, the about-box picture is a 24-bit bitmap, and Config.ini carries every key on
// the row the programs read it from.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "conversation/dialogue_engine.h"
#include "conversation/engine_test_support.h"
#include "conversation/knowledge_entry.h"
#include "conversation/pattern_lists.h"
#include "conversation/phrase_scan.h"
#include "textfiles/file_names.h"
#include "textfiles/line_list.h"
#include "textfiles/parsed_file_cache.h"
#include "textfiles/text.h"

namespace conversation {
namespace {

const std::string kAssets = ZORVANE_ASSETS;

std::string ReadFile(const std::string& relative) {
  std::ifstream in(kAssets + "/" + relative, std::ios::binary);
  EXPECT_TRUE(in) << relative << " is missing";
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The lines of a plain-text file whose every line, the last one included, ends with CR LF. A lone CR or
// LF is reported, since the programs would split the line there.
std::vector<std::string> CrLfLines(const std::string& relative) {
  const std::string text = ReadFile(relative);
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) {
      ADD_FAILURE() << relative << ": the last line has no CR LF";
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_EQ(lines[i].find_first_of("\r\n"), std::string::npos)
        << relative << " line " << i << ": lone CR or LF";
  }
  return lines;
}

std::uint32_t Le32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
  return value;
}

std::uint16_t Le16(const std::string& bytes, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(bytes.at(at)) |
                                    static_cast<unsigned char>(bytes.at(at + 1)) << 8);
}

// ---- Every text file

class TextFileTest : public ::testing::TestWithParam<const char*> {};

TEST_P(TextFileTest, IsPlainWindows1251WithCrLf) {
  const std::string text = ReadFile(GetParam());
  ASSERT_FALSE(text.empty()) << GetParam();
  // Rich text would be read too, but the shipped files are plain so that they can be read and edited.
  EXPECT_NE(text.rfind("{\\rtf", 0), 0u) << GetParam() << " is rich text";
  EXPECT_EQ(text.rfind("\xEF\xBB\xBF", 0), std::string::npos) << GetParam() << " has a UTF-8 byte-order mark";
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    // 0x98 is the one byte that Windows-1251 leaves undefined; a NUL would end a dictionary read.
    ASSERT_NE(c, 0x98) << GetParam() << " offset " << i;
    ASSERT_NE(c, 0x00) << GetParam() << " offset " << i;
    if (c < 0x20) {
      ASSERT_TRUE(c == '\r' || c == '\n' || c == '\t') << GetParam() << " offset " << i;
    }
  }
  const std::vector<std::string> lines = CrLfLines(GetParam());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The rich-edit list reads at most 4,096 characters of a line, its line end included.
    EXPECT_LE(lines[i].size(), 4094u) << GetParam() << " line " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Assets, TextFileTest,
                         ::testing::Values("Base/Words.Dat", "Base/W1.Dat", "Base/W2.Dat", "Base/Povtor.Dat",
                                           "Base/X.Dat", "Base/BigString.Dat", "Base/Pause.Dat",
                                           "Base/AI.dat", "Base/Begin.dat", "Base/dictionary.dat",
                                           "Config.ini", "ReadMe.Txt"));

// ---- The phrase lists

class PhraseListTest : public ::testing::TestWithParam<const char*> {};

TEST_P(PhraseListTest, HoldsSomePhrasesAndNoEmptyLine) {
  const std::vector<std::string> lines = CrLfLines(GetParam());
  EXPECT_GE(lines.size(), 15u) << GetParam();
  EXPECT_LE(lines.size(), 60u) << GetParam();
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // An empty line would be drawn as an empty remark or reply.
    EXPECT_FALSE(lines[i].empty()) << GetParam() << " line " << i;
    EXPECT_NE(lines[i].front(), ' ') << GetParam() << " line " << i;
    EXPECT_NE(lines[i].back(), ' ') << GetParam() << " line " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Assets, PhraseListTest,
                         ::testing::Values("Base/W1.Dat", "Base/W2.Dat", "Base/Povtor.Dat", "Base/X.Dat",
                                           "Base/BigString.Dat", "Base/Pause.Dat", "Base/AI.dat",
                                           "Base/Begin.dat"));

TEST(AssetsTest, CollectionFileExistsAndIsEmpty) {
  // The program appends to it but never creates it.
  std::ifstream in(kAssets + "/Base/Collection.Dat", std::ios::binary);
  ASSERT_TRUE(in) << "Base/Collection.Dat is missing";
  EXPECT_EQ(ReadFile("Base/Collection.Dat"), "");
}

TEST(AssetsTest, NoDialogueLogIsShipped) {
  std::ifstream in(kAssets + "/Base/Log.Bralto", std::ios::binary);
  EXPECT_FALSE(in) << "a run's dialogue log was committed";
}

TEST(AssetsTest, DictionaryIsOneWordPerLineWithoutRepeats) {
  const std::vector<std::string> lines = CrLfLines("Base/dictionary.dat");
  EXPECT_GE(lines.size(), 2000u);
  std::set<std::string> seen;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    EXPECT_FALSE(lines[i].empty()) << "line " << i;
    EXPECT_EQ(lines[i].find_first_of(" ,.!?"), std::string::npos)
        << "line " << i << " holds a word separator, so it could never be completed to its end";
    EXPECT_TRUE(seen.insert(forms::AnsiUpperCase(lines[i])).second) << "line " << i << " repeats a word";
  }
}

// ---- The knowledge base

struct Entry {
  int line = 0;
  int depth = 0;
  std::string key;
  std::vector<std::string> replies;
  bool leave = false;
};

// Splits every line from line 1 on and checks it keeps the grammar; gives the entries.
std::vector<Entry> KnowledgeBase() {
  const std::vector<std::string> lines = CrLfLines("Base/Words.Dat");
  EXPECT_FALSE(lines.empty());
  std::vector<Entry> entries;
  int previous_depth = 0;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    SCOPED_TRACE("Words.Dat line " + std::to_string(i) + ": " + forms::Cp1251ToUtf8(line));
    Entry entry;
    entry.line = static_cast<int>(i);
    while (entry.depth < static_cast<int>(line.size()) && line[entry.depth] == '_') ++entry.depth;
    const std::size_t separator = line.find('^', entry.depth + 1);
    if (separator == std::string::npos) {
      ADD_FAILURE() << "no \"^\" after the key";
      continue;
    }
    entry.key = line.substr(entry.depth, separator - entry.depth);
    std::string body = line.substr(separator + 1);
    if (!body.empty() && body.back() == '@') {
      entry.leave = true;
      body.pop_back();
    }
    EXPECT_FALSE(body.empty()) << "a key without replies";
    EXPECT_TRUE(body.empty() || body.back() == ';') << "the last reply is not ended by \";\"";
    std::size_t start = 0;
    while (start < body.size()) {
      std::size_t end = body.find(';', start);
      if (end == std::string::npos) end = body.size();
      entry.replies.push_back(body.substr(start, end - start));
      start = end + 1;
    }
    for (const std::string& reply : entry.replies) {
      EXPECT_FALSE(reply.empty()) << "an empty reply";
      EXPECT_EQ(reply.find_first_of("^@"), std::string::npos) << "a reply holds \"^\" or \"@\"";
    }
    // Keys are compared with upper-cased phrase characters as they stand, so a lower-case letter
    // never matches; a key of one character matches every phrase, and a trailing blank gives the
    // word-by-word search an empty last word.
    EXPECT_EQ(entry.key, forms::AnsiUpperCase(entry.key)) << "the key is not upper case";
    EXPECT_GE(entry.key.size(), 3u) << "the key is too short to be specific";
    EXPECT_EQ(entry.key.find(';'), std::string::npos);
    EXPECT_NE(entry.key.back(), ' ') << "the key ends with a blank";
    EXPECT_NE(entry.key.front(), '_');
    // A word of one character is found in every phrase (at its end, if nowhere else), so a key ending
    // in one would be hit by nearly any phrase that holds its first words.
    const std::size_t last_word = entry.key.rfind(' ');
    EXPECT_GE(entry.key.size() - (last_word == std::string::npos ? 0 : last_word + 1), 2u)
        << "the key ends in a word of one letter";
    // A branch entry continues the conversation of the entry just above its depth.
    EXPECT_LE(entry.depth, previous_depth + 1) << "a branch entry without a parent one level up";
    previous_depth = entry.depth;
    entries.push_back(entry);
  }
  return entries;
}

TEST(AssetsTest, KnowledgeBaseHeaderIsNoEntry) {
  const std::vector<std::string> lines = CrLfLines("Base/Words.Dat");
  ASSERT_FALSE(lines.empty());
  EXPECT_FALSE(lines[0].empty());
  // The load banner would not count it, but a header that looks like a branch would confuse a reader.
  EXPECT_NE(lines[0].front(), '_');
}

TEST(AssetsTest, KnowledgeBaseKeepsTheEntryGrammar) {
  const std::vector<Entry> entries = KnowledgeBase();
  EXPECT_GE(entries.size(), 300u);
  int depth1 = 0, depth2 = 0, leaving = 0;
  for (const Entry& entry : entries) {
    depth1 += entry.depth == 1;
    depth2 += entry.depth == 2;
    leaving += entry.leave && entry.depth == 0;
    EXPECT_FALSE(entry.leave && entry.depth > 0) << "line " << entry.line << ": a leave marker on a branch";
  }
  EXPECT_GT(depth1, 0);
  EXPECT_GT(depth2, 0);
  EXPECT_GE(leaving, 1) << "a farewell makes the program leave";
}

TEST(AssetsTest, NoKeyIsHiddenBehindTheCensorList) {
  // The censor list is scanned before the knowledge base, so a key holding one of its patterns (say
  // a word with "МАНДА" inside) could never be answered from its entry.
  for (const Entry& entry : KnowledgeBase()) {
    const std::string phrase = NormalisePhrase(forms::AnsiLowerCase(entry.key));
    const std::optional<int> hit = ScanList(CenzuraLines(), phrase);
    EXPECT_FALSE(hit.has_value()) << "line " << entry.line << ": " << forms::Cp1251ToUtf8(entry.key)
                                  << " hits " << forms::Cp1251ToUtf8(CenzuraLines()[hit.value_or(0)]);
  }
}

TEST(AssetsTest, NoReplyIsCensored) {
  // In exchange-file mode one program's reply is the other's phrase; a reply must not provoke a rebuke.
  for (const Entry& entry : KnowledgeBase()) {
    for (const std::string& reply : entry.replies) {
      const std::optional<int> hit = ScanList(CenzuraLines(), NormalisePhrase(reply));
      EXPECT_FALSE(hit.has_value()) << "line " << entry.line << ": " << forms::Cp1251ToUtf8(reply);
    }
  }
}

// ---- Sounds

class SoundTest : public ::testing::TestWithParam<const char*> {};

TEST_P(SoundTest, IsShortPcmMonoWave) {
  const std::string wav = ReadFile(std::string("Sound/") + GetParam());
  ASSERT_GE(wav.size(), 44u) << GetParam();
  EXPECT_LT(wav.size(), 60u * 1024) << GetParam();
  ASSERT_EQ(wav.substr(0, 4), "RIFF");
  ASSERT_EQ(wav.substr(8, 4), "WAVE");
  EXPECT_EQ(Le32(wav, 4), wav.size() - 8) << "RIFF size";
  std::size_t at = 12;
  bool format_seen = false;
  std::uint32_t byte_rate = 0, data_size = 0;
  while (at + 8 <= wav.size()) {
    const std::string id = wav.substr(at, 4);
    const std::uint32_t size = Le32(wav, at + 4);
    ASSERT_LE(at + 8 + size, wav.size()) << id << " chunk runs past the end";
    if (id == "fmt ") {
      format_seen = true;
      EXPECT_EQ(Le16(wav, at + 8), 1) << "not PCM";
      EXPECT_EQ(Le16(wav, at + 10), 1) << "not mono";
      const std::uint32_t rate = Le32(wav, at + 12);
      EXPECT_TRUE(rate == 22050 || rate == 44100) << rate;
      byte_rate = Le32(wav, at + 16);
      EXPECT_EQ(byte_rate, rate * 2);
      EXPECT_EQ(Le16(wav, at + 20), 2) << "block align";
      EXPECT_EQ(Le16(wav, at + 22), 16) << "bits per sample";
    } else if (id == "data") {
      EXPECT_TRUE(format_seen) << "data before fmt";
      data_size = size;
    }
    at += 8 + size + (size & 1);
  }
  ASSERT_TRUE(format_seen);
  ASSERT_GT(data_size, 0u);
  ASSERT_GT(byte_rate, 0u);
  const double seconds = static_cast<double>(data_size) / byte_rate;
  EXPECT_GE(seconds, 0.02) << GetParam();
  EXPECT_LE(seconds, 1.0) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(Assets, SoundTest,
                         ::testing::Values("KeyBoard.wav", "Button1.wav", "Button2.wav", "Button3.wav",
                                           "CpuSound.wav", "Close.wav"));

// ---- The about box

TEST(AssetsTest, FotoIsA24BitBitmap) {
  const std::string bmp = ReadFile("Images/Foto.bmp");
  ASSERT_GE(bmp.size(), 54u);
  EXPECT_EQ(bmp.substr(0, 2), "BM");
  EXPECT_EQ(Le32(bmp, 2), bmp.size());
  const std::uint32_t offset = Le32(bmp, 10);
  EXPECT_EQ(Le32(bmp, 14), 40u) << "BITMAPINFOHEADER";
  const std::int32_t width = static_cast<std::int32_t>(Le32(bmp, 18));
  const std::int32_t height = static_cast<std::int32_t>(Le32(bmp, 22));
  ASSERT_GT(width, 0);
  ASSERT_NE(height, 0);
  EXPECT_EQ(Le16(bmp, 26), 1) << "planes";
  EXPECT_EQ(Le16(bmp, 28), 24) << "bits per pixel";
  EXPECT_EQ(Le32(bmp, 30), 0u) << "uncompressed";
  const std::size_t stride = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  const std::size_t rows = static_cast<std::size_t>(height < 0 ? -height : height);
  EXPECT_EQ(offset + stride * rows, bmp.size());
}

TEST(AssetsTest, ReadMeTellsAHistory) {
  const std::vector<std::string> lines = CrLfLines("ReadMe.Txt");
  EXPECT_GE(lines.size(), 5u);
  EXPECT_NE(ReadFile("ReadMe.Txt").find("Zorvtalk"), std::string::npos);
}

// ---- Config.ini

TEST(AssetsTest, ConfigCarriesEveryKeyOnItsRow) {
  const std::vector<std::string> lines = CrLfLines("Config.ini");
  ASSERT_EQ(lines.size(), 33u);
  struct Row {
    int row;
    const char* line;
  };
  // The design appearance of the main window: silver backgrounds, black text, MS Sans Serif 8 plain.
  const Row rows[] = {
      {2, "Visual effect=Yes"},
      {3, "Sound effect=Yes"},
      {7, "Colour main background=12632256"},
      {8, "Colour background fields output Strings=12632256"},
      {9, "Colour background fields input Strings=12632256"},
      {12, "Colour fonts push buttons on panels \"To speak\"=0"},
      {13, "Colour fonts push buttons on panels \"Cansel\"=0"},
      {14, "Colour fonts push buttons on panels \"En/Rus\"=0"},
      {15, "Colour Strings \"User\"=0"},
      {16, "Colour Strings \"Cpu\"=0"},
      {17, "Colour Strings \"My String\"=0"},
      {19, "Font 1=MS Sans Serif"},
      {20, "Style 1=[]"},
      {21, "Size 1=8"},
      {23, "Font 2=MS Sans Serif"},
      {24, "Style 2=[]"},
      {25, "Size 2=8"},
      {27, "Font 3=MS Sans Serif"},
      {28, "Style 3=[]"},
      {29, "Size 3=8"},
      {31, "Adres=/tmp/Txt.Dat"},
  };
  std::set<std::string> keys;
  for (const Row& row : rows) {
    EXPECT_EQ(lines[row.row - 1], row.line) << "row " << row.row;
    const std::string_view line = row.line;
    keys.insert(forms::AnsiUpperCase(line.substr(0, line.find('='))));
  }
  // Row 33 is the repeat switch, written by row; its key is free but must be none of the others.
  const std::string& repeat = lines[32];
  ASSERT_NE(repeat.find('='), std::string::npos);
  EXPECT_EQ(repeat.substr(repeat.find('=') + 1), "Yes");
  EXPECT_EQ(keys.count(forms::AnsiUpperCase(repeat.substr(0, repeat.find('=')))), 0u);
  // The free rows carry none of the keys, so that a write by key finds the row the programs read.
  for (const int free_row : {1, 4, 5, 6, 10, 11, 18, 22, 26, 30, 32}) {
    const std::string& line = lines[free_row - 1];
    const std::size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    EXPECT_EQ(keys.count(forms::AnsiUpperCase(line.substr(0, equals))), 0u) << "row " << free_row;
  }
}

// The exchange path that "Редактор" shows at its first opening works here: an absolute path, not a
// drive-letter one, in a folder that exists, so two programs on one machine can share the file.
TEST(AssetsTest, ConfigGivesAnExchangePathThatWorksHere) {
  const std::vector<std::string> lines = CrLfLines("Config.ini");
  ASSERT_GE(lines.size(), 31u);
  const std::string& line = lines[30];
  const std::string path = line.substr(line.find('=') + 1);
  EXPECT_EQ(path.front(), '/');
  EXPECT_FALSE(forms::IsDriveLetterPath(path));
  EXPECT_TRUE(forms::PathForWriting(path).has_value()) << path;
}

// ---- Conversations with the bundled knowledge base

// Every draw gives the lowest value: the first reply of an entry, line 0 of a reply list.
class FirstDraw : public RandomGenerator {
 public:
  void Seed() override {}
  int Random(int low, int) override { return low; }
};

struct Turn {
  const char* phrase;        // typed, UTF-8
  const char* reply_begins;  // the program's answer begins so, UTF-8
  bool leaves;               // the leaving animation is switched on after it
};

struct Conversation {
  const char* name;
  std::vector<Turn> turns;
};

void PrintTo(const Conversation& conversation, std::ostream* os) { *os << conversation.name; }

class ConversationTest : public ::testing::TestWithParam<Conversation> {
 protected:
  void SetUp() override {
    forms::ParsedFileCache::Instance().Clear();
    old_dir_ = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "assets_test_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    std::filesystem::copy(std::filesystem::path(kAssets) / "Base", dir_ / "Base");
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(old_dir_);
    std::filesystem::remove_all(dir_);
  }

  testing::Events events_;
  FirstDraw random_;
  testing::RecordingWindow window_{events_};
  forms::RichLines re2_;
  DialogueEngine engine_{window_, re2_, random_};
  std::filesystem::path old_dir_;
  std::filesystem::path dir_;
};

TEST_P(ConversationTest, AnswersFromTheRightEntry) {
  for (const Turn& turn : GetParam().turns) {
    window_.input = forms::Utf8ToCp1251(turn.phrase);
    engine_.Speak();
    ASSERT_FALSE(window_.view.empty());
    const std::string reply = forms::Cp1251ToUtf8(window_.view.back());
    EXPECT_EQ(reply.rfind(turn.reply_begins, 0), 0u) << turn.phrase << " -> " << reply;
    EXPECT_EQ(window_.t4, turn.leaves) << turn.phrase;
  }
}

// Words that merely hold "пока" must not close the program; branches of depth 1 and 2 continue a
// conversation the program began with a question.
INSTANTIATE_TEST_SUITE_P(
    Assets, ConversationTest,
    ::testing::Values(Conversation{"Farewell",
                                   {{"покажи мне картинку", "Показать я, увы", false},
                                    {"пока не знаю", "Ничего, всему своё время", false},
                                    {"меня это успокаивает", "Спокойствие — это прекрасно", false},
                                    {"до встречи", "Было приятно поговорить!", false},
                                    {"ну всё, пока!", "Пока! Было приятно поболтать", true}}},
                      Conversation{"HowAreYou",
                                   {{"привет, как дела?", "Отлично, спасибо! А у тебя как дела?", false},
                                    {"не очень", "Ох, мне жаль. Что случилось?", false},
                                    {"устал на работе", "Тогда тебе нужно как следует отдохнуть", false},
                                    {"спасибо", "Пожалуйста! Всегда рад помочь", false}}},
                      Conversation{"Riddle",
                                   {{"загадай загадку", "Вот тебе загадка: зимой и летом", false},
                                    {"ёлка", "Правильно, ёлка!", false},
                                    {"лампочка", "Верно, лампочка!", false}}},
                      Conversation{"Music",
                                   {{"ты любишь музыку?", "Я очень люблю музыку!", false},
                                    {"рок", "Рок — это энергия!", false},
                                    {"Кино, конечно", "«Группа крови на рукаве...»", false}}},
                      Conversation{"Name",
                                   {{"как тебя зовут?", "Меня зовут Zorvtalk", false},
                                    {"меня зовут Саша", "Саша — прекрасное имя!", false},
                                    {"кто тебя создал?", "Меня создали в Zorvane", false}}},
                      Conversation{"Pets",
                                   {{"у тебя есть питомец?", "Я очень люблю животных!", false},
                                    {"да, кошка", "Кошки — это чудо!", false},
                                    {"её зовут Мурка", "Какое милое имя!", false}}}),
    [](const ::testing::TestParamInfo<Conversation>& info) { return std::string(info.param.name); });

// ---- Ordinary phrases and farewells

// Whether the entry's key is found in the phrase the way the main search finds it: whole, or word by
// word in order.
bool KeyFound(const std::string& phrase, const std::string& key) {
  const ScanPhrase scanned(phrase);
  ScanState whole;
  if (ScanMatch(scanned, key, whole)) return true;
  ScanState state;
  KeyWords words(key);
  while (const auto word = words.Next()) {
    if (!ScanMatch(scanned, *word, state)) return false;
  }
  return true;
}

std::vector<std::string> OrdinaryPhrases() {
  std::ifstream in(std::string(ZORVANE_TESTDATA) + "/conversation/ordinary_phrases.txt");
  std::vector<std::string> phrases;
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) phrases.push_back(line);
  }
  return phrases;
}

class OrdinaryPhraseTest : public ConversationTest {
 protected:
  struct Answer {
    bool leaves = false;
    std::optional<Entry> entry;  // the entry that answered, if one did
    std::string reply;           // UTF-8
  };
  // Says the phrase (UTF-8) to a program that has just started: no context, no previous reply.
  Answer Say(const std::string& phrase) {
    testing::Events events;
    testing::RecordingWindow window(events);
    forms::RichLines re2;
    DialogueEngine engine(window, re2, random_);
    window.input = forms::Utf8ToCp1251(phrase);
    engine.Speak();
    Answer answer;
    answer.leaves = window.t4;
    answer.reply = forms::Cp1251ToUtf8(window.view.back());
    if (engine.ConversationDepth() == 1) {
      for (const Entry& entry : entries_) {
        if (entry.line == engine.BranchAnchor()) answer.entry = entry;
      }
    }
    return answer;
  }
  const std::vector<Entry> entries_ = KnowledgeBase();
};

TEST_F(OrdinaryPhraseTest, NoneEndsTheProgramOrMeetsAKeyEndingInAOneLetterWord) {
  const std::vector<std::string> phrases = OrdinaryPhrases();
  ASSERT_GE(phrases.size(), 300u);
  for (const std::string& phrase : phrases) {
    const Answer answer = Say(phrase);
    EXPECT_FALSE(answer.leaves) << phrase << " -> " << answer.reply;
    if (!answer.entry) continue;
    const std::string& key = answer.entry->key;
    EXPECT_FALSE(answer.entry->leave) << phrase << " -> " << forms::Cp1251ToUtf8(key);
    const std::size_t last_word = key.rfind(' ');
    EXPECT_GE(key.size() - (last_word == std::string::npos ? 0 : last_word + 1), 2u)
        << phrase << " -> " << forms::Cp1251ToUtf8(key);
  }
}

TEST_F(OrdinaryPhraseTest, FarewellsEndTheProgram) {
  for (const char* farewell : {"до свидания", "пока!", "всего доброго", "Ну всё, пока!", "Пока-пока",
                               "До свидания, друг!", "всего хорошего", "досвидания"}) {
    const Answer answer = Say(farewell);
    EXPECT_TRUE(answer.leaves) << farewell << " -> " << answer.reply;
  }
}

TEST(AssetsTest, NoPhraseTheProgramSaysEndsAnotherOne) {
  // In exchange-file mode one program's reply is the other's phrase: only a farewell may answer with
  // one.
  const std::vector<Entry> entries = KnowledgeBase();
  std::vector<std::string> leaving_keys;
  for (const Entry& entry : entries) {
    if (entry.leave) leaving_keys.push_back(entry.key);
  }
  ASSERT_FALSE(leaving_keys.empty());
  std::vector<std::string> said;
  for (const Entry& entry : entries) {
    if (!entry.leave) said.insert(said.end(), entry.replies.begin(), entry.replies.end());
  }
  for (const char* list : {"Base/W1.Dat", "Base/W2.Dat", "Base/Povtor.Dat", "Base/X.Dat",
                           "Base/BigString.Dat", "Base/Pause.Dat", "Base/AI.dat", "Base/Begin.dat"}) {
    const std::vector<std::string> lines = CrLfLines(list);
    said.insert(said.end(), lines.begin(), lines.end());
  }
  for (const std::string& text : said) {
    const std::string phrase = NormalisePhrase(text);
    for (const std::string& key : leaving_keys) {
      EXPECT_FALSE(KeyFound(phrase, key))
          << forms::Cp1251ToUtf8(text) << " holds " << forms::Cp1251ToUtf8(key);
    }
  }
}

}  // namespace
}  // namespace conversation
