// The dialogue engine of Zorvtalk (`TForm1.SpeakClick` without its window): takes one phrase, puts it
// into standard form, shows and logs it, chooses the reply (repetition, censor list, long phrase, the
// knowledge base by branch continuation, whole key and key words, else a fallback with learning) and
// gives it out. It keeps `ConversationDepth`, `BranchAnchor` and `LastReply` from one phrase to the next.
// Files pass through the window's scratch list `RE2`, loaded afresh at every step that needs one (a branch
// continuation loads the knowledge base once for its whole walk). A
// failed load or save ends the run at that point by its exception; what was done before stays done, and
// the pointer is normal again whatever ended the run.
#pragma once

#include <optional>
#include <string>

#include "conversation/dialogue_window.h"
#include "conversation/phrase_scan.h"
#include "conversation/random_generator.h"
#include "textfiles/line_list.h"

namespace conversation {

class DialogueEngine {
 public:
  // Phrases longer than this (the end punctuation counted) may get a long-phrase reply.
  static constexpr std::size_t kLongPhrase = 110;

  DialogueEngine(DialogueWindow& window, forms::RichLines& re2, RandomGenerator& random);

  // One run of the engine: answers the phrase of the current mode. Throws forms::Exception on a
  // failed load or save.
  void Speak();

  // 0: no context; d >= 1: the next phrase is tried first against depth-d entries after the anchor.
  int ConversationDepth() const { return conversation_depth_; }
  // Index in Base\Words.Dat of the entry the last knowledge-base reply came from.
  int BranchAnchor() const { return branch_anchor_; }
  // The reply of the last completed run.
  const std::string& LastReply() const { return last_reply_; }
  // The lines of Base\AI.dat loaded when the delayed remark was last armed; nothing when that load
  // failed (no remark then comes).
  const forms::RichLines* DelayedRemarkLines() const {
    return remark_lines_loaded_ ? &remark_lines_ : nullptr;
  }

 private:
  // The busy pointer from the start of a run until its output step, or until the run ends in any other
  // way: a failed load or save must not leave the program looking busy while it waits for the user.
  class BusyPointer {
   public:
    explicit BusyPointer(DialogueWindow& window);
    ~BusyPointer();
    BusyPointer(const BusyPointer&) = delete;
    BusyPointer& operator=(const BusyPointer&) = delete;
    // The normal pointer now (once).
    void Release();

   private:
    DialogueWindow& window_;
    bool busy_ = true;
  };

  std::string RandomLine(const char* file);
  std::string ChooseReply(const ScanPhrase& phrase, const std::string& previous);
  std::optional<std::string> MainSearch(const ScanPhrase& phrase);
  std::optional<std::string> WholeKeySearch(const ScanPhrase& phrase);
  std::optional<std::string> KeyWordSearch(const ScanPhrase& phrase);
  std::optional<std::string> BranchContinuation(const ScanPhrase& phrase);
  std::string MainEntryHit(int index, std::string_view line, std::size_t separator, int depth);
  std::string ReplyChoice(std::string_view line, std::size_t separator);
  void Output(const std::string& reply, DialogueMode mode, BusyPointer& pointer);

  DialogueWindow& window_;
  forms::RichLines& re2_;
  RandomGenerator& random_;
  int conversation_depth_ = 0;
  int branch_anchor_ = 0;
  std::string last_reply_;
  forms::RichLines remark_lines_;
  bool remark_lines_loaded_ = false;
};

}  // namespace conversation
