// Edits, spin boxes and drop-down boxes.
#include "forms/qt/edit_peers.h"

#include <QHBoxLayout>

#include "forms/edit_menu.h"
#include "forms/qt/conversions.h"
#include "forms/qt/edit_menu_popup.h"
#include "forms/qt/qt_backend.h"

namespace forms::qt {

// Shows a text model in a Qt line edit and reports the user's caret moves back to it. Adopt wires
// the line edit, whether it stands alone, sits in a spin box or belongs to a combo box; Update
// then writes the model's text and caret into it. While syncing_ is set, signals raised by the
// widget are taken as echoes of the model and not reported. Carets, picks, steps and menu actions
// from the user reach the model through RunUserAction.
QWidget* EditPeer::Create(QWidget* parent) {
  auto* line = new QLineEdit(parent);
  Adopt(line);
  return line;
}

void EditPeer::Adopt(QLineEdit* line) {
  line_ = line;
  line->setFocusPolicy(Qt::NoFocus);
  // The context menu is the model's, shown by ShowContextMenu.
  line->setContextMenuPolicy(Qt::PreventContextMenu);
  line->setDragEnabled(false);
  line->setAcceptDrops(false);
  auto report = [this] {
    if (syncing_ || line_ == nullptr || Model() == nullptr) return;
    const int caret = line_->cursorPosition();
    int anchor = caret;
    if (line_->hasSelectedText()) {
      const int start = line_->selectionStart();
      // The caret stands at one end of the selection and the anchor is the other: with characters
      // 2 to 5 selected, a caret at 2 gives anchor 5, and a caret at 5 gives anchor 2.
      anchor = caret == start ? start + static_cast<int>(line_->selectedText().size()) : start;
    }
    Edit* edit = Model();
    RunUserAction([edit, anchor, caret] { edit->SelectRange(anchor, caret); });
  };
  QObject::connect(line, &QLineEdit::cursorPositionChanged, line, report);
  QObject::connect(line, &QLineEdit::selectionChanged, line, report);
}

void EditPeer::ShowSelection() {
  Edit* edit = Model();
  if (edit == nullptr || line_ == nullptr) return;
  const int caret = edit->CaretPos();
  // The model has no anchor here, so it is worked out from the caret: start 2, length 3 and caret
  // 2 give anchor 5, and the selection is then set from 5 with length -3.
  const int anchor = edit->SelLength() == 0
                         ? caret
                         : (caret == edit->SelStart() ? caret + edit->SelLength() : edit->SelStart());
  const int start = line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
  const int length = line_->hasSelectedText() ? static_cast<int>(line_->selectedText().size()) : 0;
  if (start == edit->SelStart() && length == edit->SelLength() && line_->cursorPosition() == caret) return;
  // The former value is put back at the end instead of false, so that a call made during a larger
  // sync does not end that sync early.
  const bool was_syncing = syncing_;
  syncing_ = true;
  if (anchor != caret) {
    // From the anchor to the caret, so that the caret stands where the model has it.
    line_->setSelection(anchor, caret - anchor);
  } else {
    line_->setCursorPosition(caret);
  }
  syncing_ = was_syncing;
}

bool EditPeer::ShowContextMenu(const QPoint& global_pos) {
  Edit* edit = Model();
  if (edit == nullptr || line_ == nullptr) return false;
  const bool clipboard_has_text = !backend_.ClipboardText().empty();
  RunEditMenu(line_, EditMenuFor(*edit, clipboard_has_text), global_pos,
              [this](const std::function<void()>& action) {
                if (Model() != nullptr) RunUserAction(action);
              });
  return true;
}

bool EditPeer::DoubleClick(const QPoint& global_pos) {
  Edit* edit = Model();
  if (edit == nullptr || line_ == nullptr) return false;
  // The line edit looks up positions in its own coordinates, so the screen point is mapped first.
  const int position = line_->cursorPositionAt(line_->mapFromGlobal(global_pos));
  RunUserAction([edit, position] { edit->SelectWordAt(position); });
  return true;
}

void EditPeer::Update(Property property) {
  Edit* edit = Model();
  if (line_ == nullptr) return;
  switch (property) {
    case Property::kText: {
      const QString text = ToQString(edit->Text());
      // Setting the text moves the caret to the end and drops the selection, so equal text is left
      // alone and the model's selection is shown afterwards.
      if (line_->text() != text) line_->setText(text);
      ShowSelection();
      break;
    }
    case Property::kSelection:
      ShowSelection();
      break;
    case Property::kReadOnly:
      line_->setReadOnly(edit->ReadOnly());
      break;
    case Property::kFont:
      line_->setFont(ToQFont(edit->Font()));
      break;
    default:
      break;
  }
}

void EditPeer::ApplyColors() {
  SetPaletteColors(line_, true, QPalette::Base);
  // In a spin or combo box the line edit sits inside an outer widget, which needs its own colours;
  // for a plain edit the two are the same.
  if (widget_ != line_) SetPaletteColors(widget_, false, QPalette::Window);
}

QWidget* SpinEditPeer::Create(QWidget* parent) {
  auto* box = new QWidget(parent);
  auto* line = new QLineEdit(box);
  Adopt(line);
  up_ = new QToolButton(box);
  down_ = new QToolButton(box);
  up_->setArrowType(Qt::UpArrow);
  down_->setArrowType(Qt::DownArrow);
  for (QToolButton* button : {up_.data(), down_.data()}) {
    button->setFocusPolicy(Qt::NoFocus);
    // Holding a button down repeats its clicked signal, so the value keeps stepping.
    button->setAutoRepeat(true);
  }
  QObject::connect(up_, &QToolButton::clicked, box, [this] { Step(1); });
  QObject::connect(down_, &QToolButton::clicked, box, [this] { Step(-1); });
  return box;
}

void SpinEditPeer::ApplyBounds() {
  EditPeer::ApplyBounds();
  if (widget_ == nullptr || line_ == nullptr) return;
  const int w = widget_->width();
  const int h = widget_->height();
  // The buttons take 16 pixels but at most half the width: a box 20 wide gets 10 for the buttons
  // and 10 for the text.
  const int button = std::min(16, w / 2);
  line_->setGeometry(0, 0, w - button, h);
  up_->setGeometry(w - button, 0, button, h / 2);
  // The lower button takes the odd pixel: a height of 21 is split into 10 and 11.
  down_->setGeometry(w - button, h / 2, button, h - h / 2);
}

void SpinEditPeer::Step(int direction) {
  auto* spin = static_cast<SpinEdit*>(control_);
  if (spin == nullptr || !spin->AcceptsInput() || spin->ReadOnly()) return;
  RunUserAction([spin, direction] { spin->SetValue(spin->Value() + direction * spin->Increment()); });
}

QWidget* ComboBoxPeer::Create(QWidget* parent) {
  combo_ = new QComboBox(parent);
  combo_->setEditable(true);
  combo_->setInsertPolicy(QComboBox::NoInsert);
  combo_->setFocusPolicy(Qt::NoFocus);
  combo_->setContextMenuPolicy(Qt::NoContextMenu);
  Adopt(combo_->lineEdit());
  // Qt raises activated for a pick by the user, even of the item already current, and not when
  // code changes the index.
  QObject::connect(combo_, &QComboBox::activated, combo_, [this](int index) {
    ComboBox* combo = Combo();
    if (syncing_ || combo == nullptr) return;
    if (combo->AcceptsInput()) RunUserAction([combo, index] { combo->Pick(index); });
    // The list shows the model's text whatever the pick did.
    Changed(Property::kText);
  });
  return combo_;
}

void ComboBoxPeer::Update(Property property) {
  if (combo_ == nullptr) return;
  if (property == Property::kItems) {
    ComboBox* combo = Combo();
    QStringList items;
    for (const std::string& line : combo->Items().Lines()) items << ToQString(line);
    combo_->clear();
    combo_->addItems(items);
    // Clearing the list empties the line edit, and filling an empty list makes its first item
    // current, so the model's text has to be shown again.
    EditPeer::Update(Property::kText);
    return;
  }
  EditPeer::Update(property);
}

void ComboBoxPeer::LineAdded(int index) {
  if (combo_ == nullptr || Combo() == nullptr) return;
  // Inserting into an empty list can put the new item's text in the line edit. The flag covers
  // both that change and its repair, so that neither is reported to the model as a caret move.
  syncing_ = true;
  combo_->insertItem(index, ToQString(Combo()->Items().Line(index)));
  EditPeer::Update(Property::kText);
  syncing_ = false;
}

void ComboBoxPeer::LineDeleted(int index) {
  if (combo_ == nullptr || Combo() == nullptr) return;
  syncing_ = true;
  combo_->removeItem(index);
  // Removing the current item changes the line edit's text, so the model's text is put back.
  EditPeer::Update(Property::kText);
  syncing_ = false;
}

}  // namespace forms::qt
