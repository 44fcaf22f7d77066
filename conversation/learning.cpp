// The three ways of learning, in order: fallback phrase, new key, reply attached to the previous reply.
#include "conversation/learning.h"

#include <optional>

#include "conversation/base_files.h"
#include "conversation/knowledge_entry.h"
#include "textfiles/file_lock.h"
#include "textfiles/text.h"

namespace conversation {
namespace {

// The first line from line 1 on whose key (underscores included) equals the text; learned keys
// without replies take part, lines that are no entry do not.
std::optional<int> FindKey(const forms::RichLines& words, std::string_view text) {
  for (int i = 1; i < words.Count(); ++i) {
    const auto key = KeyAt(ReadLine(words, i), 0);
    if (key && key->key == text) return i;
  }
  return std::nullopt;
}

bool InReplyFile(const forms::RichLines& replies, std::string_view phrase) {
  // Line 0 is not compared.
  for (int i = 1; i < replies.Count(); ++i) {
    if (ReadLine(replies, i) == phrase) return true;
  }
  return false;
}

}  // namespace

void Learn(forms::RichLines& re2, const LearningInput& input) {
  // A: the phrase as a fallback reply, stored where the program's previous reply asked something.
  if (!input.filter_hit && !InReplyFile(re2, input.phrase)) {
    if (input.last_reply.empty()) return;
    const char* target =
        input.last_reply.find('?') != std::string::npos ? kQuestionFallbackFile : kStatementFallbackFile;
    // Another program in the same folder may be learning too: its change must not fall between this
    // load and this save.
    const forms::FileLock lock(target);
    re2.LoadFromFile(target);
    re2.Add(input.phrase);
    re2.SaveToFile(target);
  }

  // B: the phrase as a new key without replies.
  const std::string key =
      input.upper_phrase.empty() ? forms::AnsiUpperCase(input.phrase) : std::string(input.upper_phrase);
  // One lock over key learning and attaching: both change the knowledge base.
  const forms::FileLock lock(kWordsFile);
  re2.LoadFromFile(kWordsFile);
  if (FindKey(re2, key)) return;
  // Line 0 is a header that nothing reads: an empty knowledge base gets one before its first key.
  if (re2.Count() == 0) re2.Add("");
  re2.Add(key + "^");
  re2.SaveToFile(kWordsFile);
  re2.LoadFromFile(kWordsFile);

  // C: the phrase as the last reply of the entry whose key is the previous reply.
  if (input.last_reply.empty()) return;
  const auto entry = FindKey(re2, forms::AnsiUpperCase(input.last_reply));
  if (!entry) return;
  re2.LoadFromFile(kWordsFile);
  // The whole line, however long: the read limit must not cut what is written back.
  std::string line = re2.Line(*entry);
  re2.Delete(*entry);
  // The new reply goes before a final leave marker, so that the entry still makes the program leave.
  const bool leaves = line.size() >= 2 && line.ends_with(";@");
  if (leaves) line.pop_back();
  line += input.phrase;
  line += ';';
  if (leaves) line += '@';
  re2.Add(line);
  re2.SaveToFile(kWordsFile);
}

}  // namespace conversation
