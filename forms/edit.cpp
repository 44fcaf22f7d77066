// One-line edit: text, caret, selection, typing, the clipboard and undo.
#include "forms/edit.h"

#include <algorithm>
#include <utility>

#include "forms/application.h"
#include "forms/backend.h"
#include "forms/form.h"

namespace forms {
namespace {

// The control characters that Ctrl with a letter types, as the edit takes them.
constexpr char kCtrlC = 0x03;
// Ctrl with a letter types the letter's place in the alphabet: V is the 22nd, hence 0x16, X the
// 24th and Z the 26th.
constexpr char kCtrlV = 0x16;
constexpr char kCtrlX = 0x18;
constexpr char kCtrlZ = 0x1A;

// Only space and tab separate words here, so punctuation belongs to the word it touches.
bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

Edit::Edit(Control* parent) : Control(parent) {
  SetColor(clWindow);
  SetTabStop(true);
}

// The undo state is dropped before the texts are compared, so setting the text already held
// forgets it too, though the caret then stays put.
void Edit::SetText(std::string_view text) {
  // Text set by code cannot be undone, and what the user did before it is gone.
  undo_.reset();
  run_kind_.reset();
  ChangeText(std::string(text), static_cast<int>(text.size()));
}

// Changes by code, by the user and by undo all end here. Equal text returns early and keeps the
// caret and selection; otherwise the selection collapses to the clamped caret. The fields are
// updated before the peer and OnChange hear of it, so a handler reads the new text and caret.
void Edit::ChangeText(std::string text, int caret) {
  if (text == text_) return;
  text_ = std::move(text);
  caret_ = anchor_ = std::clamp(caret, 0, static_cast<int>(text_.size()));
  Notify(Property::kText);
  if (OnChange) OnChange();
}

void Edit::UserEdit(EditKind kind, std::string text, int caret) {
  if (text == text_) return;
  // A run of typing (or deleting) that goes on where the last one ended is one undo step.
  const bool continues =
      run_kind_ == kind && kind != EditKind::kOther && SelLength() == 0 && caret_ == run_caret_;
  // A continuing run keeps the state saved at its start. Typing "b" and "c" after "a" saves "a"
  // once, so one undo removes both letters; moving the caret in between starts a new step.
  if (!continues || !undo_.has_value()) undo_ = UndoState{text_, anchor_, caret_};
  // The run is recorded before ChangeText because OnChange may call SetText, which resets it;
  // recording it afterwards would bring back a run that SetText had ended.
  run_kind_ = kind;
  run_caret_ = std::clamp(caret, 0, static_cast<int>(text.size()));
  ChangeText(std::move(text), caret);
}

void Edit::SetMaxLength(int length) {
  if (length == max_length_) return;
  // A negative length becomes 0, which means no limit.
  max_length_ = std::max(0, length);
  Notify(Property::kMaxLength);
}

void Edit::SetReadOnly(bool read_only) { Update(read_only_, read_only, Property::kReadOnly); }

void Edit::SelectRange(int anchor, int caret) {
  const int size = static_cast<int>(text_.size());
  anchor = std::clamp(anchor, 0, size);
  caret = std::clamp(caret, 0, size);
  if (anchor == anchor_ && caret == caret_) return;
  anchor_ = anchor;
  caret_ = caret;
  // Only a non-empty selection is reported to the form, so merely moving the caret does not
  // replace the selection that CopyKey looks for.
  if (anchor != caret && form_ != nullptr) form_->NoteUserSelection(*this);
  Notify(Property::kSelection);
}

void Edit::SelectWordAt(int position) {
  const int size = static_cast<int>(text_.size());
  if (size == 0) return;
  position = std::clamp(position, 0, size);
  // Past the last character the word before the position is meant.
  if (position == size || (position > 0 && IsBlank(text_[position]) && !IsBlank(text_[position - 1]))) {
    // The blank right after a word counts as part of it here: in "ab cd" position 2 steps back to
    // 1, and 0 to 2 is selected.
    --position;
  }
  // The range grows both ways over characters of the same class as this one. In "ab  cd" position
  // 3 is a blank after a blank, so the blanks from 2 to 4 are selected.
  const bool blank = IsBlank(text_[position]);
  int start = position;
  int end = position + 1;
  while (start > 0 && IsBlank(text_[start - 1]) == blank) --start;
  while (end < size && IsBlank(text_[end]) == blank) ++end;
  SelectRange(start, end);
}

std::string Edit::SelectionText() const { return SelText(); }

void Edit::CopyToClipboard() {
  if (SelLength() == 0) return;
  App().GetBackend().SetClipboardText(SelText());
}

void Edit::CutToClipboard() {
  // A read-only edit returns before the copy, so the clipboard is left alone as well.
  if (read_only_ || SelLength() == 0) return;
  CopyToClipboard();
  ClearSelection();
}

void Edit::ClearSelection() {
  if (read_only_ || SelLength() == 0) return;
  std::string text = text_;
  text.erase(SelStart(), SelLength());
  UserEdit(EditKind::kOther, std::move(text), SelStart());
}

void Edit::PasteFromClipboard() {
  if (read_only_) return;
  std::string clip = App().GetBackend().ClipboardText();
  if (clip.empty()) return;
  // A one-line edit takes the first line; what typing could not enter is left out.
  clip = clip.substr(0, clip.find_first_of(std::string_view("\r\n\0", 3)));
  std::string pasted;
  for (char c : clip) {
    // The cast matters where char is signed: Windows-1251 Cyrillic letters lie above 0x7F and
    // would compare as negative, so they would be dropped as control characters.
    if (static_cast<unsigned char>(c) >= 0x20 && AcceptsChar(c)) pasted += c;
  }
  // The selection is about to be replaced, so its characters free room: with a limit of 10, 8
  // characters and 3 of them selected, 5 are kept and 5 can be pasted. Text set by code may exceed
  // the limit, hence the floor of 0 below.
  const int kept = static_cast<int>(text_.size()) - SelLength();
  if (max_length_ > 0) pasted.resize(std::min<std::size_t>(pasted.size(), std::max(0, max_length_ - kept)));
  std::string text = text_;
  text.replace(SelStart(), SelLength(), pasted);
  UserEdit(EditKind::kOther, std::move(text), SelStart() + static_cast<int>(pasted.size()));
}

void Edit::Undo() {
  if (!CanUndo()) return;
  UndoState back = std::move(*undo_);
  // The current state takes the place of the one being restored, which lets a second Undo redo.
  // ChangeText is called directly because UserEdit would overwrite this state.
  undo_ = UndoState{text_, anchor_, caret_};
  // Ending the run makes the next typed character save a fresh undo state.
  run_kind_.reset();
  ChangeText(std::move(back.text), back.caret);
  // ChangeText has collapsed the selection, so the saved one is restored after it.
  SelectRange(back.anchor, back.caret);
}

// The clipboard and undo characters count as used even when they change nothing, as in a read-only
// edit. A character that is refused returns false.
bool Edit::TypeChar(char c) {
  switch (c) {
    case kCtrlC:
      CopyKey();
      return true;
    case kCtrlX:
      CutToClipboard();
      return true;
    case kCtrlV:
      PasteFromClipboard();
      return true;
    case kCtrlZ:
      Undo();
      return true;
    default:
      break;
  }
  if (read_only_ || static_cast<unsigned char>(c) < 0x20 || !AcceptsChar(c)) return false;
  // A selection makes room for the character: with a limit of 5, "abcde" with 2 selected gives a
  // new size of 4, so typing still works in a full edit.
  const int new_size = static_cast<int>(text_.size()) - SelLength() + 1;
  if (max_length_ > 0 && new_size > max_length_) return false;
  std::string text = text_;
  text.replace(SelStart(), SelLength(), 1, c);
  UserEdit(EditKind::kTyping, std::move(text), SelStart() + 1);
  return true;
}

void Edit::CopyKey() {
  // The selection the user made last is what the key copies, also when it lies in another control of
  // the window (the dialogue view keeps its selection shown while the focus is here).
  Control* other = form_ != nullptr ? form_->UserSelectionControl() : nullptr;
  // A selection in a hidden or disabled control is passed over, and the edit's own is copied
  // instead.
  if (other != nullptr && other != this && other->AcceptsInput()) {
    const std::string text = other->SelectionText();
    if (!text.empty()) {
      App().GetBackend().SetClipboardText(text);
      return;
    }
  }
  CopyToClipboard();
}

// Callers may pass a position one step outside the text, since SelectRange clamps it. Without
// extend the anchor moves along with the caret.
void Edit::MoveCaret(int position, bool extend) {
  if (extend) {
    SelectRange(anchor_, position);
  } else {
    SetSelection(position, 0);
  }
}

// Blanks before the position are skipped first, then the word itself: in "ab cd" followed by two
// blanks, 7 goes to 5 and then to 3.
int Edit::PreviousWordStart(int from) const {
  while (from > 0 && IsBlank(text_[from - 1])) --from;
  while (from > 0 && !IsBlank(text_[from - 1])) --from;
  return from;
}

// The rest of the current word is skipped, then the blanks after it, so in "ab cd" position 0 goes
// to 3.
int Edit::NextWordStart(int from) const {
  const int size = static_cast<int>(text_.size());
  while (from < size && !IsBlank(text_[from])) ++from;
  while (from < size && IsBlank(text_[from])) ++from;
  return from;
}

bool Edit::KeyDown(int key, ShiftState shift) {
  const int size = static_cast<int>(text_.size());
  const bool extend = shift.Contains(ssShift);
  const bool ctrl = shift.Contains(ssCtrl);
  switch (key) {
    case VK_INSERT:
      // Insert alone, or with both Shift and Ctrl, does nothing but still counts as used.
      if (extend && !ctrl) {
        PasteFromClipboard();
      } else if (ctrl && !extend) {
        CopyKey();
      }
      return true;
    case VK_DELETE:
      if (extend && !ctrl) {
        CutToClipboard();
        return true;
      }
      [[fallthrough]];
    case VK_BACK: {
      if (read_only_) return true;
      std::string text = text_;
      int caret = SelStart();
      if (SelLength() > 0) {
        text.erase(SelStart(), SelLength());
        UserEdit(EditKind::kOther, std::move(text), caret);
        return true;
      }
      if (key == VK_BACK && caret > 0) {
        text.erase(caret - 1, 1);
        --caret;
      } else if (key == VK_DELETE && caret < size) {
        text.erase(caret, 1);
      }
      // Backspace at the start and Delete at the end leave the text equal, so UserEdit returns
      // without adding an undo step.
      UserEdit(EditKind::kDeleting, std::move(text), caret);
      return true;
    }
    case VK_LEFT:
      if (ctrl) {
        MoveCaret(PreviousWordStart(caret_), extend);
      } else if (extend) {
        MoveCaret(caret_ - 1, true);
      } else {
        // With a selection, a plain arrow goes to its edge instead of moving by one: for 2 to 5,
        // Left puts the caret at 2 and Right at 5.
        SetSelection(SelLength() > 0 ? SelStart() : caret_ - 1, 0);
      }
      return true;
    case VK_RIGHT:
      if (ctrl) {
        MoveCaret(NextWordStart(caret_), extend);
      } else if (extend) {
        MoveCaret(caret_ + 1, true);
      } else {
        SetSelection(SelLength() > 0 ? SelStart() + SelLength() : caret_ + 1, 0);
      }
      return true;
    case VK_HOME:
      MoveCaret(0, extend);
      return true;
    case VK_END:
      MoveCaret(size, extend);
      return true;
    default:
      return false;
  }
}

}  // namespace forms
