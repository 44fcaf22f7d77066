// The multi-line text box: a plain-text line list shown with optional scroll bars. It uses Enter itself,
// so Enter in a memo never reaches the form's default button. The programs only fill it (the about box's
// history); typing into it is not modelled.
#pragma once

#include "forms/control.h"
#include "forms/line_control.h"
#include "textfiles/line_list.h"

namespace forms {

class Memo : public Control {
 public:
  explicit Memo(Control* parent);
  ~Memo() override;

  ControlKind Kind() const override { return ControlKind::kMemo; }
  bool TakesFocus() const override { return true; }
  bool WantsReturn() const override { return want_returns_; }

  // The lines; changes reach the peer line by line.
  PlainLines& Lines() { return lines_; }
  const PlainLines& Lines() const { return lines_; }
  bool ReadOnly() const { return read_only_; }
  void SetReadOnly(bool read_only);
  ScrollStyle ScrollBars() const { return scroll_bars_; }
  void SetScrollBars(ScrollStyle style);
  bool WordWrap() const { return word_wrap_; }
  void SetWordWrap(bool wrap);
  void SetWantReturns(bool want) { want_returns_ = want; }

 private:
  PlainLines lines_;
  PeerLineObserver observer_{*this};
  bool read_only_ = false;
  ScrollStyle scroll_bars_ = ssNone;
  bool word_wrap_ = true;
  bool want_returns_ = true;
};

}  // namespace forms
