// Push buttons, speed buttons, check boxes and radio buttons.
#include "forms/qt/button_peers.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "forms/application.h"
#include "forms/button.h"
#include "forms/check_box.h"
#include "forms/qt/conversions.h"
#include "forms/qt/qt_backend.h"

namespace forms::qt {
namespace {

// Check boxes and radio buttons take a click anywhere on their control, as the original platform's do.
template <class Base>
class WholeAreaButton : public Base {
 public:
  using Base::Base;

 protected:
  bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

}  // namespace

// The control's kind picks the widget class, and button_ keeps the widget as a QAbstractButton for
// the other methods. Kinds without a case of their own become push buttons.
QWidget* ButtonPeer::Create(QWidget* parent) {
  switch (control_->Kind()) {
    case ControlKind::kSpeedButton: {
      auto* tool = new QToolButton(parent);
      tool->setToolButtonStyle(Qt::ToolButtonTextOnly);
      button_ = tool;
      break;
    }
    case ControlKind::kCheckBox:
      button_ = new WholeAreaButton<QCheckBox>(parent);
      break;
    case ControlKind::kRadioButton:
      button_ = new WholeAreaButton<QRadioButton>(parent);
      // Otherwise Qt would uncheck sibling radio buttons by itself and refuse to uncheck the
      // checked one, so ShowChecked could not show the model's state.
      button_->setAutoExclusive(false);
      break;
    case ControlKind::kButton:
    default: {
      auto* push = new QPushButton(parent);
      // In a dialog Qt makes a focused auto-default button the default one; here that mark comes
      // from the model's Default.
      push->setAutoDefault(false);
      button_ = push;
      break;
    }
  }
  // Neither a click nor Tab gives the widget Qt's keyboard focus.
  button_->setFocusPolicy(Qt::NoFocus);
  // Qt emits clicked for user clicks but not for setChecked, unlike toggled, so showing the
  // model's state does not count as a click.
  QObject::connect(button_, &QAbstractButton::clicked, button_, [this] { Clicked(); });
  return button_;
}

QString ButtonPeer::CaptionText() const {
  switch (control_->Kind()) {
    case ControlKind::kSpeedButton:
      return ToQString(static_cast<SpeedButton*>(control_)->Caption());
    case ControlKind::kCheckBox:
      return ToQString(static_cast<CheckBox*>(control_)->Caption());
    case ControlKind::kRadioButton:
      return ToQString(static_cast<RadioButton*>(control_)->Caption());
    // The cast is unchecked, so a control of any other kind given to this peer must really be a
    // Button.
    default:
      return ToQString(static_cast<Button*>(control_)->Caption());
  }
}

void ButtonPeer::Update(Property property) {
  if (button_ == nullptr) return;
  switch (property) {
    case Property::kCaption:
      button_->setText(CaptionText());
      break;
    case Property::kChecked:
      ShowChecked();
      break;
    case Property::kDefault:
      // The cast gives null for the other widget classes, so kDefault does nothing for them.
      if (auto* push = qobject_cast<QPushButton*>(button_.data())) {
        push->setDefault(static_cast<Button*>(control_)->Default());
      }
      break;
    case Property::kOther:
      if (auto* tool = qobject_cast<QToolButton*>(button_.data())) {
        tool->setAutoRaise(static_cast<SpeedButton*>(control_)->Flat());
      }
      break;
    default:
      break;
  }
}

// Copies the check state from model to widget. syncing_ is set meanwhile so that Clicked ignores
// signals, and its former value is put back so that a nested call does not clear it too early.
void ButtonPeer::ShowChecked() {
  if (button_ == nullptr || control_ == nullptr) return;
  const bool was = syncing_;
  syncing_ = true;
  switch (control_->Kind()) {
    case ControlKind::kSpeedButton: {
      auto* speed = static_cast<SpeedButton*>(control_);
      // Must come before setChecked, which Qt ignores on a button that is not checkable. A speed
      // button with group index 0 therefore never shows as down.
      button_->setCheckable(speed->GroupIndex() != 0);
      button_->setChecked(speed->Down());
      break;
    }
    case ControlKind::kCheckBox:
      button_->setCheckable(true);
      button_->setChecked(static_cast<CheckBox*>(control_)->Checked());
      break;
    case ControlKind::kRadioButton:
      button_->setCheckable(true);
      button_->setChecked(static_cast<RadioButton*>(control_)->Checked());
      break;
    default:
      break;
  }
  syncing_ = was;
}

void ButtonPeer::Clicked() {
  if (syncing_ || control_ == nullptr) return;
  // control_ is tested again after the call, because the click may have destroyed the control.
  Control* control = control_;
  if (Application* app = backend_.App()) app->ClickControl(*control);
  // Qt may have toggled the widget; it shows what the model holds.
  if (control_ != nullptr) ShowChecked();
}

}  // namespace forms::qt
