// Peers of the controls the user clicks: push buttons (QPushButton), flat speed buttons (an auto-raised
// QToolButton), check boxes and radio buttons. Captions keep their "&" access letters, which Qt draws
// underlined. A click goes to Application::ClickControl, which decides what it does; the widget then
// shows the model's state again (a check box Qt has toggled is set back to what the model holds).
#pragma once

#include <QAbstractButton>
#include <QPointer>

#include "forms/qt/control_peer.h"

namespace forms::qt {

class ButtonPeer : public ControlPeer {
 public:
  ButtonPeer(QtBackend& backend, Control& control) : ControlPeer(backend, control) {}
  bool ClicksOnPress() const override { return false; }

 protected:
  QWidget* Create(QWidget* parent) override;
  void Update(Property property) override;
  void ApplyColors() override { SetPaletteColors(widget_, false, QPalette::Window); }
  QString CaptionToFit() const override { return CaptionText(); }

 private:
  QString CaptionText() const;
  // The user clicked the widget.
  void Clicked();
  // Shows the model's check state.
  void ShowChecked();

  QPointer<QAbstractButton> button_;
};

}  // namespace forms::qt
