// For the programs' Qt tests: every caption of a window that its designed box cuts. Walks the form's
// controls, takes each captioned control's widget (which must lie at the control's designed place and
// size) and compares the width of its caption, as drawn in the widget's font, with the room the style
// leaves for it in that box; a wrapped label's text must not need more height than its box has.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRect>
#include <QTextDocument>
#include <string>
#include <vector>

#include "forms/form.h"
#include "forms/qt/caption_fit.h"
#include "forms/qt/container_peers.h"
#include "forms/qt/qt_backend.h"

namespace forms::qt::testing {

struct CutCaption {
  std::string caption;  // UTF-8, as drawn
  int width = 0;
  int room = 0;
  friend std::ostream& operator<<(std::ostream& out, const CutCaption& cut) {
    return out << '"' << cut.caption << "\" " << cut.width << " px in " << cut.room << " px";
  }
};

// The caption a widget draws (plain text).
inline QString DrawnCaptionOf(const QWidget& widget) {
  if (const auto* button = qobject_cast<const QAbstractButton*>(&widget)) return DrawnCaption(button->text());
  if (const auto* box = qobject_cast<const QGroupBox*>(&widget)) return DrawnCaption(box->title());
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
  }
  return {};
}

// Adds the cut captions of control and its children; counts the captions checked.
inline void CollectCutCaptions(QtBackend& backend, const Control& control, std::vector<CutCaption>& cut,
                               int& checked) {
  for (const Control* child : control.Controls()) {
    QWidget* widget = backend.WidgetOf(*child);
    if (widget != nullptr && child->Visible()) {
      const QString drawn = DrawnCaptionOf(*widget);
      const int room = CaptionRoom(*widget);
      const auto* label = qobject_cast<const QLabel*>(widget);
      if (label != nullptr && label->wordWrap() && !drawn.isEmpty()) {
        // A wrapped label must not need more lines than its box shows.
        ++checked;
        const int height = label->heightForWidth(label->width());
        if (height > label->height())
          cut.push_back({drawn.toStdString() + " (height)", height, label->height()});
      }
      if (!drawn.isEmpty() && room >= 0) {
        EXPECT_EQ(widget->size(), QSize(child->Width(), child->Height())) << drawn.toStdString();
        ++checked;
        const int width = CaptionWidth(widget->font(), drawn);
        if (width > room) cut.push_back({drawn.toStdString(), width, room});
      }
    }
    CollectCutCaptions(backend, *child, cut, checked);
  }
}

// Adds the panels of a status bar whose texts their panels cut.
inline void CollectCutPanels(QtBackend& backend, const Control& bar, std::vector<CutCaption>& cut) {
  auto* peer = dynamic_cast<StatusBarPeer*>(backend.PeerOf(bar));
  ASSERT_NE(peer, nullptr);
  for (int i = 0; QLabel* label = peer->PanelLabel(i); ++i) {
    const int room = CaptionRoom(*label);
    const int width = CaptionWidth(label->font(), label->text());
    if (width > room) cut.push_back({label->text().toStdString(), width, room});
  }
}

}  // namespace forms::qt::testing
