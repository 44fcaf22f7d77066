// Panels, group boxes, tab controls, labels, pictures and the status bar.
#include "forms/qt/container_peers.h"

#include <QPixmap>

#include "forms/image.h"
#include "forms/label.h"
#include "forms/panel.h"
#include "forms/qt/caption_fit.h"
#include "forms/qt/conversions.h"
#include "forms/status_bar.h"

namespace forms::qt {

QWidget* ContainerPeer::Create(QWidget* parent) {
  // A group box draws its own title, so caption_ stays null here, and Update takes the setTitle
  // branch instead.
  if (control_->Kind() == ControlKind::kGroupBox) return new QGroupBox(parent);
  auto* frame = new QFrame(parent);
  // A tab control without tabs is a raised framed panel; a panel has a raised bevel.
  frame->setFrameStyle(QFrame::Panel | QFrame::Raised);
  frame->setLineWidth(control_->Kind() == ControlKind::kTabControl ? 2 : 1);
  caption_ = new QLabel(frame);
  caption_->setAlignment(Qt::AlignCenter);
  // The label covers the whole panel (see Update), so without this attribute it would take the
  // mouse events meant for the panel.
  caption_->setAttribute(Qt::WA_TransparentForMouseEvents);
  // At the bottom of the stacking order, so that the panel's child widgets are drawn over the
  // caption.
  caption_->lower();
  return frame;
}

void ContainerPeer::Update(Property property) {
  const auto& container = *static_cast<CaptionedContainer*>(control_);
  if (property == Property::kCaption) {
    if (auto* box = qobject_cast<QGroupBox*>(widget_.data())) {
      box->setTitle(ToQString(container.Caption()));
    } else if (caption_ != nullptr) {
      caption_->setText(CaptionToHtml(container.Caption()));
    }
  }
  // The label is in no layout, so its size is set by hand. Changed runs ApplyBounds before it
  // calls Update, so widget_ already has its new size here.
  if ((property == Property::kBounds || property == Property::kCaption) && caption_ != nullptr) {
    caption_->setGeometry(0, 0, widget_->width(), widget_->height());
  }
}

QString ContainerPeer::CaptionToFit() const {
  // A group box's title; a panel's caption is centred over the whole panel.
  if (qobject_cast<QGroupBox*>(widget_.data()) == nullptr) return {};
  return ToQString(static_cast<CaptionedContainer*>(control_)->Caption());
}

QString LabelPeer::CaptionToFit() const {
  const auto& model = *static_cast<Label*>(control_);
  // A wrapping label returns an empty string, which makes FitCaption leave the font alone: long
  // text goes on to further lines instead of being narrowed.
  return model.WordWrap() ? QString() : ToQString(model.Caption());
}

QWidget* LabelPeer::Create(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setTextFormat(Qt::RichText);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

void LabelPeer::Update(Property property) {
  auto* label = static_cast<QLabel*>(widget_.data());
  const auto& model = *static_cast<Label*>(control_);
  if (property == Property::kCaption) label->setText(CaptionToHtml(model.Caption()));
  // Changed fits the caption only after bounds, caption and font changes, so a label whose
  // wrapping is switched off has to be fitted here.
  if (property == Property::kOther) {
    label->setWordWrap(model.WordWrap());
    ApplyColors();
    FitCaption();
  }
}

// A transparent label ignores a colour of its own and lets the parent's background show; its text
// still takes the font colour.
void LabelPeer::ApplyColors() { SetParentOrOwnColors(static_cast<Label*>(control_)->Transparent()); }

QWidget* ImagePeer::Create(QWidget* parent) {
  auto* label = new QLabel(parent);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

// When a parent is resized, its ApplyBounds calls this override directly for a docked image,
// without going through Update, so the picture is set again here.
void ImagePeer::ApplyBounds() {
  ControlPeer::ApplyBounds();
  ShowPicture();
}

void ImagePeer::Update(Property property) {
  if (property == Property::kPicture) ShowPicture();
}

void ImagePeer::ShowPicture() {
  auto* label = qobject_cast<QLabel*>(widget_.data());
  if (label == nullptr || control_ == nullptr) return;
  const auto& image = *static_cast<Image*>(control_);
  // Stays null when there are no bytes or they cannot be read as a bitmap; setting it then clears
  // the picture shown before.
  QPixmap pixmap;
  const std::string& bytes = image.Picture().Bytes();
  if (!bytes.empty()) pixmap.loadFromData(reinterpret_cast<const uchar*>(bytes.data()), bytes.size(), "BMP");
  label->setScaledContents(image.Stretch());
  label->setPixmap(pixmap);
}

QWidget* StatusBarPeer::Create(QWidget* parent) { return new QWidget(parent); }

QLabel* StatusBarPeer::PanelLabel(int index) const {
  return index >= 0 && index < static_cast<int>(panels_.size()) ? panels_[index].data() : nullptr;
}

void StatusBarPeer::ApplyBounds() {
  ControlPeer::ApplyBounds();
  LayOutPanels();
}

void StatusBarPeer::Update(Property property) {
  if (property != Property::kPanels) return;
  const auto& bar = *static_cast<StatusBar*>(control_);
  while (static_cast<int>(panels_.size()) < bar.PanelCount()) {
    auto* label = new QLabel(widget_);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    label->setTextFormat(Qt::PlainText);
    label->setIndent(2);
    // A child added to a parent that is already visible stays hidden until it is shown explicitly.
    label->show();
    panels_.emplace_back(label);
  }
  while (static_cast<int>(panels_.size()) > bar.PanelCount()) {
    // The vector's QPointer does not own the label, so dropping the entry alone would leave the
    // label on the bar as a child of widget_.
    delete panels_.back().data();
    panels_.pop_back();
  }
  // The texts go in before the layout, because LayOutPanels reads them back to fit the font.
  for (int i = 0; i < bar.PanelCount(); ++i) panels_[i]->setText(ToQString(bar.Panel(i).Text()));
  LayOutPanels();
}

void StatusBarPeer::LayOutPanels() {
  if (control_ == nullptr || widget_ == nullptr) return;
  const auto& bar = *static_cast<StatusBar*>(control_);
  int x = 0;
  const int height = widget_->height();
  // Bounded by both counts, since they can differ: Build reports the bounds first, when no label
  // has been made yet.
  for (int i = 0; i < static_cast<int>(panels_.size()) && i < bar.PanelCount(); ++i) {
    const bool last = i + 1 == bar.PanelCount();
    // In a bar 300 wide with panels of 100, 50 and 80, the third starts at 150 and gets 150, its
    // own 80 being ignored. If the earlier panels already fill the bar, the last one gets 0.
    const int width = last ? std::max(0, widget_->width() - x) : bar.Panel(i).Width();
    panels_[i]->setGeometry(x, 2, std::max(0, width - 2), std::max(0, height - 2));
    // A text wider than its panel is condensed, as captions are (caption_fit.h), but never made smaller:
    // a long dictionary entry is cut at its end.
    const QFont fitted = FittedFont(ToQFont(bar.Font()), panels_[i]->text(), CaptionRoom(*panels_[i]), false);
    if (panels_[i]->font() != fitted) panels_[i]->setFont(fitted);
    x += width;
  }
}

}  // namespace forms::qt
