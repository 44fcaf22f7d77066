// Peers of the text-entry controls: the one-line edit (a QLineEdit), the spin box (a line edit with up
// and down buttons) and the editable drop-down box (an editable QComboBox). The widget never edits its
// text itself: every key goes to the model first (see InputFilter), the model's text and caret are shown
// back, and only the user's caret moves and selections with the mouse go to Edit::SelectRange. Text set
// by code is never cut: the model's MaxLength limits typing alone. A double click selects the model's
// word; the context menu is the model's (forms::EditMenuFor), drawn as a popup.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>

#include "forms/combo_box.h"
#include "forms/edit.h"
#include "forms/qt/control_peer.h"
#include "forms/spin_edit.h"

namespace forms::qt {

class EditPeer : public ControlPeer {
 public:
  EditPeer(QtBackend& backend, Edit& edit) : ControlPeer(backend, edit) {}
  QWidget* FocusTarget() const override { return line_; }
  bool ShowContextMenu(const QPoint& global_pos) override;
  bool DoubleClick(const QPoint& global_pos) override;

 protected:
  QWidget* Create(QWidget* parent) override;
  void Update(Property property) override;
  void ApplyColors() override;
  // Sets up a line edit that shows the model's text and reports the user's caret moves.
  void Adopt(QLineEdit* line);
  Edit* Model() const { return static_cast<Edit*>(control_); }
  // Shows the model's caret and selection.
  void ShowSelection();

  QPointer<QLineEdit> line_;
};

class SpinEditPeer : public EditPeer {
 public:
  SpinEditPeer(QtBackend& backend, SpinEdit& spin) : EditPeer(backend, spin) {}
  void ApplyBounds() override;

 protected:
  QWidget* Create(QWidget* parent) override;

 private:
  // An up or down button: steps the value as the arrow keys do.
  void Step(int direction);
  QPointer<QToolButton> up_;
  QPointer<QToolButton> down_;
};

class ComboBoxPeer : public EditPeer {
 public:
  ComboBoxPeer(QtBackend& backend, ComboBox& combo) : EditPeer(backend, combo) {}
  void LineAdded(int index) override;
  void LineDeleted(int index) override;
  void LinesReset() override { Changed(Property::kItems); }

 protected:
  QWidget* Create(QWidget* parent) override;
  void Update(Property property) override;

 private:
  ComboBox* Combo() const { return static_cast<ComboBox*>(control_); }
  QPointer<QComboBox> combo_;
};

}  // namespace forms::qt
