// Memos, list boxes and key/value lists.
#include "forms/qt/line_peers.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "forms/qt/conversions.h"

namespace forms::qt {
namespace {

// Answers for one axis per call: ssVertical gives AlwaysOff when horizontal is true and AlwaysOn
// when it is false, and ssBoth gives AlwaysOn for either. A bar is never shown "as needed", so its
// presence does not depend on how much text there is.
Qt::ScrollBarPolicy Policy(ScrollStyle style, bool horizontal) {
  const bool on = style == ssBoth || style == (horizontal ? ssHorizontal : ssVertical);
  return on ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
}

}  // namespace

QWidget* MemoPeer::Create(QWidget* parent) {
  // The parent widget owns the editor. text_ is a QPointer and turns null when Qt deletes it,
  // which is what LineAdded and Refill test for.
  text_ = new QPlainTextEdit(parent);
  text_->setReadOnly(true);
  text_->setFocusPolicy(Qt::NoFocus);
  text_->setContextMenuPolicy(Qt::NoContextMenu);
  text_->setUndoRedoEnabled(false);
  KeepSystemColors(text_->horizontalScrollBar());
  KeepSystemColors(text_->verticalScrollBar());
  return text_;
}

void MemoPeer::Update(Property property) {
  Memo* memo = Model();
  switch (property) {
    case Property::kItems:
      Refill(0);
      break;
    // Word wrap has no case of its own: it is read again here together with the scroll bars.
    case Property::kScrollBars:
      text_->setLineWrapMode(memo->WordWrap() ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
      text_->setHorizontalScrollBarPolicy(Policy(memo->ScrollBars(), true));
      text_->setVerticalScrollBarPolicy(Policy(memo->ScrollBars(), false));
      break;
    default:
      break;
  }
}

void MemoPeer::LineAdded(int index) {
  Memo* memo = Model();
  if (memo == nullptr || text_ == nullptr || DeferWhileHidden()) return;
  // The line is already in the model when this runs. With 5 lines after the insertion, index 4 is
  // appended, while index 2 needs a refill because appendPlainText can only add at the end.
  if (index != memo->Lines().Count() - 1) {
    Refill(index);
    return;
  }
  syncing_ = true;
  text_->appendPlainText(ToQString(memo->Lines().Line(index)));
  syncing_ = false;
}

// The index is ignored: the whole text is replaced from the model whichever line changed. Joining
// with a newline between lines, and none after the last, gives the editor no extra empty line.
void MemoPeer::Refill(int /*from*/) {
  Memo* memo = Model();
  if (memo == nullptr || text_ == nullptr || DeferWhileHidden()) return;
  QStringList lines;
  for (const std::string& line : memo->Lines().Lines()) lines << ToQString(line);
  syncing_ = true;
  text_->setPlainText(lines.join('\n'));
  syncing_ = false;
}

QWidget* ListBoxPeer::Create(QWidget* parent) {
  list_ = new QListWidget(parent);
  list_->setFocusPolicy(Qt::NoFocus);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  QObject::connect(list_, &QListWidget::currentRowChanged, list_, [this](int row) {
    ListBox* box = Model();
    // Rows moved by this peer's own updates arrive here too; syncing_ keeps them from being
    // reported to the model as a user's choice.
    if (syncing_ || box == nullptr) return;
    if (box->AcceptsInput()) RunUserAction([box, row] { box->SetItemIndex(row); });
    // Shows the model's index again, since it may differ from the clicked row when the box takes
    // no input or its handler picks another row.
    Changed(Property::kItemIndex);
  });
  return list_;
}

void ListBoxPeer::Update(Property property) {
  ListBox* box = Model();
  if (property == Property::kItems) {
    if (DeferWhileHidden()) return;
    list_->clear();
    for (const std::string& line : box->Items().Lines()) list_->addItem(ToQString(line));
    // clear() dropped the current row, so it is taken from the model again; -1 leaves no row
    // current.
    list_->setCurrentRow(box->ItemIndex());
  } else if (property == Property::kItemIndex) {
    if (list_->currentRow() != box->ItemIndex()) list_->setCurrentRow(box->ItemIndex());
  }
}

void ListBoxPeer::LineAdded(int index) {
  if (Model() == nullptr || list_ == nullptr || DeferWhileHidden()) return;
  syncing_ = true;
  list_->insertItem(index, ToQString(Model()->Items().Line(index)));
  syncing_ = false;
}

void ListBoxPeer::LineDeleted(int index) {
  if (Model() == nullptr || list_ == nullptr || DeferWhileHidden()) return;
  syncing_ = true;
  // takeItem hands the item over to the caller, so it has to be deleted here. When the current row
  // goes, Qt may make a neighbour current, hence the row is set from the model while syncing_ is
  // still on.
  delete list_->takeItem(index);
  list_->setCurrentRow(Model()->ItemIndex());
  syncing_ = false;
}

QWidget* ValueListPeer::Create(QWidget* parent) {
  table_ = new QTableWidget(parent);
  table_->setColumnCount(2);
  table_->setHorizontalHeaderLabels({"Key", "Value"});
  table_->verticalHeader()->hide();
  table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  table_->setFocusPolicy(Qt::NoFocus);
  return table_;
}

void ValueListPeer::Update(Property property) {
  if (property != Property::kItems || control_ == nullptr || DeferWhileHidden()) return;
  const auto& lines = static_cast<ValueListEditor*>(control_)->Strings().Lines();
  // The rows must exist before setItem can fill them; a smaller count also removes the surplus
  // rows with their items.
  table_->setRowCount(static_cast<int>(lines.size()));
  for (int row = 0; row < static_cast<int>(lines.size()); ++row) {
    const std::string& line = lines[row];
    // Only the first "=" splits: "a=b=c" gives key "a" and value "b=c", "=x" gives an empty key,
    // and a line without "=" is all key with an empty value.
    const auto eq = line.find('=');
    const std::string key = eq == std::string::npos ? line : line.substr(0, eq);
    const std::string value = eq == std::string::npos ? std::string() : line.substr(eq + 1);
    table_->setItem(row, 0, new QTableWidgetItem(ToQString(key)));
    table_->setItem(row, 1, new QTableWidgetItem(ToQString(value)));
  }
}

}  // namespace forms::qt
