// The one-line edit. Its text changes by typing or by code; every change runs OnChange once, and setting
// the text it already holds is no change. MaxLength limits typing and pasting only: text set by code is
// never cut. A read-only edit takes no typing. Enter is not the edit's: it goes on to the form's default
// button.
//
// Editing keys, as the platform's one-line edit has them: Backspace, Delete, Left, Right, Home, End (with
// Ctrl, Left and Right go by words; with Shift each of them extends the selection from its anchor),
// Ctrl+C / Ctrl+Ins copy, Ctrl+X / Shift+Del cut, Ctrl+V / Shift+Ins paste, Ctrl+Z undo. Ctrl+C, Ctrl+X,
// Ctrl+V and Ctrl+Z arrive as the control characters they type; Ctrl+A types one too and, as in the
// platform's one-line edit, does nothing. A paste is one change of the text: it takes the clipboard's
// first line, drops what typing could not enter and what exceeds MaxLength. Undo is one level deep and
// undoes itself; a run of typing (or of deleting) at one place is one step, and text set by code forgets
// it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "forms/control.h"

namespace forms {

class Edit : public Control {
 public:
  explicit Edit(Control* parent);

  ControlKind Kind() const override { return ControlKind::kEdit; }
  bool TakesFocus() const override { return true; }

  // The text, Windows-1251.
  const std::string& Text() const { return text_; }
  // Replaces the text; a change runs OnChange once. The caret goes to the end.
  void SetText(std::string_view text);
  // At most this many characters can be typed (0: no limit).
  int MaxLength() const { return max_length_; }
  void SetMaxLength(int length);
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool read_only);
  // Caret and selection (0-based character positions). The selection runs between its anchor and the
  // caret, either way round.
  int SelStart() const { return anchor_ < caret_ ? anchor_ : caret_; }
  int SelLength() const { return anchor_ < caret_ ? caret_ - anchor_ : anchor_ - caret_; }
  int CaretPos() const { return caret_; }
  void SetSelStart(int start) { SetSelection(start, 0); }
  void SetSelLength(int length) { SetSelection(SelStart(), length); }
  // Backend and code: places the caret at start and selects length characters (held within the text),
  // the caret at the selection's end.
  void SetSelection(int start, int length) { SelectRange(start, start + length); }
  // Backend: the user's selection from anchor to caret (a mouse drag to the left has the caret first).
  void SelectRange(int anchor, int caret);
  void SelectAll() { SetSelection(0, static_cast<int>(text_.size())); }
  // The word at a position, as a double click selects it: the run of non-blank characters there (at a
  // blank, the run of blanks), without what lies around it.
  void SelectWordAt(int position);
  // The selected text.
  std::string SelText() const { return text_.substr(SelStart(), SelLength()); }
  std::string SelectionText() const override;

  // The clipboard commands of the keys and the context menu.
  // Puts the selection on the clipboard (no selection: the clipboard keeps what it holds).
  void CopyToClipboard();
  // Copies the selection and removes it, as one change (not in a read-only edit).
  void CutToClipboard();
  // Replaces the selection with the clipboard's text as one change (see the header).
  void PasteFromClipboard();
  // Removes the selection ("Удалить"), as one change.
  void ClearSelection();
  // Whether there is an edit of the user's to undo, and undoing it (undoing again redoes it).
  bool CanUndo() const { return undo_.has_value() && !read_only_; }
  void Undo();

  // Run at every change of the text.
  std::function<void()> OnChange;

  // Typing as the user does it: the character replaces the selection at the caret, unless the edit is
  // read-only or the text would exceed MaxLength. Control characters are the clipboard and undo keys.
  // True when the character was the edit's.
  bool TypeChar(char c);
  // Editing keys (see the header). True when the key is an editing key.
  bool KeyDown(int key, ShiftState shift = {});

 protected:
  bool HandleKeyDown(int key, ShiftState shift) override { return KeyDown(key, shift); }
  bool HandleChar(char c) override { return TypeChar(c); }
  // Whether typing may enter the character (a spin edit takes digits and signs only).
  virtual bool AcceptsChar(char /*c*/) const { return true; }
  // Puts a new text with the caret at caret; runs OnChange when the text differs.
  void ChangeText(std::string text, int caret);

 private:
  // What a user's edit changes, for grouping runs of them into one undo step.
  enum class EditKind { kTyping, kDeleting, kOther };
  struct UndoState {
    std::string text;
    int anchor = 0;
    int caret = 0;
  };
  // The user's edit: remembers the text before it for undo, then changes it.
  void UserEdit(EditKind kind, std::string text, int caret);
  // Ctrl+C and Ctrl+Ins: copies the selection the user made last in the window (see CopyKey in the source).
  void CopyKey();
  // The caret moved by a key: to position, extending the selection when extend is set.
  void MoveCaret(int position, bool extend);
  // Where Ctrl+Left and Ctrl+Right go from the caret.
  int PreviousWordStart(int from) const;
  int NextWordStart(int from) const;

  std::string text_;
  int max_length_ = 0;
  bool read_only_ = false;
  int anchor_ = 0;
  int caret_ = 0;
  std::optional<UndoState> undo_;
  std::optional<EditKind> run_kind_;
  int run_caret_ = 0;
};

}  // namespace forms
