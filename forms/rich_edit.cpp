// The rich-text view and its per-line attributes.
#include "forms/rich_edit.h"

namespace forms {
namespace {

TextAttributes AttributesOf(const Font& font) {
  return TextAttributes{font.color, font.name, font.size, font.style, font.charset};
}

}  // namespace

RichEdit::RichEdit(Control* parent) : Control(parent), sel_attributes_(AttributesOf(Font())) {
  SetColor(clWindow);
  SetTabStop(true);
  lines_.SetObserver(this);
}

RichEdit::~RichEdit() { lines_.SetObserver(nullptr); }

const TextAttributes& RichEdit::LineAttributes(int index) const {
  if (index < 0 || index >= static_cast<int>(line_attributes_.size())) return sel_attributes_;
  return line_attributes_[index];
}

void RichEdit::SetFont(const forms::Font& font) {
  Control::SetFont(font);
  sel_attributes_ = AttributesOf(font);
}

void RichEdit::SetAlignment(forms::Alignment alignment) {
  Update(alignment_, alignment, Property::kAlignment);
}

void RichEdit::SetScrollBars(ScrollStyle style) { Update(scroll_bars_, style, Property::kScrollBars); }

void RichEdit::SetWordWrap(bool wrap) { Update(word_wrap_, wrap, Property::kScrollBars); }

void RichEdit::SetReadOnly(bool read_only) { Update(read_only_, read_only, Property::kReadOnly); }

void RichEdit::SetHideSelection(bool hide) { Update(hide_selection_, hide, Property::kOther); }

void RichEdit::LineAdded(int index) {
  if (index < 0 || index > static_cast<int>(line_attributes_.size())) {
    LinesReset();
    return;
  }
  line_attributes_.insert(line_attributes_.begin() + index, sel_attributes_);
  if (Peer* peer = GetPeer()) peer->LineAdded(index);
}

void RichEdit::LineDeleted(int index) {
  if (index < 0 || index >= static_cast<int>(line_attributes_.size())) {
    LinesReset();
    return;
  }
  line_attributes_.erase(line_attributes_.begin() + index);
  if (Peer* peer = GetPeer()) peer->LineDeleted(index);
}

void RichEdit::LinesReset() {
  line_attributes_.assign(static_cast<std::size_t>(lines_.Count()), sel_attributes_);
  if (Peer* peer = GetPeer()) peer->LinesReset();
}

}  // namespace forms
