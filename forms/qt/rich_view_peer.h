// The peer of the rich-text view: a read-only QTextEdit in which every line of the model is one
// paragraph, drawn in the colour, face, size and style that the line was added with, aligned as the
// view's paragraph alignment says. Without word wrap a long line stays one line and the view scrolls
// sideways. A line added at the end is appended (and scrolled into view) without touching the lines
// before it, so a dialogue of many thousand lines stays quick. The user's mouse selection goes to
// RichEdit::SelectRange; the context menu is the model's (forms::EditMenuFor), drawn as a popup.
#pragma once

#include <QPointer>
#include <QTextEdit>

#include "forms/qt/control_peer.h"
#include "forms/rich_edit.h"

namespace forms::qt {

class RichViewPeer : public ControlPeer {
 public:
  RichViewPeer(QtBackend& backend, RichEdit& view) : ControlPeer(backend, view) {}
  void LineAdded(int index) override;
  void LineDeleted(int index) override;
  void LinesReset() override { Rebuild(); }
  bool ShowContextMenu(const QPoint& global_pos) override;

 protected:
  QWidget* Create(QWidget* parent) override;
  void Update(Property property) override;
  void ApplyColors() override { SetPaletteColors(widget_, true, QPalette::Base); }

 private:
  RichEdit* Model() const { return static_cast<RichEdit*>(control_); }
  // Adds line index of the model as the last paragraph.
  void Append(int index);
  // Lays the document out anew at the view's width (after its first paragraph or a new alignment).
  void RelayoutAtViewWidth();
  void Rebuild();
  void ScrollToEnd();
  // The model's selection shown in the view, and the user's reported to the model.
  void ShowSelection();
  void ReportSelection();
  TextPosition PositionOf(int document_position) const;
  int DocumentPosition(TextPosition position) const;
  Qt::Alignment ParagraphAlignment() const;

  QPointer<QTextEdit> text_;
  // Paragraphs shown (the document always holds at least one, empty when no line is shown).
  int shown_ = 0;
};

}  // namespace forms::qt
