// The multi-line text box.
#include "forms/memo.h"

namespace forms {

Memo::Memo(Control* parent) : Control(parent) {
  SetColor(clWindow);
  SetTabStop(true);
  lines_.SetObserver(&observer_);
}

// Detaches observer_ first: as the later member it is destroyed before lines_.
Memo::~Memo() { lines_.SetObserver(nullptr); }

void Memo::SetReadOnly(bool read_only) { Update(read_only_, read_only, Property::kReadOnly); }

void Memo::SetScrollBars(ScrollStyle style) { Update(scroll_bars_, style, Property::kScrollBars); }

// Passed as kScrollBars, so a peer gets the same property for wrapping as for a change of scroll
// bars.
void Memo::SetWordWrap(bool wrap) { Update(word_wrap_, wrap, Property::kScrollBars); }

}  // namespace forms
