/*
 * Checks the RTF reader, the RTF writer and the test for an RTF start against each other and
 * against fixed results. Expected text is held as Windows-1251 bytes, the form in which lines go
 * into the writer and come out of the reader. Reading is checked on fixture files and on a table
 * of small documents, and writing on exact output, while round trips feed the writer's output back
 * to the reader. Documents are also cut at each byte offset, and a shared helper then checks that
 * what was read is still a prefix of the whole.
 */
#include "textfiles/rtf.h"

#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "textfiles/text.h"

namespace forms {
namespace {

using namespace forms::literals;
using Lines = std::vector<std::string>;

// Expected lines are written as UTF-8 source text.
Lines Cp1251Lines(std::initializer_list<std::string_view> utf8) {
  Lines lines;
  for (std::string_view line : utf8) lines.push_back(Utf8ToCp1251(line));
  return lines;
}

// The file is opened in binary mode so that line ends and raw high bytes arrive unchanged.
// EXPECT_TRUE does not leave the function: when the file can't be opened the failure is recorded
// with its name and an empty string is returned. ZORVANE_TESTDATA is a macro the build has to
// define as the path of the test data.
std::string ReadFixture(const std::string& name) {
  std::ifstream in(std::string(ZORVANE_TESTDATA) + "/rtf/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A cut document must read as a prefix of the whole: the same lines, the last of them possibly cut.
::testing::AssertionResult IsPrefixLike(const Lines& part, const Lines& whole) {
  // This check comes first because the loop indexes whole with positions taken from part. An empty
  // part passes without entering the loop.
  if (part.size() > whole.size()) return ::testing::AssertionFailure() << "more lines than the whole";
  for (std::size_t i = 0; i < part.size(); ++i) {
    const bool last = i + 1 == part.size();
    if (last ? whole[i].compare(0, part[i].size(), part[i]) != 0 : part[i] != whole[i]) {
      return ::testing::AssertionFailure() << "line " << i << " is \"" << Cp1251ToUtf8(part[i]) << "\"";
    }
  }
  return ::testing::AssertionSuccess();
}

// The lines are Windows-1251 bytes, so a character of the document without a byte there is
// expected as a question mark.
struct FixtureCase {
  const char* file;
  Lines lines;
};

// GoogleTest finds this overload through the namespace of its argument and prints the file name in
// failure messages instead of a dump of the struct.
void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.file; }

class RtfFixtureTest : public ::testing::TestWithParam<FixtureCase> {};

TEST_P(RtfFixtureTest, ReadsTheLinesOfTheDocument) {
  const std::string bytes = ReadFixture(GetParam().file);
  EXPECT_TRUE(IsRichText(bytes));
  EXPECT_EQ(ReadRichText(bytes), GetParam().lines);
}

// The cut runs from 0, an empty input, up to and including the full size, where the result has to
// pass against itself. The document is read once per byte, so the time grows with the square of
// the fixture's size.
TEST_P(RtfFixtureTest, EveryCutOfTheDocumentReadsAsItsPrefix) {
  const std::string bytes = ReadFixture(GetParam().file);
  const Lines whole = ReadRichText(bytes);
  for (std::size_t cut = 0; cut <= bytes.size(); ++cut) {
    EXPECT_TRUE(IsPrefixLike(ReadRichText(std::string_view(bytes).substr(0, cut)), whole))
        << "cut at " << cut;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, RtfFixtureTest,
    ::testing::Values(
        FixtureCase{"riched20_win10.rtf", Cp1251Lines({"Привет!", "Как дела?"})},
        FixtureCase{"wordpad_formatted.rtf", Cp1251Lines({"Здравствуйте, мир!", "Строка", "вторая",
                                                          "\tТабуляция и «кавычки»", "Альфа: ?, евро: €"})},
        FixtureCase{"delphi_knowledge_base.rtf",
                    Cp1251Lines({"База знаний", "ПРИВЕТ^Привет!;Здравствуй!;",
                                 "_КАК ДЕЛА?^Хорошо, спасибо.;Отлично!;", "ПОКА^До свидания!;@"})},
        // \fcharset0 under \ansicpg1251 keeps Windows-1251, as a rich-edit control on a Russian system reads
        // it.
        FixtureCase{"plain_and_fonts.rtf",
                    Cp1251Lines({"Первая вторая третья", "в группе\u00A0после", "Латиница: Cafe"})},
        FixtureCase{"unicode_fallback.rtf", Cp1251Lines({"Привет", "знак № и €", "?? ? ?", "ЖЖЖЖx"})},
        FixtureCase{"line_breaks.rtf", Cp1251Lines({"Первая", "вторая", "", "Перенос", "  с пробелами  "})},
        FixtureCase{"no_final_par.rtf", Cp1251Lines({"Одна", "Последняя строка"})},
        FixtureCase{"trailing_empty_par.rtf", Cp1251Lines({"Одна", "Две", ""})},
        FixtureCase{"ends_par_brace.rtf", Cp1251Lines({"Одна", "Две"})},
        FixtureCase{"destinations.rtf",
                    Cp1251Lines({"Пункт", "ссылка", "Картинка", "Двоичное данные", "Конец"})},
        // é has no Windows-1251 byte; the 1252 euro and quotes have.
        FixtureCase{"ansicpg1252.rtf", Cp1251Lines({"Caf? € 5 “quoted”", "Привет world"})},
        FixtureCase{"ansicpg866.rtf", Cp1251Lines({"Привет, Ёлка", "?? №1"})},
        // A code page the reader does not know is taken as Windows-1251 bytes.
        FixtureCase{"ansicpg1250.rtf", Cp1251Lines({"абв"})},
        FixtureCase{"symbols.rtf", Cp1251Lines({"a—b–c", "‘x’ “y” •z", "по\u00A0канда-т", "\\ { }\tend"})}),
    [](const ::testing::TestParamInfo<FixtureCase>& info) {
      // GoogleTest allows only letters, digits and underscores in these names, so the text from
      // the first dot on is dropped: riched20_win10.rtf becomes riched20_win10. Two fixtures must
      // therefore differ before their first dot.
      std::string name = info.param.file;
      name = name.substr(0, name.find('.'));
      return name;
    });

// The document is a std::string, not a C string, because some cases hold NUL bytes and others are
// put together at run time.
struct ReadCase {
  const char* name;
  std::string rtf;
  Lines lines;
};

void PrintTo(const ReadCase& c, std::ostream* os) { *os << c.name; }

class RtfReadTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(RtfReadTest, ReadsTheExpectedLines) { EXPECT_EQ(ReadRichText(GetParam().rtf), GetParam().lines); }

// Wraps inner in depth pairs of braces: Nested(2, "a") gives {{a}}. A negative depth would turn
// into a huge size in the cast.
std::string Nested(int depth, std::string_view inner) {
  return std::string(static_cast<std::size_t>(depth), '{') + std::string(inner) +
         std::string(static_cast<std::size_t>(depth), '}');
}

// The document group is left open here, so each case appends its body and the closing brace. Font
// 0 follows the document's code page 1252 and font 1 is Cyrillic. The byte E0 shows which one is
// in force: under font 1 it is the Cyrillic letter а, under font 0 it is à, which has no
// Windows-1251 byte and reads as a question mark.
const std::string kCp1252Fonts = R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0\fcharset0 A;}{\f1\fcharset204 B;}})";

INSTANTIATE_TEST_SUITE_P(
    Cases, RtfReadTest,
    ::testing::Values(
        ReadCase{"EmptyDocument", R"({\rtf1})", {}}, ReadCase{"NoParagraphMark", R"({\rtf1 a})", {"a"}},
        ReadCase{"FinalEmptyParagraphIsNoLine", R"({\rtf1 a\par})", {"a"}},
        ReadCase{"ExtraFinalParGivesOneEmptyLine", R"({\rtf1 a\par\par})", {"a", ""}},
        ReadCase{"EmptyFirstLine", R"({\rtf1 \par a\par})", {"", "a"}},
        ReadCase{"EmptyMiddleLine", R"({\rtf1 a\par\par b})", {"a", "", "b"}},
        ReadCase{"LineBreakEndsALine", R"({\rtf1 a\line b\par})", {"a", "b"}},
        ReadCase{"SourceLineEndsAreNoText", "{\\rtf1 a\r\nb\rc\nd\\par}", {"abcd"}},
        ReadCase{"BackslashNewlineIsAParagraphMark", "{\\rtf1 a\\\r\nb}", {"a", "b"}},
        ReadCase{"DelimiterBlankIsNoText", R"({\rtf1\b bold\b0  x})", {"bold x"}},
        ReadCase{"OneDelimiterBlankAfterPar", R"({\rtf1 a\par  b})", {"a", " b"}},
        ReadCase{"ParWithAParameterEndsALine", R"({\rtf1 a\par5 b\par-2 c})", {"a", "b", "c"}},
        ReadCase{"LongerWordsBeginningWithPar", R"({\rtf1 a\pard b\parx c})", {"abc"}},
        ReadCase{"EscapeRightAfterPar", R"({\rtf1 a\par\'e0\par})", Cp1251Lines({"a", "а"})},
        ReadCase{"EscapedBackslashBeforePar", R"({\rtf1 a\\par b})", {"a\\par b"}},
        ReadCase{"CutPar", R"({\rtf1 a\par)", {"a"}},
        ReadCase{"HyphenWithoutDigitsIsText", R"({\rtf1 \fs20-x})", {"-x"}},
        ReadCase{"UnknownWordsIgnored", R"({\rtf1 \foo123 a\bar-5 b\zzz})", {"ab"}},
        ReadCase{"OverlongWordIgnored", "{\\rtf1 \\" + std::string(1000, 'x') + " a}", {"a"}},
        ReadCase{"StarredGroupSkipped", R"({\rtf1 a{\*\unknowndest text {nested \}} more}b})", {"ab"}},
        ReadCase{"PlainGroupIsText", R"({\rtf1 a{\unknownword text}b})", {"atextb"}},
        ReadCase{"DestinationWordInRootGroupDoesNotHideTheDocument", R"({\rtf1\pict a\par})", {"a"}},
        ReadCase{"FontTableWithoutGroups",
                 R"({\rtf1\ansi\ansicpg1252{\fonttbl\f0\fcharset0 A;\f1\fcharset204 B;}\f1\'e0})",
                 Cp1251Lines({"а"})},
        ReadCase{"GroupRestoresTheFont", kCp1252Fonts + R"(\f0 {\f1\'e0}\'e0})", Cp1251Lines({"а?"})},
        ReadCase{"PlainRestoresTheDefaultFont", kCp1252Fonts + R"(\f1\'e0\plain\'e0})", Cp1251Lines({"а?"})},
        ReadCase{"DefaultFontDecidesTheCodePage",
                 R"({\rtf1\ansi\ansicpg1252\deff1{\fonttbl{\f0\fcharset0 A;}{\f1\fcharset204 B;}}\'e0})",
                 Cp1251Lines({"а"})},
        ReadCase{"FontCodePageWins", R"({\rtf1{\fonttbl{\f0\fcharset204\cpg866 A;}}\f0\'8f})",
                 Cp1251Lines({"П"})},
        ReadCase{"NoCodePageMeans1251", R"({\rtf1\ansi \'c0\'e0})", Cp1251Lines({"Аа"})},
        ReadCase{"RawHighBytesInTheDocumentCodePage", "{\\rtf1\\ansicpg866 \x8f\xa0}", Cp1251Lines({"Па"})},
        ReadCase{"UpperCaseHex", R"({\rtf1 \'C0\'E0})", Cp1251Lines({"Аа"})},
        ReadCase{"NoHexDigitIsNoEscape", R"({\rtf1 \'zz})", {"zz"}},
        ReadCase{"HalfAnEscapeIsDropped", R"({\rtf1 \'ez})", {"z"}},
        ReadCase{"EscapedNulIsKept", R"({\rtf1 a\'00b})", {std::string("a\0b", 3)}},
        ReadCase{"EscapedLineEndsAreCharacters", R"({\rtf1 a\'0d\'0ab})", {"a\r\nb"}},
        ReadCase{"RawTabIsText", "{\\rtf1 a\tb}", {"a\tb"}},
        ReadCase{"FallbackOfOne", R"({\rtf1 \u1046?x})", Cp1251Lines({"Жx"})},
        ReadCase{"FallbackOfNone", R"({\rtf1\uc0\u1046 x})", Cp1251Lines({"Жx"})},
        ReadCase{"FallbackEscapesCountOne", R"({\rtf1\uc2\u1046\'3f?x})", Cp1251Lines({"Жx"})},
        ReadCase{"FallbackControlWordCountsOne", R"({\rtf1 \u1046\emdash x})", Cp1251Lines({"Жx"})},
        ReadCase{"FallbackEndsAtABrace", R"({\rtf1\uc3\u1046 a{b}c})", Cp1251Lines({"Жbc"})},
        ReadCase{"FallbackCountIsScopedToItsGroup", R"({\rtf1 {\uc2 \u1046??}\u1046?a})",
                 Cp1251Lines({"ЖЖa"})},
        ReadCase{"NegativeUnicodeCountsFrom65536", R"({\rtf1 \u-3?})", {"?"}},
        ReadCase{"SurrogatePairIsOneQuestionMark", R"({\rtf1 \u-10179?\u-8704?})", {"?"}},
        ReadCase{"HugeUnicodeIsAQuestionMark", R"({\rtf1 \u99999999999999999999?})", {"?"}},
        ReadCase{"UnicodeZeroIsNoCharacter", R"({\rtf1 a\u0?b})", {"ab"}},
        ReadCase{"BinaryDataSkipped", R"({\rtf1 a\bin3 x{}b})", {"ab"}},
        ReadCase{"HugeBinaryStopsAtTheEnd", R"({\rtf1 a\par\bin99999999999 xyz})", {"a"}},
        ReadCase{"NegativeBinaryIsEmpty", R"({\rtf1 a\bin-5 b})", {"ab"}},
        ReadCase{"BinaryInsideSkippedGroup", R"({\rtf1 a{\*\x \bin2 }}}b})", {"ab"}},
        ReadCase{"HugeParametersClamp", R"({\rtf1\fs99999999999999999999999 a\uc99999999999 \u1046 bc{}d})",
                 Cp1251Lines({"aЖd"})},
        ReadCase{"NulBytesAreNoText", std::string("{\\rtf1 a\0b\\par\0}\0", 17), {"ab"}},
        ReadCase{"MissingClosingBraces", R"({\rtf1 {{{a\par b)", {"a", "b"}},
        ReadCase{"ExtraClosingBraceEndsTheDocument", R"({\rtf1 a}b\par})", {"a"}},
        ReadCase{"TextAfterTheDocumentIgnored", std::string("{\\rtf1 a\\par}\r\n\0junk", 20), {"a"}},
        ReadCase{"CutEscape", R"({\rtf1 a\'e)", {"a"}}, ReadCase{"CutUnicode", R"({\rtf1 a\u10)", {"a"}},
        ReadCase{"CutBackslash", "{\\rtf1 a\\", {"a"}},
        ReadCase{"UnterminatedSkippedGroup", R"({\rtf1 a\par{\*\generator x)", {"a"}},
        ReadCase{"NestingWithinTheLimit", "{\\rtf1 " + Nested(500, "a") + "}", {"a"}},
        ReadCase{"NestingBeyondTheLimitSkipped", "{\\rtf1 " + Nested(5000, "x") + "y}", {"y"}},
        ReadCase{"UnclosedDeepNesting", "{\\rtf1 a\\par" + std::string(100000, '{') + "b", {"a"}},
        ReadCase{"NotADocument", "plain text", {}}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// A large body of text is read in parts on several threads, split after paragraph marks. Text that looks
// like a paragraph mark, escaped backslashes and braces, tabs and empty lines all come back as they were,
// wherever the splits fall.
TEST(RtfTest, ALargeDocumentReadsBackLineForLine) {
  Lines lines;
  const std::string cyrillic = "Строка номер "_cp1251;
  for (int i = 0; i < 200000; ++i) {
    std::string line = cyrillic + std::to_string(i);
    switch (i % 7) {
      // The text holds one backslash before the first par and two before the second, which the
      // writer doubles to two and four. A split taken at either of them would break the line in
      // the middle.
      case 0: line += " \\par text \\\\par"; break;
      case 1: line += "{brace} \\"; break;
      case 2: line += "\tafter a tab\t"; break;
      case 3: line.clear(); break;
      // A closing backslash is written doubled and directly followed by the paragraph mark, giving
      // three backslashes before par: the first two are text and the third starts the mark.
      case 4: line += "\\"; break;
      default: break;
    }
    lines.push_back(line);
  }
  const std::string rtf = WriteRichText(lines);
  // The text has to be over 8 MiB, so a shorter output stops the test here instead of letting it
  // pass on a small document. Escaping provides much of the size: each of the 11 Cyrillic letters
  // in a line's prefix takes four characters.
  ASSERT_GT(rtf.size(), 8u << 20);
  EXPECT_EQ(ReadRichText(rtf), lines);
}

// The same with a group and other controls in the middle of the body: such a body is read in one pass,
// and gives the same lines.
TEST(RtfTest, ALargeDocumentWithFormattingInItsBodyReadsBackLineForLine) {
  std::string rtf = "{\\rtf1\\ansi\\ansicpg1251{\\fonttbl{\\f0\\fcharset204 Arial;}}\\f0 ";
  Lines lines;
  for (int i = 0; i < 300000; ++i) {
    // An escape takes exactly two hex digits and has no delimiter, so the blank after \'e8 is text
    // and appears in the expected line.
    rtf += "\\'cf\\'f0\\'e8 " + std::to_string(i);
    // The backslash of the following \par ends the word \emdash, so no blank is needed. The dash
    // is the byte 97 in Windows-1251, as expected below.
    if (i == 150000) rtf += "{\\b bold}\\emdash";
    rtf += "\\par\r\n";
    lines.push_back("При "_cp1251 + std::to_string(i) + (i == 150000 ? "bold\x97" : ""));
  }
  rtf += "}";
  ASSERT_GT(rtf.size(), 4u << 20);
  EXPECT_EQ(ReadRichText(rtf), lines);
}

// The first five characters decide: {\rtf is enough without a version digit, one character less is
// not, and a blank in front of the brace already makes it no RTF.
TEST(RtfTest, IsRichTextLooksAtTheStart) {
  EXPECT_TRUE(IsRichText("{\\rtf1\\ansi}"));
  EXPECT_TRUE(IsRichText("{\\rtf"));
  EXPECT_FALSE(IsRichText("{\\rt"));
  EXPECT_FALSE(IsRichText(" {\\rtf1}"));
  EXPECT_FALSE(IsRichText(""));
  EXPECT_FALSE(IsRichText("ПРИВЕТ^Привет!;"_cp1251));
}

// The output is compared byte for byte, so a change to the writer's header has to be repeated
// here. The final blank ends the control word \fs20; without it a first line starting with 1 would
// be read as \fs201.
const std::string kHeader =
    "{\\rtf1\\ansi\\ansicpg1251\\deff0\\deflang1049{\\fonttbl{\\f0\\fnil\\fcharset204 Arial;}}\r\n"
    "\\viewkind4\\uc1\\pard\\f0\\fs20 ";

// The last line gets its \par like the others, which lets an empty last line survive reading. The
// blank after \tab is a delimiter: without it, tab and x would join into the unknown word \tabx
// and the text would be lost.
TEST(RtfTest, WritesOneParagraphPerLine) {
  const Lines lines = {"Привет"_cp1251, "a\\b{c}", "\tx", ""};
  EXPECT_EQ(WriteRichText(lines), kHeader +
                                      "\\'cf\\'f0\\'e8\\'e2\\'e5\\'f2\\par\r\n"
                                      "a\\\\b\\{c\\}\\par\r\n"
                                      "\\tab x\\par\r\n"
                                      "\\par\r\n"
                                      "}\r\n");
}

// No lines means no \par at all, which keeps an empty list apart from a list with one empty line,
// written with a single \par.
TEST(RtfTest, WritesAnEmptyListAsAnEmptyDocument) {
  EXPECT_EQ(WriteRichText({}), kHeader + "}\r\n");
  EXPECT_EQ(ReadRichText(WriteRichText({})), Lines{});
}

TEST(RtfTest, WritesOnlyAscii) {
  std::string every_byte;
  for (int b = 0; b < 256; ++b) every_byte.push_back(static_cast<char>(b));
  // The cast matters where char is signed: there a high byte would be negative and pass the
  // comparison.
  for (char c : WriteRichText({every_byte})) EXPECT_LT(static_cast<unsigned char>(c), 0x80);
}

TEST(RtfTest, RoundTripsTheseLines) {
  std::string every_byte;
  // NUL, CR and LF are left out here and have a case of their own below.
  for (int b = 1; b < 256; ++b) {
    if (b != '\r' && b != '\n') every_byte.push_back(static_cast<char>(b));
  }
  // The counts of empty lines at the start and end must survive, hence {}, {""} and {"", ""} as
  // separate cases. Lines beginning with a digit, a hyphen or a blank could be taken for a
  // parameter or delimiter of the \par before them. The text \'e0 has to come back as four
  // characters, not as one letter.
  const Lines cases[] = {
      {},
      {""},
      {"", ""},
      {"", "a", ""},
      {"abc", "1st", "  lead", "trail  ", " ", "-x", "\t", "\tx", "x\t", "\\par", "{", "}", "\\'e0"},
      {every_byte},
      {"ПРИВЕТ^Привет!;Здравствуй!;@"_cp1251, "_КАК ДЕЛА?^Хорошо, спасибо.;"_cp1251},
      // CR, LF and NUL cannot come from a line of a file, but a line that holds them keeps them.
      {std::string("a\rb\nc\0d", 7), "\r\n"},
      {std::string(10000, 'x'), std::string(10000, '\xE0'), std::string(10000, ' ')},
  };
  for (const Lines& lines : cases) EXPECT_EQ(ReadRichText(WriteRichText(lines)), lines);
}

TEST(RtfTest, RoundTripsRandomLines) {
  std::string alphabet;
  for (int b = 1; b < 256; ++b) {
    if (b != '\r' && b != '\n') alphabet.push_back(static_cast<char>(b));
  }
  const std::string cyrillic = "КАК ДЕЛА?^Хорошо, спасибо.;Отлично!;"_cp1251;
  for (unsigned seed = 1; seed <= 20; ++seed) {
    // The seed is fixed per round, so a failure can be repeated with the same build. Another
    // standard library may draw other lines from the same seed, because the distribution's
    // algorithm is not laid down by the standard.
    std::mt19937 random(seed);
    // Gives a number from 0 to n - 1. n must be at least 1, since 0 - 1 would wrap around to the
    // largest size.
    auto draw = [&random](std::size_t n) {
      return std::uniform_int_distribution<std::size_t>(0, n - 1)(random);
    };
    Lines lines;
    // From 0 to 199 lines, so an empty document can come up as well.
    const std::size_t count = draw(200);
    for (std::size_t i = 0; i < count; ++i) {
      std::string line;
      // The draw is 0 to 5: empty, long and blank-padded lines take one value each, and the
      // remaining three give lines of 0 to 299 random bytes.
      switch (draw(6)) {
        case 0:  // empty
          break;
        case 1:  // long
          for (std::size_t k = 0; k < 10000; ++k) line.push_back(alphabet[draw(alphabet.size())]);
          break;
        case 2:  // blanks around text
          line = std::string(draw(4), ' ') + cyrillic.substr(0, draw(cyrillic.size())) +
                 std::string(draw(4), ' ');
          break;
        default:
          for (std::size_t k = draw(300); k > 0; --k) line.push_back(alphabet[draw(alphabet.size())]);
          break;
      }
      lines.push_back(std::move(line));
    }
    const std::string rtf = WriteRichText(lines);
    // ASSERT_EQ ends the test at the first failing seed, so one fault does not print up to twenty
    // large documents.
    ASSERT_EQ(ReadRichText(rtf), lines) << "seed " << seed;
  }
}

// The lines bring in what the writer has to escape, so cuts also fall inside an escape, between a
// backslash and its brace, and inside \tab. A cut \ta, for instance, must add no text: a third
// line reading "ta" would not be a prefix of the original, which starts with a tab.
TEST(RtfTest, EveryCutOfAWrittenDocumentReadsAsItsPrefix) {
  const Lines lines = {"ПРИВЕТ^Привет!;"_cp1251, "", "\tx {y} \\z ", "конец"_cp1251};
  const std::string rtf = WriteRichText(lines);
  for (std::size_t cut = 0; cut <= rtf.size(); ++cut) {
    EXPECT_TRUE(IsPrefixLike(ReadRichText(std::string_view(rtf).substr(0, cut)), lines)) << "cut at " << cut;
  }
}

}  // namespace
}  // namespace forms
