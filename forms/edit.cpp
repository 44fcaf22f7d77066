// One-line edit: text, caret and typing.
#include "forms/edit.h"

#include <algorithm>
#include <utility>

namespace forms {

Edit::Edit(Control* parent) : Control(parent) {
  SetColor(clWindow);
  SetTabStop(true);
}

void Edit::SetText(std::string_view text) { ChangeText(std::string(text), static_cast<int>(text.size())); }

void Edit::ChangeText(std::string text, int caret) {
  if (text == text_) return;
  text_ = std::move(text);
  sel_start_ = std::clamp(caret, 0, static_cast<int>(text_.size()));
  sel_length_ = 0;
  Notify(Property::kText);
  if (OnChange) OnChange();
}

void Edit::SetMaxLength(int length) {
  if (length == max_length_) return;
  max_length_ = std::max(0, length);
  Notify(Property::kMaxLength);
}

void Edit::SetReadOnly(bool read_only) { Update(read_only_, read_only, Property::kReadOnly); }

void Edit::SetSelection(int start, int length) {
  const int size = static_cast<int>(text_.size());
  start = std::clamp(start, 0, size);
  length = std::clamp(length, 0, size - start);
  if (start == sel_start_ && length == sel_length_) return;
  sel_start_ = start;
  sel_length_ = length;
  Notify(Property::kSelection);
}

bool Edit::TypeChar(char c) {
  if (read_only_ || static_cast<unsigned char>(c) < 0x20 || !AcceptsChar(c)) return false;
  const int new_size = static_cast<int>(text_.size()) - sel_length_ + 1;
  if (max_length_ > 0 && new_size > max_length_) return false;
  std::string text = text_;
  text.replace(sel_start_, sel_length_, 1, c);
  ChangeText(std::move(text), sel_start_ + 1);
  return true;
}

bool Edit::KeyDown(int key, ShiftState /*shift*/) {
  const int size = static_cast<int>(text_.size());
  switch (key) {
    case VK_BACK:
    case VK_DELETE: {
      if (read_only_) return true;
      std::string text = text_;
      int caret = sel_start_;
      if (sel_length_ > 0) {
        text.erase(sel_start_, sel_length_);
      } else if (key == VK_BACK && sel_start_ > 0) {
        text.erase(sel_start_ - 1, 1);
        caret = sel_start_ - 1;
      } else if (key == VK_DELETE && sel_start_ < size) {
        text.erase(sel_start_, 1);
      }
      ChangeText(std::move(text), caret);
      return true;
    }
    case VK_LEFT:
      SetSelection(sel_length_ > 0 ? sel_start_ : sel_start_ - 1, 0);
      return true;
    case VK_RIGHT:
      SetSelection(sel_length_ > 0 ? sel_start_ + sel_length_ : sel_start_ + 1, 0);
      return true;
    case VK_HOME:
      SetSelection(0, 0);
      return true;
    case VK_END:
      SetSelection(size, 0);
      return true;
    default:
      return false;
  }
}

}  // namespace forms
