// What the controls that show a line list share: scroll bars, paragraph alignment, and the observer that
// passes each line added or deleted on to the control's peer.
#pragma once

#include "forms/control.h"
#include "textfiles/line_list.h"

namespace forms {

enum ScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

enum Alignment { taLeftJustify, taRightJustify, taCenter };

// Passes line changes of a list to the peer of the control that shows it.
class PeerLineObserver : public LineListObserver {
 public:
  explicit PeerLineObserver(const Control& control) : control_(control) {}
  void LineAdded(int index) override {
    if (Peer* peer = control_.GetPeer()) peer->LineAdded(index);
  }
  void LineDeleted(int index) override {
    if (Peer* peer = control_.GetPeer()) peer->LineDeleted(index);
  }
  void LinesReset() override {
    if (Peer* peer = control_.GetPeer()) peer->LinesReset();
  }

 private:
  const Control& control_;
};

}  // namespace forms
