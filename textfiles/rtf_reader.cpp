// Rich-text reader: one pass over the bytes with an explicit group stack, so that no input, however
// malformed or deeply nested, can exhaust the call stack or make the reader loop.
//
// What the reader takes from a document:
// - text of the document body only; the font, colour and style tables, \info, pictures, headers and
//   footers, field instructions and every {\*\...} group are passed over whole;
// - \'hh in the code page of the current font: \fcharset0, 1 and 2 follow the document's \ansicpg (1251
//   when absent), the way a rich-edit control on a Russian system reads them; \fcharset204 and every other
//   charset are Windows-1251; \cpgN of a font wins. Windows-1251, 1252 and 866 are decoded exactly; any
//   other code page is taken as Windows-1251 bytes. Raw bytes of 0x80 and above are taken the same way;
// - groups nested deeper than kMaxDepth are passed over whole;
// - \uN (negative N counts from 65536) as its Windows-1251 character or "?", then \ucN fallback
//   characters skipped (default 1; a \'hh, a control word or a plain byte is one; a brace ends the skip);
// - \par, \line, \sect and \row end a line; \tab and \cell give a tab; \~ a no-break space, \_ a hyphen,
//   \- nothing; the typographic quote, dash and bullet words their Windows-1251 bytes;
// - \'0d, \'0a and \'00 give those bytes back as characters of the line (the writer uses them for CR, LF
//   and NUL inside a line); raw CR, LF and NUL in the source are not text.
// A control word or escape cut off by the end of the input is dropped, so a cut document reads as a
// prefix of the whole one. The text after the document's closing brace is not read.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "textfiles/rtf.h"
#include "textfiles/text.h"

namespace forms {
namespace {

// Groups nested deeper than this are passed over whole; no document a person writes comes near it.
constexpr std::size_t kMaxDepth = 1000;
// Numeric parameters saturate here (and at its negative).
constexpr std::int64_t kMaxParameter = 1'000'000'000;
// A control word is at most this many letters; the letters beyond it are consumed but make it unknown.
constexpr std::size_t kMaxWordLength = 32;
// Bodies of text larger than this are read on several threads.
constexpr std::size_t kParallelMinimum = 4u << 20;

using ByteMap = std::array<unsigned char, 256>;

// Code points of Windows-1252 bytes 0x80 to 0x9F; the undefined bytes stand for the C1 controls.
constexpr std::array<char16_t, 32> k1252Low = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Code points of code page 866 bytes 0x80 to 0xFF.
constexpr std::array<char16_t, 128> k866High = {
    0x0410, 0x0411, 0x0412, 0x0413, 0x0414, 0x0415, 0x0416, 0x0417, 0x0418, 0x0419, 0x041A, 0x041B, 0x041C,
    0x041D, 0x041E, 0x041F, 0x0420, 0x0421, 0x0422, 0x0423, 0x0424, 0x0425, 0x0426, 0x0427, 0x0428, 0x0429,
    0x042A, 0x042B, 0x042C, 0x042D, 0x042E, 0x042F, 0x0430, 0x0431, 0x0432, 0x0433, 0x0434, 0x0435, 0x0436,
    0x0437, 0x0438, 0x0439, 0x043A, 0x043B, 0x043C, 0x043D, 0x043E, 0x043F, 0x2591, 0x2592, 0x2593, 0x2502,
    0x2524, 0x2561, 0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514,
    0x2534, 0x252C, 0x251C, 0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550,
    0x256C, 0x2567, 0x2568, 0x2564, 0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C,
    0x2588, 0x2584, 0x258C, 0x2590, 0x2580, 0x0440, 0x0441, 0x0442, 0x0443, 0x0444, 0x0445, 0x0446, 0x0447,
    0x0448, 0x0449, 0x044A, 0x044B, 0x044C, 0x044D, 0x044E, 0x044F, 0x0401, 0x0451, 0x0404, 0x0454, 0x0407,
    0x0457, 0x040E, 0x045E, 0x00B0, 0x2219, 0x00B7, 0x221A, 0x2116, 0x00A4, 0x25A0, 0x00A0};

const ByteMap& Map1252() {
  static const ByteMap map = [] {
    ByteMap m{};
    for (int b = 0; b < 256; ++b) {
      const char32_t cp = b >= 0x80 && b < 0xA0 ? k1252Low[b - 0x80] : static_cast<char32_t>(b);
      m[b] = UnicodeToCp1251(cp);
    }
    return m;
  }();
  return map;
}

const ByteMap& Map866() {
  static const ByteMap map = [] {
    ByteMap m{};
    for (int b = 0; b < 256; ++b)
      m[b] = b < 0x80 ? static_cast<unsigned char>(b) : UnicodeToCp1251(k866High[b - 0x80]);
    return m;
  }();
  return map;
}

// The byte map of a code page into Windows-1251; nullptr for 1251 itself and every code page taken as it.
const ByteMap* MapFor(std::int64_t code_page) {
  if (code_page == 1252) return &Map1252();
  if (code_page == 866) return &Map866();
  return nullptr;
}

constexpr std::array<std::int8_t, 256> kHex = [] {
  std::array<std::int8_t, 256> t{};
  for (auto& v : t) v = -1;
  for (int c = '0'; c <= '9'; ++c) t[c] = static_cast<std::int8_t>(c - '0');
  for (int c = 'a'; c <= 'f'; ++c) t[c] = static_cast<std::int8_t>(c - 'a' + 10);
  for (int c = 'A'; c <= 'F'; ++c) t[c] = static_cast<std::int8_t>(c - 'A' + 10);
  return t;
}();

enum ByteClass : std::uint8_t { kPlain, kIgnored, kOpen, kClose, kBackslash };

constexpr std::array<ByteClass, 256> kClass = [] {
  std::array<ByteClass, 256> t{};
  for (auto& v : t) v = kPlain;
  t['\0'] = t['\r'] = t['\n'] = kIgnored;
  t['{'] = kOpen;
  t['}'] = kClose;
  t['\\'] = kBackslash;
  return t;
}();

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// True when p starts \par not followed by a letter, digit or "-" (which would make it another word or
// give it a parameter) and not cut off by the end.
bool IsThreeLetterWord(const char* p, const char* end, const char (&word)[4]) {
  return end - p >= 5 && p[1] == word[0] && p[2] == word[1] && p[3] == word[2] && !IsLetter(p[4]) &&
         !IsDigit(p[4]) && p[4] != '-';
}
bool IsParagraphMark(const char* p, const char* end) { return IsThreeLetterWord(p, end, "par"); }

enum class Word {
  kUnknown,
  kAnsiCodePage,
  kDefaultFont,
  kFontTable,
  kFont,
  kFontCharset,
  kFontCodePage,
  kPlainFormat,
  kUnicodeSkip,
  kUnicode,
  kLineEnd,
  kCharacter,  // stands for one Windows-1251 byte
  kBinary,
  kSkippedDestination,
};

// Destinations whose text is not document text.
constexpr std::string_view kSkippedDestinations[] = {
    "aftncn",      "aftnsep",
    "aftnsepc",    "annotation",
    "atnauthor",   "atndate",
    "atnicn",      "atnid",
    "atnparent",   "atnref",
    "atntime",     "atrfend",
    "atrfstart",   "author",
    "bkmkend",     "bkmkstart",
    "buptim",      "category",
    "colortbl",    "comment",
    "company",     "creatim",
    "datafield",   "datastore",
    "do",          "doccomm",
    "docvar",      "falt",
    "fchars",      "ffdeftext",
    "ffentrymcr",  "ffexitmcr",
    "ffformat",    "ffhelptext",
    "ffl",         "ffname",
    "ffstattext",  "file",
    "filetbl",     "fldinst",
    "fontemb",     "fontfile",
    "footer",      "footerf",
    "footerl",     "footerr",
    "footnote",    "formfield",
    "ftncn",       "ftnsep",
    "ftnsepc",     "generator",
    "header",      "headerf",
    "headerl",     "headerr",
    "hlinkbase",   "info",
    "keywords",    "latentstyles",
    "lchars",      "listoverridetable",
    "listpicture", "listtable",
    "listtext",    "manager",
    "nextfile",    "nonesttables",
    "nonshppict",  "objclass",
    "objdata",     "object",
    "objname",     "operator",
    "panose",      "pict",
    "pn",          "pnseclvl",
    "pntext",      "pntxta",
    "pntxtb",      "printim",
    "private",     "propname",
    "protusertbl", "revtbl",
    "revtim",      "rsidtbl",
    "rxe",         "shp",
    "shpinst",     "shppict",
    "shprslt",     "stylesheet",
    "subject",     "tc",
    "template",    "themedata",
    "title",       "txe",
    "userprops",   "xe",
    "xmlnstbl",
};

struct WordEntry {
  std::string_view name;
  Word word;
  unsigned char character = 0;  // of a kCharacter word
};

const std::vector<WordEntry>& WordTable() {
  static const std::vector<WordEntry> table = [] {
    std::vector<WordEntry> t = {
        {"ansicpg", Word::kAnsiCodePage},
        {"deff", Word::kDefaultFont},
        {"fonttbl", Word::kFontTable},
        {"f", Word::kFont},
        {"fcharset", Word::kFontCharset},
        {"cpg", Word::kFontCodePage},
        {"plain", Word::kPlainFormat},
        {"uc", Word::kUnicodeSkip},
        {"u", Word::kUnicode},
        {"par", Word::kLineEnd},
        {"line", Word::kLineEnd},
        {"sect", Word::kLineEnd},
        {"row", Word::kLineEnd},
        {"tab", Word::kCharacter, '\t'},
        {"cell", Word::kCharacter, '\t'},
        {"emdash", Word::kCharacter, 0x97},
        {"endash", Word::kCharacter, 0x96},
        {"lquote", Word::kCharacter, 0x91},
        {"rquote", Word::kCharacter, 0x92},
        {"ldblquote", Word::kCharacter, 0x93},
        {"rdblquote", Word::kCharacter, 0x94},
        {"bullet", Word::kCharacter, 0x95},
        {"bin", Word::kBinary},
    };
    for (std::string_view name : kSkippedDestinations) t.push_back({name, Word::kSkippedDestination});
    std::sort(t.begin(), t.end(), [](const WordEntry& a, const WordEntry& b) { return a.name < b.name; });
    return t;
  }();
  return table;
}

const WordEntry& LookUp(std::string_view name) {
  static constexpr WordEntry kUnknownWord = {"", Word::kUnknown};
  const auto& table = WordTable();
  auto it = std::lower_bound(table.begin(), table.end(), name,
                             [](const WordEntry& e, std::string_view n) { return e.name < n; });
  return it != table.end() && it->name == name ? *it : kUnknownWord;
}

struct FontInfo {
  std::int64_t charset = -1;
  std::int64_t code_page = 0;
};

// The code page of text under a font, given the document's.
std::int64_t FontCodePage(const FontInfo& font, std::int64_t document_code_page) {
  if (font.code_page > 0) return font.code_page;
  switch (font.charset) {
    case -1:  // none given
    case 0:   // ANSI
    case 1:   // default
    case 2:   // symbol
      return document_code_page;
    default:  // 204 is Cyrillic; every other charset is taken as Windows-1251 bytes
      return 1251;
  }
}

// Formatting state that a group saves and restores.
struct GroupState {
  std::int64_t font = -1;  // -1: the document's default font
  std::int64_t unicode_skip = 1;
  bool font_table = false;
};

struct ControlWord {
  std::string_view name;  // empty when longer than kMaxWordLength
  bool has_parameter = false;
  std::int64_t parameter = 0;
};

// The body of a knowledge base is almost all plain characters, \'hh escapes and \par with its line
// break, with now and then an escaped backslash or brace or a \tab. TextTokens takes them from p up to `stop` in one loop, straight into `paragraph` (Windows-1251
// through `map` when not null), and hands each finished paragraph to `line_end`. It stops at anything
// else (a group, any other control, a cut escape) and gives where it stopped; a token may look ahead up
// to `end`, the end of the input.
template <class LineEnd>
const char* TextTokens(const char* p, const char* stop, const char* end, const ByteMap* map,
                       std::string& paragraph, const LineEnd& line_end) {
  // Characters go straight into the paragraph's buffer, opened to its whole capacity for the run.
  std::size_t used = paragraph.size();
  paragraph.resize(std::max<std::size_t>(paragraph.capacity(), 256));
  char* out = paragraph.data() + used;
  char* limit = paragraph.data() + paragraph.size();
  const auto put = [&](unsigned char byte) {
    if (out == limit) {
      used = static_cast<std::size_t>(out - paragraph.data());
      paragraph.resize(paragraph.size() * 2);
      out = paragraph.data() + used;
      limit = paragraph.data() + paragraph.size();
    }
    *out++ = static_cast<char>(map == nullptr ? byte : (*map)[byte]);
  };
  while (p < stop) {
    const auto c = static_cast<unsigned char>(*p);
    switch (kClass[c]) {
      case kPlain:
        put(c);
        ++p;
        continue;
      case kIgnored:
        ++p;
        continue;
      case kBackslash:
        if (end - p >= 4 && p[1] == '\'') {
          const int high = kHex[static_cast<unsigned char>(p[2])];
          const int low = kHex[static_cast<unsigned char>(p[3])];
          if ((high | low) < 0) break;
          put(static_cast<unsigned char>(high * 16 + low));
          p += 4;
          continue;
        }
        if (end - p >= 2 && (p[1] == '\\' || p[1] == '{' || p[1] == '}')) {
          put(static_cast<unsigned char>(p[1]));
          p += 2;
          continue;
        }
        if (IsThreeLetterWord(p, end, "tab")) {
          put('\t');
          p += p[4] == ' ' ? 5 : 4;
          continue;
        }
        if (IsParagraphMark(p, end)) {
          paragraph.resize(static_cast<std::size_t>(out - paragraph.data()));
          line_end(paragraph);
          paragraph.resize(paragraph.capacity());
          out = paragraph.data();
          limit = out + paragraph.size();
          p += p[4] == ' ' ? 5 : 4;
          continue;
        }
        break;
      default:
        break;
    }
    break;
  }
  paragraph.resize(static_cast<std::size_t>(out - paragraph.data()));
  return p;
}

// Where the body's text is to be split for reading on several threads: right after the first \par at
// or after `from` (the backslash not itself escaped); nullptr when there is none.
const char* NextParagraphEnd(const char* from, const char* begin, const char* end) {
  for (const char* p = from; end - p >= 5;) {
    p = static_cast<const char*>(std::memchr(p, '\\', static_cast<std::size_t>(end - p - 4)));
    if (p == nullptr) return nullptr;
    std::size_t before = 0;
    while (p - before > begin && p[-1 - static_cast<std::ptrdiff_t>(before)] == '\\') ++before;
    if (before % 2 == 0 && IsParagraphMark(p, end)) return p + (p[4] == ' ' ? 5 : 4);
    ++p;
  }
  return nullptr;
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : p_(bytes.data()), end_(bytes.data() + bytes.size()) {}

  std::vector<std::string> Run() {
    while (p_ < end_ && *p_ != '{') ++p_;  // nothing before the document's opening brace is read
    if (p_ == end_) return {};
    ++p_;
    stack_.push_back(state_);  // the state outside the document
    paragraph_.reserve(256);
    while (p_ < end_ && !stack_.empty()) {
      if (InText() && fallback_left_ == 0) {
        if (parallel_tries_left_ > 0 && static_cast<std::size_t>(end_ - p_) >= kParallelMinimum) {
          --parallel_tries_left_;
          ParallelTextRun();
        }
        TextRun();
        if (p_ == end_) break;
      }
      switch (kClass[static_cast<unsigned char>(*p_)]) {
        case kPlain:
          PlainRun();
          break;
        case kIgnored:
          ++p_;
          break;
        case kOpen:
          ++p_;
          OpenGroup();
          break;
        case kClose:
          ++p_;
          CloseGroup();
          break;
        case kBackslash:
          Control();
          break;
      }
    }
    if (!paragraph_.empty()) lines_.push_back(std::move(paragraph_));
    cut_ = !stack_.empty();
    return std::move(lines_);
  }

  // After Run: whether the input ended inside the document's outermost group.
  bool Cut() const { return cut_; }

 private:
  bool InText() const { return !state_.font_table; }
  bool InRootGroup() const { return stack_.size() == 1; }

  void TextRun() { TextRunTo(end_); }
  void TextRunTo(const char* stop) {
    p_ = TextTokens(p_, stop, end_, map_, paragraph_, [this](std::string& paragraph) {
      lines_.push_back(paragraph);
      paragraph.clear();
    });
  }

  // A large body of plain text is read on several threads, each taking the text between two paragraph
  // marks: text carries no state from one paragraph to the next, and each part begins a paragraph. Should any part hold anything but text,
  // its lines are dropped and the body is read in one pass as usual.
  void ParallelTextRun() {
    const unsigned threads = std::min(8u, std::max(1u, std::thread::hardware_concurrency()));
    if (threads < 2) return;
    // The body has begun when text runs up to the next paragraph mark: the rest is then split.
    const char* first = NextParagraphEnd(p_, p_, end_);
    if (first == nullptr) return;
    TextRunTo(first);
    if (p_ != first) return;
    parallel_tries_left_ = 0;
    const std::size_t size = static_cast<std::size_t>(end_ - p_);
    std::vector<const char*> bounds = {p_};
    for (unsigned k = 1; k <= threads; ++k) {
      // The last part ends near the end of the input, where only the document's close follows.
      const char* from = k < threads ? p_ + size / threads * k : end_ - std::min<std::size_t>(size / 64, 4096);
      if (from <= bounds.back()) continue;
      const char* bound = NextParagraphEnd(from, p_, end_);
      if (bound == nullptr) break;
      bounds.push_back(bound);
    }
    const std::size_t parts = bounds.size() - 1;
    if (parts < 2) return;
    std::vector<std::vector<std::string>> lines(parts);
    std::vector<char> whole(parts, 0);
    std::vector<std::thread> workers;
    workers.reserve(parts - 1);
    const auto read_part = [&](std::size_t k) {
      try {
        std::string paragraph;
        auto& out = lines[k];
        out.reserve(static_cast<std::size_t>(bounds[k + 1] - bounds[k]) / 128);
        const char* stopped =
            TextTokens(bounds[k], bounds[k + 1], end_, map_, paragraph, [&out](std::string& line) {
              out.push_back(line);
              line.clear();
            });
        whole[k] = stopped == bounds[k + 1] && paragraph.empty();
      } catch (...) {
        whole[k] = 0;  // out of memory: the one pass below meets it again and reports it
      }
    };
    try {
      for (std::size_t k = 1; k < parts; ++k) workers.emplace_back(read_part, k);
    } catch (...) {
      // No thread to be had: the threads started finish their parts, the rest is read here.
    }
    for (std::size_t k = workers.size() + 1; k < parts; ++k) read_part(k);
    read_part(0);
    for (auto& worker : workers) worker.join();
    if (std::find(whole.begin(), whole.end(), 0) != whole.end()) return;
    std::size_t total = lines_.size();
    for (const auto& part : lines) total += part.size();
    lines_.reserve(total);
    for (auto& part : lines) std::move(part.begin(), part.end(), std::back_inserter(lines_));
    paragraph_.clear();
    p_ = bounds.back();
  }

  void PlainRun() {
    const char* start = p_;
    while (p_ < end_ && kClass[static_cast<unsigned char>(*p_)] == kPlain) ++p_;
    if (fallback_left_ > 0) {
      const std::int64_t n = std::min<std::int64_t>(fallback_left_, p_ - start);
      start += n;
      fallback_left_ -= n;
    }
    if (!InText() || start == p_) return;
    if (map_ == nullptr) {
      paragraph_.append(start, static_cast<std::size_t>(p_ - start));
    } else {
      for (const char* q = start; q < p_; ++q) {
        paragraph_.push_back(static_cast<char>((*map_)[static_cast<unsigned char>(*q)]));
      }
    }
  }

  void OpenGroup() {
    fallback_left_ = 0;
    if (stack_.size() >= kMaxDepth) {
      SkipRestOfGroup(/*close=*/false);
      return;
    }
    stack_.push_back(state_);
  }

  void CloseGroup() {
    fallback_left_ = 0;
    state_ = stack_.back();
    stack_.pop_back();
    UpdateMap();
  }

  // Passes over the current group up to and including its closing brace.
  void SkipRestOfGroup(bool close) {
    std::size_t depth = 1;
    while (p_ < end_) {
      const char c = *p_++;
      if (c == '{') {
        ++depth;
      } else if (c == '}') {
        if (--depth == 0) {
          if (close) CloseGroup();
          return;
        }
      } else if (c == '\\' && p_ < end_) {
        if (!IsLetter(*p_)) {
          ++p_;  // a control symbol, \{ and \} included
          continue;
        }
        ControlWord word;
        if (ParseWord(word) && LookUp(word.name).word == Word::kBinary) SkipBinary(word);
      }
    }
  }

  void SkipBinary(const ControlWord& word) {
    const std::int64_t n = word.has_parameter ? std::max<std::int64_t>(word.parameter, 0) : 0;
    p_ += std::min<std::int64_t>(n, end_ - p_);
  }

  // Reads the letters and parameter of a control word at p_ (after its backslash) and its delimiting
  // blank. False when the end of the input cuts it off.
  bool ParseWord(ControlWord& word) {
    const char* start = p_;
    while (p_ < end_ && IsLetter(*p_)) ++p_;
    const auto length = static_cast<std::size_t>(p_ - start);
    word.name = length <= kMaxWordLength ? std::string_view(start, length) : std::string_view();
    bool negative = false;
    if (p_ + 1 == end_ && *p_ == '-') {  // the end may have cut a negative parameter
      p_ = end_;
      return false;
    }
    if (p_ + 1 < end_ && *p_ == '-' && IsDigit(p_[1])) {
      negative = true;
      ++p_;
    }
    std::int64_t value = 0;
    while (p_ < end_ && IsDigit(*p_)) {
      word.has_parameter = true;
      value = std::min(value * 10 + (*p_ - '0'), kMaxParameter);
      ++p_;
    }
    word.parameter = negative ? -value : value;
    if (p_ == end_) return false;
    if (*p_ == ' ') ++p_;
    return true;
  }

  void Control() {
    ++p_;  // the backslash
    if (p_ == end_) return;
    const char c = *p_;
    if (IsLetter(c)) {
      ControlWord word;
      if (ParseWord(word)) DoWord(word);
      return;
    }
    ++p_;
    if (c == '\'') {
      const int high = p_ < end_ ? kHex[static_cast<unsigned char>(*p_)] : -1;
      if (high < 0) return;
      ++p_;
      const int low = p_ < end_ ? kHex[static_cast<unsigned char>(*p_)] : -1;
      if (low < 0) return;  // half an escape is no character
      ++p_;
      if (ConsumeFallback()) return;
      const auto byte = static_cast<unsigned char>(high * 16 + low);
      Emit(map_ == nullptr ? byte : (*map_)[byte]);
      return;
    }
    DoSymbol(c);
  }

  // True when the token just read is one of the fallback characters after \uN.
  bool ConsumeFallback() {
    if (fallback_left_ == 0) return false;
    --fallback_left_;
    return true;
  }

  void DoSymbol(char c) {
    if (c == '*') {
      if (!InRootGroup()) SkipRestOfGroup(/*close=*/true);
      return;
    }
    if (ConsumeFallback()) return;
    switch (c) {
      case '\\':
      case '{':
      case '}':
        Emit(static_cast<unsigned char>(c));
        break;
      case '~':
        Emit(0xA0);
        break;
      case '_':
        Emit('-');
        break;
      case '\r':
      case '\n':
        EndLine();
        break;
      default:  // \- (optional hyphen) and the symbols that carry no text
        break;
    }
  }

  void DoWord(const ControlWord& word) {
    const WordEntry& entry = LookUp(word.name);
    if (ConsumeFallback()) {
      if (entry.word == Word::kBinary) SkipBinary(word);
      return;
    }
    const std::int64_t n = word.parameter;
    switch (entry.word) {
      case Word::kUnknown:
        break;
      case Word::kAnsiCodePage:
        document_code_page_ = n;
        UpdateMap();
        break;
      case Word::kDefaultFont:
        default_font_ = std::max<std::int64_t>(n, 0);
        UpdateMap();
        break;
      case Word::kFontTable:
        if (!InRootGroup()) state_.font_table = true;
        break;
      case Word::kFont:
        if (state_.font_table) {
          defined_font_ = n;
        } else {
          state_.font = std::max<std::int64_t>(n, 0);
          UpdateMap();
        }
        break;
      case Word::kFontCharset:
        if (state_.font_table) fonts_[defined_font_].charset = n;
        break;
      case Word::kFontCodePage:
        if (state_.font_table) fonts_[defined_font_].code_page = n;
        break;
      case Word::kPlainFormat:
        if (!state_.font_table) {
          state_.font = -1;
          UpdateMap();
        }
        break;
      case Word::kUnicodeSkip:
        state_.unicode_skip = word.has_parameter ? std::max<std::int64_t>(n, 0) : 1;
        break;
      case Word::kUnicode:
        if (word.has_parameter) {
          EmitUnicode(n < 0 ? n + 65536 : n);
          fallback_left_ = state_.unicode_skip;
        }
        break;
      case Word::kLineEnd:
        EndLine();
        break;
      case Word::kCharacter:
        Emit(entry.character);
        break;
      case Word::kBinary:
        SkipBinary(word);
        break;
      case Word::kSkippedDestination:
        if (!InRootGroup()) SkipRestOfGroup(/*close=*/true);
        break;
    }
  }

  void EmitUnicode(std::int64_t code_point) {
    if (!InText()) return;
    // A character beyond the 16-bit range comes as two \u surrogates: it is one "?".
    const bool low_surrogate = code_point >= 0xDC00 && code_point <= 0xDFFF;
    if (low_surrogate && high_surrogate_end_ == paragraph_.size() && high_surrogate_end_ != 0) {
      high_surrogate_end_ = 0;
      return;
    }
    high_surrogate_end_ = 0;
    if (code_point == 0) return;
    if (code_point < 0 || code_point > 0x10FFFF) {
      Emit('?');
      return;
    }
    Emit(UnicodeToCp1251(static_cast<char32_t>(code_point)));
    if (code_point >= 0xD800 && code_point <= 0xDBFF) high_surrogate_end_ = paragraph_.size();
  }

  void Emit(unsigned char byte) {
    if (InText()) paragraph_.push_back(static_cast<char>(byte));
  }

  void EndLine() {
    if (!InText()) return;
    lines_.push_back(paragraph_);
    paragraph_.clear();
  }

  void UpdateMap() {
    const std::int64_t font = state_.font >= 0 ? state_.font : default_font_;
    std::int64_t code_page = document_code_page_;
    if (auto it = fonts_.find(font); it != fonts_.end()) code_page = FontCodePage(it->second, code_page);
    map_ = MapFor(code_page);
  }

  const char* p_;
  const char* end_;
  std::vector<GroupState> stack_;  // the states of the enclosing groups
  GroupState state_;
  std::int64_t document_code_page_ = 1251;
  std::int64_t default_font_ = 0;
  std::int64_t defined_font_ = -1;  // the font the font table is describing
  std::unordered_map<std::int64_t, FontInfo> fonts_;
  const ByteMap* map_ = nullptr;  // nullptr: bytes are Windows-1251 already
  std::int64_t fallback_left_ = 0;
  std::size_t high_surrogate_end_ = 0;  // paragraph size right after a high surrogate's "?"; 0: none
  std::string paragraph_;
  std::vector<std::string> lines_;
  // How many more times a split reading is looked for (at most once done): each look reads up to the
  // next paragraph mark, so a long stretch of other controls is not scanned again and again.
  int parallel_tries_left_ = 64;
  bool cut_ = false;
};

}  // namespace

bool IsRichText(std::string_view bytes) { return bytes.substr(0, 5) == "{\\rtf"; }

std::vector<std::string> ReadRichText(std::string_view bytes) { return Reader(bytes).Run(); }

std::vector<std::string> ReadRichText(std::string_view bytes, bool& cut) {
  Reader reader(bytes);
  auto lines = reader.Run();
  cut = IsRichText(bytes) && reader.Cut();
  return lines;
}

}  // namespace forms
