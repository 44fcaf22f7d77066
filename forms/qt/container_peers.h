// Peers of the controls that only show something: containers (the panel and the tab control without
// tabs as framed QFrames, the group box as a QGroupBox), the label (a QLabel with its access letter
// underlined), the picture (a QLabel showing the bitmap, stretched when asked) and the status bar (text
// panels of given widths from the left, the last one reaching the bar's right end).
#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <vector>

#include "forms/qt/control_peer.h"

namespace forms::qt {

class ContainerPeer : public ControlPeer {
 public:
  ContainerPeer(QtBackend& backend, Control& control) : ControlPeer(backend, control) {}

 protected:
  QWidget* Create(QWidget* parent) override;
  void Update(Property property) override;
  void ApplyColors() override { SetParentOrOwnColors(); }
  QString CaptionToFit() const override;

 private:
  QPointer<QLabel> caption_;  // a panel's caption
};

class LabelPeer : public ControlPeer {
 public:
  LabelPeer(QtBackend& backend, Control& control) : ControlPeer(backend, control) {}

 protected:
  QWidget* Create(QWidget* parent) override;
  void Update(Property property) override;
  void ApplyColors() override;
  QString CaptionToFit() const override;
};

class ImagePeer : public ControlPeer {
 public:
  ImagePeer(QtBackend& backend, Control& control) : ControlPeer(backend, control) {}
  void ApplyBounds() override;

 protected:
  QWidget* Create(QWidget* parent) override;
  void Update(Property property) override;
  void ApplyColors() override { SetPaletteColors(widget_, false, QPalette::Window); }

 private:
  void ShowPicture();
};

class StatusBarPeer : public ControlPeer {
 public:
  StatusBarPeer(QtBackend& backend, Control& control) : ControlPeer(backend, control) {}
  void ApplyBounds() override;
  // The label of panel i (tests).
  QLabel* PanelLabel(int index) const;

 protected:
  QWidget* Create(QWidget* parent) override;
  void Update(Property property) override;

 private:
  void LayOutPanels();
  std::vector<QPointer<QLabel>> panels_;
};

}  // namespace forms::qt
