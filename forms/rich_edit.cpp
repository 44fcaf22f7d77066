// The rich-text view and its per-line attributes.
#include "forms/rich_edit.h"

#include <algorithm>
#include <iterator>

#include "forms/application.h"
#include "forms/backend.h"
#include "forms/form.h"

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

// The body runs before the members are destroyed, so the list has let go of this observer by the
// time it is torn down.
RichEdit::~RichEdit() { lines_.SetObserver(nullptr); }

const TextAttributes& RichEdit::LineAttributes(int index) const {
  if (index < 0 || index >= line_count_) return sel_attributes_;
  auto after = std::upper_bound(runs_.begin(), runs_.end(), index,
                                [](int line, const AttributeRun& run) { return line < run.first; });
  return std::prev(after)->attributes;
}

// With runs at 0 and 4, splitting at 2 gives 0, 2, 4 and returns 1. The new run copies its
// neighbour's attributes, so the caller has to merge again after its edit.
std::size_t RichEdit::SplitAt(int line) {
  auto after = std::upper_bound(runs_.begin(), runs_.end(), line,
                                [](int l, const AttributeRun& run) { return l < run.first; });
  auto at = std::prev(after);
  if (at->first == line) return static_cast<std::size_t>(at - runs_.begin());
  const auto inserted = runs_.insert(after, AttributeRun{line, at->attributes});
  return static_cast<std::size_t>(inserted - runs_.begin());
}

void RichEdit::MergeWithPrevious(std::size_t k) {
  // Positions outside the list are ignored, so callers may pass k + 1 without checking that such a
  // run exists.
  if (k == 0 || k >= runs_.size() || !(runs_[k - 1].attributes == runs_[k].attributes)) return;
  runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(k));
}

void RichEdit::SetFont(const forms::Font& font) {
  Control::SetFont(font);
  // Replaces all five attributes for lines still to come; the runs of existing lines are left
  // alone.
  sel_attributes_ = AttributesOf(font);
}

void RichEdit::SetAlignment(forms::Alignment alignment) {
  Update(alignment_, alignment, Property::kAlignment);
}

void RichEdit::SetScrollBars(ScrollStyle style) { Update(scroll_bars_, style, Property::kScrollBars); }

void RichEdit::SetWordWrap(bool wrap) { Update(word_wrap_, wrap, Property::kScrollBars); }

void RichEdit::SetReadOnly(bool read_only) { Update(read_only_, read_only, Property::kReadOnly); }

void RichEdit::SetHideSelection(bool hide) { Update(hide_selection_, hide, Property::kOther); }

TextPosition RichEdit::Clamp(TextPosition position) const {
  const int count = lines_.Count();
  if (count == 0) return {};
  // The line is settled first because the column's limit is that line's length. The column may
  // equal the length, which is the place after the last character.
  position.line = std::clamp(position.line, 0, count - 1);
  position.column = std::clamp(position.column, 0, static_cast<int>(lines_.Line(position.line).size()));
  return position;
}

void RichEdit::SelectRange(TextPosition anchor, TextPosition caret) {
  anchor = Clamp(anchor);
  caret = Clamp(caret);
  // Compared after clamping, so a repeated report of the same selection ends here without another
  // notification.
  if (anchor == anchor_ && caret == caret_) return;
  anchor_ = anchor;
  caret_ = caret;
  if (anchor != caret && form_ != nullptr) form_->NoteUserSelection(*this);
  Notify(Property::kSelection);
}

void RichEdit::SelectAll() {
  const int count = lines_.Count();
  if (count == 0) return;
  SelectRange({0, 0}, {count - 1, static_cast<int>(lines_.Line(count - 1).size())});
}

void RichEdit::DropSelection() {
  if (!HasSelection() && anchor_ == TextPosition{}) return;
  anchor_ = caret_ = TextPosition{};
  Notify(Property::kSelection);
}

std::string RichEdit::SelText() const {
  if (!HasSelection()) return {};
  // Positions compare by line, then column, so a selection dragged backwards reads the same as one
  // dragged forwards.
  const TextPosition from = std::min(anchor_, caret_);
  const TextPosition to = std::max(anchor_, caret_);
  std::string text;
  for (int line = from.line; line <= to.line && line < lines_.Count(); ++line) {
    const std::string& whole = lines_.Line(line);
    const std::size_t start = line == from.line ? static_cast<std::size_t>(from.column) : 0;
    const std::size_t end = line == to.line ? static_cast<std::size_t>(to.column) : whole.size();
    // Added before the text is looked at, so empty lines keep their break. Selecting from (0,1) to
    // (1,1) in "abc", "de" gives "bc", CR LF, "d".
    if (line > from.line) text += "\r\n";
    if (start < end && start < whole.size()) text += whole.substr(start, end - start);
  }
  return text;
}

void RichEdit::CopyToClipboard() {
  if (!HasSelection()) return;
  App().GetBackend().SetClipboardText(SelText());
}

bool RichEdit::HandleKeyDown(int key, ShiftState shift) {
  if (key == VK_INSERT && shift == ShiftState(ssCtrl)) {
    CopyToClipboard();
    return true;
  }
  return false;
}

bool RichEdit::HandleChar(char c) {
  switch (c) {
    case 0x01:  // Ctrl+A
      SelectAll();
      return true;
    case 0x03:  // Ctrl+C
      CopyToClipboard();
      return true;
    default:
      return false;
  }
}

void RichEdit::LineAdded(int index) {
  DropSelection();
  // An index that does not fit means the runs are out of step with the list, so they are rebuilt
  // from its present state.
  if (index < 0 || index > line_count_) {
    LinesReset();
    return;
  }
  // Makes a run begin at the insertion point; an append needs no split, and SplitAt would not
  // accept that line. Inserting blue at 1 into two red lines yields red at 0, blue at 1, red at 2.
  std::size_t k = index < line_count_ ? SplitAt(index) : runs_.size();
  for (std::size_t j = k; j < runs_.size(); ++j) ++runs_[j].first;
  runs_.insert(runs_.begin() + static_cast<std::ptrdiff_t>(k), AttributeRun{index, sel_attributes_});
  ++line_count_;
  // The later pair goes first: merging at k first would move the following run down to k, and k +
  // 1 would then miss it.
  MergeWithPrevious(k + 1);
  MergeWithPrevious(k);
  // Told last, so that a peer asking for LineAttributes(index) already finds the new line's.
  if (Peer* peer = GetPeer()) peer->LineAdded(index);
}

void RichEdit::LineDeleted(int index) {
  DropSelection();
  if (index < 0 || index >= line_count_) {
    LinesReset();
    return;
  }
  // The two splits leave the line in a run of its own, so the erase below removes nothing else.
  // The last line has no successor to split at.
  if (index + 1 < line_count_) SplitAt(index + 1);
  const std::size_t k = SplitAt(index);
  runs_.erase(runs_.begin() + static_cast<std::ptrdiff_t>(k));
  for (std::size_t j = k; j < runs_.size(); ++j) --runs_[j].first;
  --line_count_;
  // The runs on either side now touch: deleting the blue line from red, blue, red leaves two red
  // runs to join.
  MergeWithPrevious(k);
  if (Peer* peer = GetPeer()) peer->LineDeleted(index);
}

void RichEdit::LinesReset() {
  DropSelection();
  line_count_ = lines_.Count();
  runs_.clear();
  // One run covers every line, however many there are. An empty list has no runs, and the next
  // append then inserts the first one.
  if (line_count_ > 0) runs_.push_back(AttributeRun{0, sel_attributes_});
  if (Peer* peer = GetPeer()) peer->LinesReset();
}

}  // namespace forms
