// One peer class per kind of control.
#include "forms/bevel.h"
#include "forms/combo_box.h"
#include "forms/edit.h"
#include "forms/list_box.h"
#include "forms/memo.h"
#include "forms/qt/bevel_peer.h"
#include "forms/qt/button_peers.h"
#include "forms/qt/container_peers.h"
#include "forms/qt/control_peer.h"
#include "forms/qt/edit_peers.h"
#include "forms/qt/line_peers.h"
#include "forms/qt/rich_view_peer.h"
#include "forms/rich_edit.h"
#include "forms/spin_edit.h"
#include "forms/value_list_editor.h"

namespace forms::qt {

// The kind is the only evidence of the concrete type: each static_cast is unchecked, so a control
// that reports kEdit must really be an Edit. The peer comes back without its widget; AttachForm
// calls Build on it with the parent widget and then keeps it for the life of the form's
// attachment.
std::unique_ptr<ControlPeer> MakeControlPeer(QtBackend& backend, Control& control) {
  switch (control.Kind()) {
    case ControlKind::kEdit:
      return std::make_unique<EditPeer>(backend, static_cast<Edit&>(control));
    case ControlKind::kSpinEdit:
      return std::make_unique<SpinEditPeer>(backend, static_cast<SpinEdit&>(control));
    case ControlKind::kComboBox:
      return std::make_unique<ComboBoxPeer>(backend, static_cast<ComboBox&>(control));
    case ControlKind::kMemo:
      return std::make_unique<MemoPeer>(backend, static_cast<Memo&>(control));
    case ControlKind::kRichEdit:
      return std::make_unique<RichViewPeer>(backend, static_cast<RichEdit&>(control));
    case ControlKind::kListBox:
      return std::make_unique<ListBoxPeer>(backend, static_cast<ListBox&>(control));
    case ControlKind::kValueListEditor:
      return std::make_unique<ValueListPeer>(backend, static_cast<ValueListEditor&>(control));
    case ControlKind::kStatusBar:
      return std::make_unique<StatusBarPeer>(backend, control);
    // These four kinds share one peer class and are passed uncast, so nothing here depends on
    // their concrete types.
    case ControlKind::kButton:
    case ControlKind::kSpeedButton:
    case ControlKind::kCheckBox:
    case ControlKind::kRadioButton:
      return std::make_unique<ButtonPeer>(backend, control);
    case ControlKind::kLabel:
      return std::make_unique<LabelPeer>(backend, control);
    case ControlKind::kBevel:
      return std::make_unique<BevelPeer>(backend, static_cast<Bevel&>(control));
    case ControlKind::kImage:
      return std::make_unique<ImagePeer>(backend, control);
    // Containers share their case with default, so a kind that has no case of its own still gets a
    // peer. The result is therefore never null, and AttachForm relies on that when it calls Build
    // without a check.
    case ControlKind::kGroupBox:
    case ControlKind::kPanel:
    case ControlKind::kTabControl:
    case ControlKind::kForm:
    default:
      return std::make_unique<ContainerPeer>(backend, control);
  }
}

}  // namespace forms::qt
