// What every control's widget shares.
#include "forms/qt/control_peer.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QLineEdit>
#include <algorithm>

#include "forms/application.h"
#include "forms/form.h"
#include "forms/qt/caption_fit.h"
#include "forms/qt/conversions.h"
#include "forms/qt/qt_backend.h"

namespace forms::qt {
namespace {

// The platform's colour of disabled text (clGrayText).
const QColor kGrayText(128, 128, 128);

}  // namespace
namespace {

// The size of a control's client area as its children see it.
QSize ClientSizeOf(const Control& control) {
  // A form's children lie in its client area, which the form reports separately from its outer
  // size; for other kinds the whole size counts.
  if (control.Kind() == ControlKind::kForm) {
    const auto& form = static_cast<const Form&>(control);
    return QSize(form.ClientWidth(), form.ClientHeight());
  }
  return QSize(control.Width(), control.Height());
}

}  // namespace

// The widget is not made here: a virtual call in a base constructor would not reach the derived
// Create, so Build has to be called once the peer is complete.
ControlPeer::ControlPeer(QtBackend& backend, Control& control) : backend_(backend), control_(&control) {}

// The control's peer pointer is cleared only while it still names this peer, so that another peer
// set meanwhile is kept. The widget is not deleted here.
ControlPeer::~ControlPeer() {
  if (control_ != nullptr && control_->GetPeer() == this) control_->SetPeer(nullptr);
  backend_.Unregister(*this);
}

// The widget has to exist before the loop, since Changed returns at once without one. The loop
// counts through the enumerators from kBounds to kOther, so a property declared outside that range
// would not be shown at first.
void ControlPeer::Build(QWidget* parent) {
  widget_ = Create(parent);
  backend_.Register(*this);
  control_->SetPeer(this);
  for (int p = static_cast<int>(Property::kBounds); p <= static_cast<int>(Property::kOther); ++p) {
    Changed(static_cast<Property>(p));
  }
}

// With control_ null, Changed, ApplyBounds and FitCaption return at once. Unlike Destroyed, this
// leaves the widget visible and undeleted.
void ControlPeer::Release() {
  if (control_ != nullptr && control_->GetPeer() == this) control_->SetPeer(nullptr);
  control_ = nullptr;
}

// Works out the rectangle from the model, not from the widget's present geometry. A docked control
// keeps only its thickness: an alBottom control 20 high in a parent of 300 by 200 gets x 0, y 180,
// width 300, height 20. Docked siblings do not make room for one another, as each is placed
// against the parent's whole client area.
void ControlPeer::ApplyBounds() {
  if (control_ == nullptr || widget_ == nullptr) return;
  QRect r(control_->Left(), control_->Top(), std::max(0, control_->Width()), std::max(0, control_->Height()));
  if (control_->Align() != alNone && control_->Parent() != nullptr) {
    const QSize parent = ClientSizeOf(*control_->Parent());
    switch (control_->Align()) {
      case alTop:
        r = QRect(0, 0, parent.width(), r.height());
        break;
      case alBottom:
        r = QRect(0, parent.height() - r.height(), parent.width(), r.height());
        break;
      case alLeft:
        r = QRect(0, 0, r.width(), parent.height());
        break;
      case alRight:
        r = QRect(parent.width() - r.width(), 0, r.width(), parent.height());
        break;
      case alClient:
        r = QRect(QPoint(0, 0), parent);
        break;
      case alNone:
        break;
    }
  }
  widget_->setGeometry(r);
  // Docked children follow their parent's size.
  for (Control* child : control_->Controls()) {
    // Undocked children keep their place relative to the parent and need nothing. The call below
    // is virtual, so a docked image or status bar also refreshes its content, and it recurses into
    // the child's own docked children.
    if (child->Align() == alNone) continue;
    if (ControlPeer* peer = backend_.PeerOf(*child)) peer->ApplyBounds();
  }
}

// Only sets the flag; Changed clears it when the control becomes visible and then sends a single
// kItems update, however many were put off. Without a control it returns false.
bool ControlPeer::DeferWhileHidden() {
  if (control_ == nullptr || control_->Visible()) return false;
  content_stale_ = true;
  return true;
}

// The order matters: the shared handling runs first, so that Update finds the new size and font in
// place, and the caption is fitted last, when both its text and its room are up to date.
void ControlPeer::Changed(Property property) {
  if (control_ == nullptr || widget_ == nullptr) return;
  syncing_ = true;
  switch (property) {
    case Property::kBounds:
      ApplyBounds();
      break;
    case Property::kVisible:
      widget_->setVisible(control_->Visible());
      if (control_->Visible() && content_stale_) {
        // The control already counts as visible, so DeferWhileHidden lets this update through
        // instead of marking the content stale again.
        content_stale_ = false;
        Update(Property::kItems);
      }
      break;
    case Property::kEnabled:
      widget_->setEnabled(control_->Enabled());
      break;
    case Property::kHint:
      widget_->setToolTip(control_->ShowHint() ? ToQString(control_->Hint()) : QString());
      break;
    case Property::kCursor:
      ApplyCursor();
      break;
    case Property::kColor:
      ApplyColors();
      break;
    case Property::kFont:
      // This also undoes an earlier narrowing; FitCaption below narrows the new font again if
      // needed. The colours follow because the text colour is part of the model's font.
      widget_->setFont(ToQFont(control_->Font()));
      ApplyColors();
      break;
    default:
      break;
  }
  Update(property);
  if (property == Property::kBounds || property == Property::kCaption || property == Property::kFont) {
    FitCaption();
  }
  syncing_ = false;
}

void ControlPeer::FitCaption() {
  if (widget_ == nullptr || control_ == nullptr) return;
  const QString caption = CaptionToFit();
  if (caption.isEmpty()) return;
  const QFont font = ToQFont(control_->Font());
  // Fitting starts from the control's font, not the widget's current one, so narrowing does not
  // add up over several calls and a caption regains its full width when its box grows.
  const QFont fitted = FittedFont(font, DrawnCaption(caption), CaptionRoom(*widget_));
  if (widget_->font() != fitted) widget_->setFont(fitted);
}

void ControlPeer::ApplyCursor() {
  // A control's own pointer, not its parent's: crDefault is the arrow, and the I-beam over text.
  const bool own = control_->Cursor() != crDefault;
  const Qt::CursorShape shape = own ? ToCursorShape(control_->Cursor()) : Qt::ArrowCursor;
  widget_->setCursor(shape);
  // A scroll area shows its content in a separate viewport widget with a pointer of its own, so
  // the one set on the area is not enough.
  if (auto* area = qobject_cast<QAbstractScrollArea*>(widget_.data())) {
    area->viewport()->setCursor(own ? shape : Qt::IBeamCursor);
  }
  // When the focus target is a line edit inside a larger widget, that inner edit gets the I-beam;
  // when the widget is itself the line edit, the second branch does it.
  QWidget* focus = FocusTarget();
  if (focus != nullptr && focus != widget_ && qobject_cast<QLineEdit*>(focus) != nullptr) {
    focus->setCursor(own ? shape : Qt::IBeamCursor);
  } else if (auto* line = qobject_cast<QLineEdit*>(widget_.data())) {
    line->setCursor(own ? shape : Qt::IBeamCursor);
  }
}

void ControlPeer::Destroyed() {
  // Cleared first, so that whatever hide() sets off already finds no control.
  control_ = nullptr;
  // Later, so that a widget whose own signal led here is not deleted under it.
  if (widget_ != nullptr) {
    widget_->hide();
    widget_->deleteLater();
  }
}

void ControlPeer::ApplyColors() { SetPaletteColors(widget_, true, QPalette::Window); }

void ControlPeer::SetPaletteColors(QWidget* widget, bool fill, QPalette::ColorRole background) {
  if (widget == nullptr || control_ == nullptr) return;
  QPalette palette = widget->palette();
  const QColor text = ToQColor(control_->Font().color);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Active, role, text);
    palette.setColor(QPalette::Inactive, role, text);
    // Disabled text in the platform's grey text colour, which stays readable on a silver window.
    palette.setColor(QPalette::Disabled, role, kGrayText);
  }
  if (fill) {
    palette.setColor(background, ToQColor(control_->Color()));
    // Styles draw buttons and raised frames from the Button role, so it has to follow the fill
    // colour too.
    if (background == QPalette::Window) palette.setColor(QPalette::Button, ToQColor(control_->Color()));
  }
  widget->setPalette(palette);
  // Without this an ordinary child widget leaves its background unpainted, and the parent's shows
  // through.
  if (fill && background == QPalette::Window) widget->setAutoFillBackground(true);
}

void ControlPeer::KeepSystemColors(QWidget* widget) {
  // Qt remembers which roles were set on a palette and takes the others from the parent; copying
  // the system palette as a whole need not mark its roles as set.
  if (widget == nullptr) return;
  // Every role set explicitly, so that none is taken over from the parent.
  const QPalette system = QApplication::palette(widget);
  QPalette palette;
  for (int group = 0; group < QPalette::NColorGroups; ++group) {
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
      const auto g = static_cast<QPalette::ColorGroup>(group);
      const auto r = static_cast<QPalette::ColorRole>(role);
      palette.setBrush(g, r, system.brush(g, r));
    }
  }
  widget->setPalette(palette);
}

void ControlPeer::SetParentOrOwnColors(bool transparent) {
  if (widget_ == nullptr || control_ == nullptr) return;
  // clBtnFace stands for having no colour of one's own, so a control given exactly that colour
  // follows its parent as well.
  if (!transparent && control_->Color() != clBtnFace) {
    SetPaletteColors(widget_, true, QPalette::Window);
    return;
  }
  // A fresh palette sets no background role, so the parent's roles (a colour chosen for the window
  // later too) are inherited; only the text roles are the control's own.
  QPalette palette;
  const QColor text = ToQColor(control_->Font().color);
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
    palette.setColor(QPalette::Active, role, text);
    palette.setColor(QPalette::Inactive, role, text);
    palette.setColor(QPalette::Disabled, role, kGrayText);
  }
  widget_->setPalette(palette);
  // Takes back the fill that an earlier colour of its own switched on; otherwise the control would
  // go on covering its parent's background.
  widget_->setAutoFillBackground(false);
}

void ControlPeer::RunUserAction(const std::function<void()>& action) {
  Application* app = backend_.App();
  // The action is dropped, not queued, when there is no application, while it is in a modal state,
  // or once it has terminated.
  if (app == nullptr || app->InModal() || app->Terminated()) return;
  app->RunHandler(action);
}

}  // namespace forms::qt
