// The rich-text view. Its lines are a RichLines list; each line keeps the text attributes (colour, face,
// size, style, character set) that were the current attributes, SelAttributes(), at the moment the line
// was added, and keeps them after SelAttributes changes; deleting a line removes its attributes with it.
// SelAttributes stay in force for every later line until they are changed. Lines that arrive all at once
// (a load or an assignment) take the current attributes. The paragraph alignment applies to every line.
// With the horizontal scroll bar and no word wrap, every line added is one line of the view.
// The attributes are kept as runs of lines that share them, so that a load of a large file into a hidden
// view costs one record, not one per line.
//
// The user may select text with the mouse; Ctrl+C and Ctrl+Ins copy it (lines joined by CR LF), Ctrl+A
// selects every line. Adding or deleting a line moves the caret to the end, and the selection goes.
#pragma once

#include <string>
#include <vector>

#include "forms/control.h"
#include "forms/graphics.h"
#include "forms/line_control.h"
#include "textfiles/line_list.h"

namespace forms {

// Text attributes of a run of text.
struct TextAttributes {
  Color color = clWindowText;
  std::string name = "MS Sans Serif";
  int size = 8;
  FontStyles style;
  int charset = DEFAULT_CHARSET;
  friend bool operator==(const TextAttributes&, const TextAttributes&) = default;
};

// A place in the view's text: a line and a character in it.
struct TextPosition {
  int line = 0;
  int column = 0;
  friend auto operator<=>(const TextPosition&, const TextPosition&) = default;
};

class RichEdit : public Control, private LineListObserver {
 public:
  explicit RichEdit(Control* parent);
  ~RichEdit() override;

  ControlKind Kind() const override { return ControlKind::kRichEdit; }
  bool TakesFocus() const override { return true; }
  bool WantsReturn() const override { return true; }

  // The lines (do not install another observer on them).
  RichLines& Lines() { return lines_; }
  const RichLines& Lines() const { return lines_; }
  // The attributes in which the next line is added; change them in place.
  TextAttributes& SelAttributes() { return sel_attributes_; }
  const TextAttributes& SelAttributes() const { return sel_attributes_; }
  // The attributes line index was added with (the current ones for an index out of range).
  const TextAttributes& LineAttributes(int index) const;
  // Sets the control's font and with it the current attributes.
  void SetFont(const forms::Font& font) override;

  // Paragraph alignment of every line.
  forms::Alignment Alignment() const { return alignment_; }
  void SetAlignment(forms::Alignment alignment);
  ScrollStyle ScrollBars() const { return scroll_bars_; }
  void SetScrollBars(ScrollStyle style);
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool wrap);
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool read_only);
  // Whether the selection stays shown when the view loses the focus (false: it stays).
  bool HideSelection() const { return hide_selection_; }
  void SetHideSelection(bool hide);

  // The selection runs between its anchor and the caret, either way round (equal: none).
  TextPosition SelAnchor() const { return anchor_; }
  TextPosition SelCaret() const { return caret_; }
  bool HasSelection() const { return anchor_ != caret_; }
  // Backend: the user's selection (positions are held within the lines).
  void SelectRange(TextPosition anchor, TextPosition caret);
  void SelectAll();
  // The selected text, its lines joined by CR LF.
  std::string SelText() const;
  std::string SelectionText() const override { return SelText(); }
  // Puts the selection on the clipboard (none: the clipboard keeps what it holds).
  void CopyToClipboard();

 protected:
  bool HandleKeyDown(int key, ShiftState shift) override;
  bool HandleChar(char c) override;

 private:
  void LineAdded(int index) override;
  void LineDeleted(int index) override;
  void LinesReset() override;
  TextPosition Clamp(TextPosition position) const;
  void DropSelection();

  // Lines first..(the next run's first - 1), the last run up to the last line.
  struct AttributeRun {
    int first = 0;
    TextAttributes attributes;
  };
  // Makes a run begin at the line (0 <= line < line_count_); gives that run's position.
  std::size_t SplitAt(int line);
  // Joins the run at position k with the one before it when they hold the same attributes.
  void MergeWithPrevious(std::size_t k);

  RichLines lines_;
  TextAttributes sel_attributes_;
  std::vector<AttributeRun> runs_;
  int line_count_ = 0;
  forms::Alignment alignment_ = taLeftJustify;
  ScrollStyle scroll_bars_ = ssBoth;
  bool word_wrap_ = true;
  bool read_only_ = false;
  bool hide_selection_ = true;
  TextPosition anchor_;
  TextPosition caret_;
};

}  // namespace forms
