// The rich-text view.
#include "forms/qt/rich_view_peer.h"

#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include "forms/edit_menu.h"
#include "forms/qt/conversions.h"
#include "forms/qt/edit_menu_popup.h"

namespace forms::qt {
namespace {

// The format carries the line's whole look, so a paragraph never depends on its neighbours or on
// the widget's own font. FontPropertiesAll makes even the properties that the font leaves unset
// count as set.
QTextCharFormat CharFormatOf(const TextAttributes& attributes) {
  QTextCharFormat format;
  format.setFont(ToQFont(attributes.name, attributes.size, attributes.style),
                 QTextCharFormat::FontPropertiesAll);
  format.setForeground(ToQColor(attributes.color));
  return format;
}

Qt::ScrollBarPolicy Policy(ScrollStyle style, bool horizontal) {
  // ssBoth turns on either bar; otherwise the style must name the direction asked for. With
  // ssVertical the horizontal call compares against ssHorizontal, fails and gives
  // ScrollBarAlwaysOff.
  const bool on = style == ssBoth || style == (horizontal ? ssHorizontal : ssVertical);
  return on ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff;
}

}  // namespace

QWidget* RichViewPeer::Create(QWidget* parent) {
  text_ = new QTextEdit(parent);
  text_->setReadOnly(true);
  text_->setUndoRedoEnabled(false);
  text_->setAcceptRichText(false);
  text_->setFocusPolicy(Qt::NoFocus);
  // The context menu is the model's, shown by ShowContextMenu.
  text_->setContextMenuPolicy(Qt::PreventContextMenu);
  text_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  text_->document()->setDocumentMargin(1);
  KeepSystemColors(text_->horizontalScrollBar());
  KeepSystemColors(text_->verticalScrollBar());
  // The widget is also the context object, so the connection ends when the widget is destroyed.
  QObject::connect(text_, &QTextEdit::selectionChanged, text_, [this] { ReportSelection(); });
  return text_;
}

Qt::Alignment RichViewPeer::ParagraphAlignment() const {
  switch (Model()->Alignment()) {
    case taCenter:
      return Qt::AlignHCenter;
    case taRightJustify:
      return Qt::AlignRight;
    case taLeftJustify:
    default:
      return Qt::AlignLeft;
  }
}

void RichViewPeer::Update(Property property) {
  RichEdit* view = Model();
  switch (property) {
    case Property::kItems:
      Rebuild();
      break;
    case Property::kSelection:
      ShowSelection();
      break;
    case Property::kScrollBars:
      text_->setLineWrapMode(view->WordWrap() ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
      text_->setHorizontalScrollBarPolicy(Policy(view->ScrollBars(), true));
      text_->setVerticalScrollBarPolicy(Policy(view->ScrollBars(), false));
      break;
    case Property::kAlignment: {
      // The merge changes the alignment of every paragraph at once and leaves colours and fonts
      // alone, so no rebuild is needed.
      QTextCursor cursor(text_->document());
      cursor.select(QTextCursor::Document);
      QTextBlockFormat format;
      format.setAlignment(ParagraphAlignment());
      cursor.mergeBlockFormat(format);
      RelayoutAtViewWidth();
      break;
    }
    default:
      break;
  }
}

void RichViewPeer::Append(int index) {
  RichEdit* view = Model();
  QTextCursor cursor(text_->document());
  cursor.movePosition(QTextCursor::End);
  QTextBlockFormat block;
  block.setAlignment(ParagraphAlignment());
  const QTextCharFormat format = CharFormatOf(view->LineAttributes(index));
  // A QTextDocument always has one block, so the first line fills that empty one. Inserting a
  // block here would give two paragraphs for one line and put block numbers out of step with line
  // indexes.
  if (shown_ == 0) {
    cursor.setBlockFormat(block);
    cursor.setBlockCharFormat(format);
  } else {
    cursor.insertBlock(block, format);
  }
  cursor.insertText(ToQString(view->Lines().Line(index)), format);
  // Must run before the increment: shown_ is still 0 exactly when the paragraph just written is
  // the first.
  if (shown_ == 0) RelayoutAtViewWidth();
  ++shown_;
}

void RichViewPeer::RelayoutAtViewWidth() {
  // Without wrapping, the editor lays an empty (hence unaligned) document out at width 0 and keeps
  // that width through later resizes until the layout is redone, so an aligned line added to an
  // emptied view would start at the left edge. Redoing it after the first paragraph costs one
  // paragraph; appends after it keep the width.
  if (text_->lineWrapMode() != QTextEdit::NoWrap || ParagraphAlignment() == Qt::AlignLeft) return;
  // Switching to the other mode and back is what makes the editor redo its layout; the view ends
  // in NoWrap as it began.
  text_->setLineWrapMode(QTextEdit::WidgetWidth);
  text_->setLineWrapMode(QTextEdit::NoWrap);
}

void RichViewPeer::Rebuild() {
  RichEdit* view = Model();
  if (view == nullptr || text_ == nullptr || DeferWhileHidden()) return;
  // While syncing_ is set, ReportSelection ignores the cursor changes that clearing and filling
  // cause, so they don't reach the model as the user's selection.
  syncing_ = true;
  text_->document()->clear();
  shown_ = 0;
  for (int i = 0; i < view->Lines().Count(); ++i) Append(i);
  syncing_ = false;
  ScrollToEnd();
}

void RichViewPeer::LineAdded(int index) {
  RichEdit* view = Model();
  if (view == nullptr || text_ == nullptr || DeferWhileHidden()) return;
  // Appending is right only if the new line directly follows those shown. With 3 shown, index 3
  // and a count of 4 appends; index 1 with a count of 4 is an insertion and rebuilds.
  if (index != shown_ || view->Lines().Count() != shown_ + 1) {
    Rebuild();
    return;
  }
  syncing_ = true;
  Append(index);
  syncing_ = false;
  ScrollToEnd();
}

void RichViewPeer::LineDeleted(int index) {
  RichEdit* view = Model();
  if (view == nullptr || text_ == nullptr || DeferWhileHidden()) return;
  // The model has already dropped the line, so its count must be one less than shown_. Any other
  // difference means the two are out of step, and a rebuild brings them together.
  if (index < 0 || index >= shown_ || view->Lines().Count() != shown_ - 1) {
    Rebuild();
    return;
  }
  QTextDocument* document = text_->document();
  syncing_ = true;
  // The last remaining paragraph cannot be removed as a block, so the document is cleared back to
  // its one empty block, which the next Append reuses.
  if (shown_ == 1) {
    document->clear();
  } else {
    QTextCursor cursor(document);
    const QTextBlock block = document->findBlockByNumber(index);
    if (index + 1 < shown_) {
      // The selection covers the text and the break after it. For "one", "two", "three" the blocks
      // start at 0, 4 and 8: deleting index 1 removes 4 up to 8, deleting index 2 removes from 7
      // to the end.
      cursor.setPosition(block.position());
      cursor.setPosition(document->findBlockByNumber(index + 1).position(), QTextCursor::KeepAnchor);
    } else {
      // The last paragraph goes with the paragraph break before it.
      cursor.setPosition(block.position() - 1);
      cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    }
    cursor.removeSelectedText();
  }
  --shown_;
  syncing_ = false;
}

TextPosition RichViewPeer::PositionOf(int document_position) const {
  const QTextBlock block = text_->document()->findBlock(document_position);
  // With no lines shown the document still has block 0, which stands for no model line; the check
  // on shown_ gives a default position for it.
  if (!block.isValid() || block.blockNumber() >= shown_) return {};
  return TextPosition{block.blockNumber(), document_position - block.position()};
}

int RichViewPeer::DocumentPosition(TextPosition position) const {
  const QTextBlock block = text_->document()->findBlockByNumber(position.line);
  if (!block.isValid()) return 0;
  // The length of a block includes its paragraph break, hence the minus one. A column past the end
  // stops at the end: in "two" starting at 4, column 9 gives 4 + 3 = 7.
  return block.position() + std::min(position.column, block.length() - 1);
}

void RichViewPeer::ReportSelection() {
  RichEdit* view = Model();
  // Block numbers equal line indexes only while the counts agree, so nothing is reported in
  // between, such as when a hidden view has put off its update.
  if (syncing_ || view == nullptr || text_ == nullptr || shown_ != view->Lines().Count()) return;
  const QTextCursor cursor = text_->textCursor();
  const TextPosition anchor = PositionOf(cursor.anchor());
  const TextPosition caret = PositionOf(cursor.position());
  RunUserAction([view, anchor, caret] { view->SelectRange(anchor, caret); });
}

void RichViewPeer::ShowSelection() {
  RichEdit* view = Model();
  if (view == nullptr || text_ == nullptr || shown_ != view->Lines().Count()) return;
  QTextCursor cursor = text_->textCursor();
  const bool shown = cursor.hasSelection();
  if (!view->HasSelection()) {
    if (!shown) return;
    cursor.clearSelection();
  } else {
    // Anchor and caret are compared separately, so the same range selected in the other direction
    // is set again, while one that already matches is left alone.
    if (shown && PositionOf(cursor.anchor()) == view->SelAnchor() &&
        PositionOf(cursor.position()) == view->SelCaret()) {
      return;
    }
    cursor.setPosition(DocumentPosition(view->SelAnchor()));
    cursor.setPosition(DocumentPosition(view->SelCaret()), QTextCursor::KeepAnchor);
  }
  // Puts back the earlier value instead of false, so a call made while the flag is already set
  // does not clear it early.
  const bool was_syncing = syncing_;
  syncing_ = true;
  text_->setTextCursor(cursor);
  syncing_ = was_syncing;
}

bool RichViewPeer::ShowContextMenu(const QPoint& global_pos) {
  RichEdit* view = Model();
  if (view == nullptr || text_ == nullptr) return false;
  // The model is asked for again when an action is chosen, not just when the menu opens.
  RunEditMenu(text_, EditMenuFor(*view), global_pos, [this](const std::function<void()>& action) {
    if (Model() != nullptr) RunUserAction(action);
  });
  return true;
}

void RichViewPeer::ScrollToEnd() {
  // As the platform's view does when a line is added: the caret goes to the end and into view.
  const bool was_syncing = syncing_;
  syncing_ = true;
  QTextCursor cursor(text_->document());
  cursor.movePosition(QTextCursor::End);
  // From the very end of a long unwrapped line the caret would pull the view sideways; at the
  // start of the paragraph the left edge stays in sight. The bar is then set to its maximum
  // because a wrapped last paragraph may reach below its first row.
  cursor.movePosition(QTextCursor::StartOfBlock);
  text_->setTextCursor(cursor);
  text_->ensureCursorVisible();
  text_->verticalScrollBar()->setValue(text_->verticalScrollBar()->maximum());
  syncing_ = was_syncing;
}

}  // namespace forms::qt
