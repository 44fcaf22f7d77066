// The one-line edit. Its text changes by typing or by code; every change runs OnChange once, and setting
// the text it already holds is no change. MaxLength limits typing only: text set by code is never cut.
// A read-only edit takes no typing. Enter is not the edit's: it goes on to the form's default button.
#pragma once

#include <functional>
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
  // Caret and selection (0-based character positions).
  int SelStart() const { return sel_start_; }
  int SelLength() const { return sel_length_; }
  void SetSelStart(int start) { SetSelection(start, 0); }
  void SetSelLength(int length) { SetSelection(sel_start_, length); }
  // Backend and code: places the caret at start and selects length characters (held within the text).
  void SetSelection(int start, int length);
  void SelectAll() { SetSelection(0, static_cast<int>(text_.size())); }
  // The selected text.
  std::string SelText() const { return text_.substr(sel_start_, sel_length_); }

  // Run at every change of the text.
  std::function<void()> OnChange;

  // Typing as the user does it: the character replaces the selection at the caret, unless the edit is
  // read-only or the text would exceed MaxLength. True when it was typed.
  bool TypeChar(char c);
  // Editing keys: Backspace, Delete, Left, Right, Home, End. True when the key is an editing key.
  bool KeyDown(int key, ShiftState shift = {});

 protected:
  bool HandleKeyDown(int key, ShiftState shift) override { return KeyDown(key, shift); }
  bool HandleChar(char c) override { return TypeChar(c); }
  // Whether typing may enter the character (a spin edit takes digits and signs only).
  virtual bool AcceptsChar(char /*c*/) const { return true; }
  // Puts a new text with the caret at caret; runs OnChange when the text differs.
  void ChangeText(std::string text, int caret);

 private:
  std::string text_;
  int max_length_ = 0;
  bool read_only_ = false;
  int sel_start_ = 0;
  int sel_length_ = 0;
};

}  // namespace forms
