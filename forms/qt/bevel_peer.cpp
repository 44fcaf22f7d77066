// The bevel.
#include "forms/qt/bevel_peer.h"

#include <QPainter>

namespace forms::qt {

void BevelWidget::SetLook(BevelShape shape, BevelStyle style) {
  shape_ = shape;
  style_ = style;
  update();
}

void BevelWidget::paintEvent(QPaintEvent* /*event*/) {
  if (shape_ == bsSpacer) return;
  QPainter painter(this);
  // Lowered: shadow on the top and left edges, highlight on the bottom and right; raised the other way.
  const QColor shadow = palette().color(QPalette::Dark);
  const QColor light = palette().color(QPalette::Light);
  const QColor& first = style_ == bsLowered ? shadow : light;
  const QColor& second = style_ == bsLowered ? light : shadow;
  const int right = width() - 1;
  const int bottom = height() - 1;
  switch (shape_) {
    case bsBox:
      painter.setPen(first);
      painter.drawLine(0, 0, right, 0);
      painter.drawLine(0, 0, 0, bottom);
      painter.setPen(second);
      painter.drawLine(0, bottom, right, bottom);
      painter.drawLine(right, 0, right, bottom);
      break;
    case bsFrame:
      // Two lines: the first colour's rectangle and the second's one pixel further in and down.
      painter.setPen(first);
      painter.drawRect(0, 0, right - 1, bottom - 1);
      painter.setPen(second);
      painter.drawRect(1, 1, right - 1, bottom - 1);
      break;
    case bsTopLine:
    case bsBottomLine: {
      const int y = shape_ == bsTopLine ? 0 : bottom - 1;
      painter.setPen(first);
      painter.drawLine(0, y, right, y);
      painter.setPen(second);
      painter.drawLine(0, y + 1, right, y + 1);
      break;
    }
    case bsLeftLine:
    case bsRightLine: {
      const int x = shape_ == bsLeftLine ? 0 : right - 1;
      painter.setPen(first);
      painter.drawLine(x, 0, x, bottom);
      painter.setPen(second);
      painter.drawLine(x + 1, 0, x + 1, bottom);
      break;
    }
    case bsSpacer:
      break;
  }
}

QWidget* BevelPeer::Create(QWidget* parent) {
  auto* bevel = new BevelWidget(parent);
  bevel->setAttribute(Qt::WA_TransparentForMouseEvents);
  // Drawn on the parent, behind the controls there.
  bevel->lower();
  return bevel;
}

void BevelPeer::Update(Property property) {
  if (property != Property::kBorder && property != Property::kOther) return;
  auto* bevel = static_cast<BevelWidget*>(widget_.data());
  const auto& model = *static_cast<Bevel*>(control_);
  if (bevel != nullptr) bevel->SetLook(model.Shape(), model.Style());
}

}  // namespace forms::qt
