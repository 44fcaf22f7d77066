// Peers of the controls that show a plain line list: the memo (a read-only QPlainTextEdit: typing into it
// is not the model's), the list box (a QListWidget) and the key/value list (a two-column QTableWidget,
// which the programs never show). Lines added at the end are appended, so a long list is never redrawn
// whole.
#pragma once

#include <QListWidget>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTableWidget>

#include "forms/list_box.h"
#include "forms/memo.h"
#include "forms/qt/control_peer.h"
#include "forms/value_list_editor.h"

namespace forms::qt {

class MemoPeer : public ControlPeer {
 public:
  MemoPeer(QtBackend& backend, Memo& memo) : ControlPeer(backend, memo) {}
  void LineAdded(int index) override;
  void LineDeleted(int index) override { Refill(index); }
  void LinesReset() override { Refill(0); }

 protected:
  QWidget* Create(QWidget* parent) override;
  void Update(Property property) override;
  void ApplyColors() override { SetPaletteColors(widget_, true, QPalette::Base); }

 private:
  Memo* Model() const { return static_cast<Memo*>(control_); }
  void Refill(int /*from*/);
  QPointer<QPlainTextEdit> text_;
};

class ListBoxPeer : public ControlPeer {
 public:
  ListBoxPeer(QtBackend& backend, ListBox& list) : ControlPeer(backend, list) {}
  void LineAdded(int index) override;
  void LineDeleted(int index) override;
  void LinesReset() override { Changed(Property::kItems); }

 protected:
  QWidget* Create(QWidget* parent) override;
  void Update(Property property) override;
  void ApplyColors() override { SetPaletteColors(widget_, true, QPalette::Base); }

 private:
  ListBox* Model() const { return static_cast<ListBox*>(control_); }
  QPointer<QListWidget> list_;
};

class ValueListPeer : public ControlPeer {
 public:
  ValueListPeer(QtBackend& backend, ValueListEditor& grid) : ControlPeer(backend, grid) {}
  void LineAdded(int /*index*/) override { Changed(Property::kItems); }
  void LineDeleted(int /*index*/) override { Changed(Property::kItems); }
  void LinesReset() override { Changed(Property::kItems); }

 protected:
  QWidget* Create(QWidget* parent) override;
  void Update(Property property) override;
  void ApplyColors() override { SetPaletteColors(widget_, true, QPalette::Base); }

 private:
  QPointer<QTableWidget> table_;
};

}  // namespace forms::qt
