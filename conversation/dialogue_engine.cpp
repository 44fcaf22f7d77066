// One run of the dialogue engine, step by step.
#include "conversation/dialogue_engine.h"

#include "conversation/base_files.h"
#include "conversation/input_guard.h"
#include "conversation/knowledge_entry.h"
#include "conversation/learning.h"
#include "conversation/pattern_lists.h"
#include "conversation/phrase_scan.h"
#include "textfiles/file_lock.h"
#include "textfiles/text.h"

namespace conversation {

DialogueEngine::BusyPointer::BusyPointer(DialogueWindow& window) : window_(window) {
  window_.SetBusyPointer();
}

DialogueEngine::BusyPointer::~BusyPointer() { Release(); }

void DialogueEngine::BusyPointer::Release() {
  if (!busy_) return;
  busy_ = false;
  window_.SetNormalPointer();
}

DialogueEngine::DialogueEngine(DialogueWindow& window, forms::RichLines& re2, RandomGenerator& random)
    : window_(window), re2_(re2), random_(random) {}

void DialogueEngine::Speak() {
  random_.Seed();
  const DialogueMode mode = window_.Mode();
  // A phrase from the exchange file passes no guard: its reserved characters become blanks, so that
  // nothing learned from it breaks the entry grammar of the knowledge base.
  const std::string typed =
      mode == DialogueMode::kCpuCpu ? BlankReservedCharacters(window_.ExchangePhrase()) : window_.InputText();
  if (typed.empty()) return;
  // Read before the user's line is added: normally the user's previous phrase.
  const std::string previous = window_.PreviousPhrase();
  BusyPointer pointer(window_);
  // Put into standard form and upper-cased once; every later step takes it in that form.
  const ScanPhrase phrase(NormalisePhrase(typed));
  window_.PlayMP2();
  window_.AddUserLine(phrase.Text());
  const std::string reply = ChooseReply(phrase, previous);
  Output(reply, mode, pointer);
}

std::string DialogueEngine::RandomLine(const char* file) {
  re2_.LoadFromFile(file);
  return re2_.Strings(random_.Random(0, re2_.Count() - 1));
}

std::string DialogueEngine::ChooseReply(const ScanPhrase& phrase, const std::string& previous) {
  if (phrase.Upper() == forms::AnsiUpperCase(previous)) return RandomLine(kRepetitionFile);

  if (ScanList(CenzuraLines(), phrase)) {
    std::string reply = RandomLine(kCensorReplyFile);
    const forms::FileLock lock(kCollectionFile);
    re2_.LoadFromFile(kCollectionFile);
    re2_.Add(">>> " + phrase.Text());
    re2_.SaveToFile(kCollectionFile);
    return reply;
  }

  const bool filter_hit = ScanList(FilterNrLines(), phrase).has_value();

  // The draw is made for every phrase that gets this far, long or not.
  const int r = random_.Random(1, 6);
  if (r != 2 && r != 6 && phrase.Text().size() >= kLongPhrase) return RandomLine(kLongPhraseFile);

  std::optional<std::string> found =
      conversation_depth_ >= 1 ? BranchContinuation(phrase) : MainSearch(phrase);
  if (found) return *std::move(found);

  // Fallback; the depth is 0 here and the anchor keeps its value.
  std::string reply =
      RandomLine(phrase.Text().back() == '?' ? kQuestionFallbackFile : kStatementFallbackFile);
  Learn(re2_, LearningInput{phrase.Text(), filter_hit, last_reply_, phrase.Upper()});
  return reply;
}

std::optional<std::string> DialogueEngine::MainSearch(const ScanPhrase& phrase) {
  if (auto reply = WholeKeySearch(phrase)) return reply;
  return KeyWordSearch(phrase);
}

std::optional<std::string> DialogueEngine::WholeKeySearch(const ScanPhrase& phrase) {
  re2_.LoadFromFile(kWordsFile);
  for (int i = 1; i < re2_.Count(); ++i) {
    const std::string_view line = ReadLine(re2_, i);
    // Underscores belong to the key here, so a branch entry is hit only by a phrase that holds them.
    const auto key = KeyAt(line, 0);
    if (!key || IsWithoutReplies(line, *key) || !phrase.MayHold(key->key)) continue;
    ScanState state;
    if (!ScanMatch(phrase, key->key, state)) continue;
    // The depth was 0, so it becomes 1.
    return MainEntryHit(i, line, key->separator, conversation_depth_ + 1);
  }
  return std::nullopt;
}

std::optional<std::string> DialogueEngine::KeyWordSearch(const ScanPhrase& phrase) {
  re2_.LoadFromFile(kWordsFile);
  for (int i = 1; i < re2_.Count(); ++i) {
    const std::string_view line = ReadLine(re2_, i);
    const auto key = KeyAt(line, 0);
    if (!key || IsWithoutReplies(line, *key)) continue;
    // One state for all words: each word is looked for only after the one before it.
    ScanState state;
    KeyWords words(key->key);
    bool all_found = true;
    while (const auto word = words.Next()) {
      if (!ScanMatch(phrase, *word, state)) {
        all_found = false;
        break;
      }
    }
    if (all_found) return MainEntryHit(i, line, key->separator, 1);
  }
  return std::nullopt;
}

std::optional<std::string> DialogueEngine::BranchContinuation(const ScanPhrase& phrase) {
  const int depth = conversation_depth_;
  // The walk reads one load of the knowledge base, made at its first step: every step of one reply sees
  // the same file, and a walk of many lines costs one look at the file, not one per line. A change made
  // meanwhile is read at the next load.
  bool loaded = false;
  for (;;) {
    ++branch_anchor_;
    if (!loaded) {
      re2_.LoadFromFile(kWordsFile);
      loaded = true;
    }
    // The end of the file or a line without "_" ends the branch block.
    if (branch_anchor_ >= re2_.Count()) break;
    const std::string_view line = ReadLine(re2_, branch_anchor_);
    const int marks = DepthMarks(line);
    if (marks == 0) break;
    if (marks != depth) continue;
    const auto key = KeyAt(line, static_cast<std::size_t>(marks));
    if (!key || IsWithoutReplies(line, *key) || !phrase.MayHold(key->key)) continue;
    ScanState state;
    if (!ScanMatch(phrase, key->key, state)) continue;
    // A branch hit: no leave-marker check, T4 stays as it is.
    conversation_depth_ = depth + 1;
    return ReplyChoice(line, key->separator);
  }
  conversation_depth_ = 0;
  return MainSearch(phrase);
}

std::string DialogueEngine::MainEntryHit(int index, std::string_view line, std::size_t separator, int depth) {
  conversation_depth_ = depth;
  branch_anchor_ = index;
  std::string reply = ReplyChoice(line, separator);
  // The leave marker counts on a main entry only; a reply without it stops a leaving under way.
  window_.SetT4Enabled(HasLeaveMarker(line));
  return reply;
}

std::string DialogueEngine::ReplyChoice(std::string_view line, std::size_t separator) {
  const int j = random_.Random(1, ReplyCount(line));
  return std::string(ReplyText(line, separator, j));
}

void DialogueEngine::Output(const std::string& reply, DialogueMode mode, BusyPointer& pointer) {
  window_.PlayMP5();
  window_.AddProgramLine(reply);
  pointer.Release();
  if (random_.Random(1, 3) == 1) {
    window_.SetT9Enabled(true);
    remark_lines_loaded_ = false;
    re2_.LoadFromFile(kRemarkFile);
    remark_lines_.Assign(re2_.Lines());
    remark_lines_loaded_ = true;
  } else {
    window_.SetT9Enabled(false);
  }
  if (mode == DialogueMode::kCpuCpu) window_.WriteExchangeFile(reply);
  last_reply_ = reply;
  window_.EmptyInput();
  window_.ResetIdleSeconds();
}

}  // namespace conversation
