// The bevel's widget: draws the bevel's frame or line in the window's shadow and highlight colours,
// lies behind its sibling controls and lets the mouse through to what is under it.
#pragma once

#include <QWidget>

#include "forms/bevel.h"
#include "forms/qt/control_peer.h"

namespace forms::qt {

class BevelWidget : public QWidget {
 public:
  explicit BevelWidget(QWidget* parent) : QWidget(parent) {}
  void SetLook(BevelShape shape, BevelStyle style);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  BevelShape shape_ = bsBox;
  BevelStyle style_ = bsLowered;
};

class BevelPeer : public ControlPeer {
 public:
  BevelPeer(QtBackend& backend, Bevel& bevel) : ControlPeer(backend, bevel) {}

 protected:
  QWidget* Create(QWidget* parent) override;
  void Update(Property property) override;
  void ApplyColors() override {}
};

}  // namespace forms::qt
