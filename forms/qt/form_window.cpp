// Form windows.
#include "forms/qt/form_window.h"

#include <QCloseEvent>
#include <QScreen>
#include <QWindow>

#include "forms/application.h"
#include "forms/qt/conversions.h"
#include "forms/qt/menu_peer.h"
#include "forms/qt/qt_backend.h"
#include "forms/qt/window_hints.h"

namespace forms::qt {

FormWindow::FormWindow(QtBackend& backend, FormPeer& peer, Form& form)
    : QWidget(nullptr, Qt::Window), backend_(backend), peer_(peer), form_(&form) {
  client_ = new QWidget(this);
  menu_bar_ = new QMenuBar(this);
  menu_bar_->setNativeMenuBar(false);
  menu_bar_->setFont(ToQFont("MS Sans Serif", 8, {}));
  menu_bar_->setFocusPolicy(Qt::NoFocus);
  menu_bar_->hide();
  menu_ = std::make_unique<MenuBarPeer>(backend, *menu_bar_);
  setFocusPolicy(Qt::NoFocus);
}

FormWindow::~FormWindow() = default;

QMargins FormWindow::DefaultFrame(BorderStyle style) {
  // The classic window system's metrics: a 3-pixel fixed frame (4 when sizeable) and a 19-pixel caption.
  switch (style) {
    case bsNone:
      return QMargins();
    case bsSizeable:
    case bsSizeToolWin:
      return QMargins(4, 4 + 19, 4, 4);
    default:
      return QMargins(3, 3 + 19, 3, 3);
  }
}

QMargins FormWindow::SystemFrame() const {
  // The window system tells the frame once the native window exists (some only once it is shown); before
  // that, and until the window manager has framed a window just shown, the frame it announced.
  if (windowHandle() != nullptr && testAttribute(Qt::WA_WState_Created)) {
    const QMargins margins = windowHandle()->frameMargins();
    if (!margins.isNull()) return margins;
    if (announced_frame_) return *announced_frame_;
    if (shown_) return margins;
  }
  if (announced_frame_) return *announced_frame_;
  return DefaultFrame(form_ != nullptr ? form_->BorderStyle() : bsSizeable);
}

void FormWindow::ApplyBorder() {
  if (form_ == nullptr) return;
  const BorderStyle style = form_->BorderStyle();
  const BorderIcons icons = form_->BorderIcons();
  Qt::WindowFlags flags = Qt::CustomizeWindowHint;
  const bool dialog_like = style == bsDialog || style == bsToolWindow || style == bsSizeToolWin;
  switch (style) {
    case bsNone:
      flags |= Qt::Window | Qt::FramelessWindowHint;
      break;
    case bsDialog:
      flags |= Qt::Dialog;
      break;
    case bsToolWindow:
    case bsSizeToolWin:
      flags |= Qt::Tool;
      break;
    default: {
      // A window the main window owns is a dialog to the window manager: only those are transient.
      Application* app = backend_.App();
      const bool owned = app != nullptr && app->MainForm() != nullptr && app->MainForm() != form_;
      flags |= owned ? Qt::Dialog : Qt::Window;
      break;
    }
  }
  if (style != bsNone) flags |= Qt::WindowTitleHint;
  if (form_->HasCloseBox()) flags |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
  if (!dialog_like && style != bsNone && form_->HasCloseBox()) {
    if ((icons & biMinimize) != 0) flags |= Qt::WindowMinimizeButtonHint;
    if ((icons & biMaximize) != 0 && form_->Resizable()) flags |= Qt::WindowMaximizeButtonHint;
  }
  if (windowFlags() != flags) {
    const bool visible = isVisible();
    setWindowFlags(flags);
    if (visible) show();
  }
  // The native window, so that its frame is known before the window is first shown; then the window
  // manager's hints, which Qt sets anew with the flags.
  winId();
  ApplyMotifHints(*this, MotifHintsFor(style, icons));
  if (!shown_) announced_frame_ = RequestFrameExtents(*this);
}

QPoint FormWindow::FramePosition() const {
  // The inside's place less the frame, which is what Qt's frame geometry gives once the window manager
  // has framed the window, and what the frame it announced gives until then.
  const QMargins frame = SystemFrame();
  return geometry().topLeft() - QPoint(frame.left(), frame.top());
}

void FormWindow::ApplyOwner() {
  Application* app = backend_.App();
  if (form_ == nullptr || app == nullptr) return;
  Form* main = app->MainForm();
  FormWindow* owner = main != nullptr && main != form_ ? backend_.WindowOf(*main) : nullptr;
  if (owner == nullptr) return;
  owner->winId();
  winId();
  if (windowHandle()->transientParent() != owner->windowHandle()) {
    windowHandle()->setTransientParent(owner->windowHandle());
  }
}

bool FormWindow::ForwardToOpenWindow() {
  Application* app = backend_.App();
  if (form_ == nullptr || app == nullptr || form_->Enabled() || app->InModal()) return false;
  // The most recently shown open window that takes input: the auxiliary window that disabled this one.
  FormWindow* target = nullptr;
  for (Form* form : app->Forms()) {
    if (form == form_ || !form->Visible() || !form->Enabled()) continue;
    FormWindow* window = backend_.WindowOf(*form);
    if (window != nullptr && window->isVisible()) target = window;
  }
  if (target == nullptr) return false;
  if (target->isMinimized()) target->showNormal();
  target->raise();
  target->activateWindow();
  return true;
}

void FormWindow::ApplyGeometry() {
  if (form_ == nullptr) return;
  const int menu = form_->Menu() != nullptr ? QtBackend::MenuBarHeight() : 0;
  const QSize inner(std::max(1, form_->ClientWidth()), std::max(1, form_->ClientHeight() + menu));
  const QPoint frame_pos(form_->Left(), form_->Top());
  if (FramePosition() != frame_pos || size() != inner) {
    requested_.push_back(QRect(frame_pos, inner));
    if (requested_.size() > 512) requested_.pop_front();
    // A fixed frame keeps the user from resizing the window; code still sizes it, through these limits.
    if (form_->Resizable()) {
      setMinimumSize(1, 1);
      setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    } else {
      setMinimumSize(inner);
      setMaximumSize(inner);
    }
    if (testAttribute(Qt::WA_WState_Created) && isVisible()) {
      // One request for position and size, so that the window system never sees a mix of old and new.
      // The inside's place from the frame the window system reports (Qt's own frame geometry lags
      // behind while a handler moves the window many times without returning to the loop).
      const QMargins frame = SystemFrame();
      setGeometry(QRect(frame_pos + QPoint(frame.left(), frame.top()), inner));
    } else {
      resize(inner);
      move(frame_pos);
    }
  }
  LayOut();
}

void FormWindow::LayOut() {
  if (form_ == nullptr) return;
  const int menu = form_->Menu() != nullptr ? QtBackend::MenuBarHeight() : 0;
  menu_bar_->setVisible(menu > 0);
  menu_bar_->setGeometry(0, 0, std::max(1, form_->ClientWidth()), menu);
  client_->setGeometry(0, menu, std::max(0, form_->ClientWidth()), std::max(0, form_->ClientHeight()));
}

void FormWindow::ReportGeometry() {
  if (form_ == nullptr || !isVisible()) return;
  const QRect now(FramePosition(), size());
  for (auto it = requested_.begin(); it != requested_.end(); ++it) {
    if (*it == now) {
      requested_.erase(requested_.begin(), it + 1);
      return;
    }
  }
  if (!requested_.empty() && requested_.back() == now) return;
  const QRect outer = geometry().marginsAdded(SystemFrame());
  const Rect model = form_->BoundsRect();
  const Rect reported{outer.x(), outer.y(), outer.width(), outer.height()};
  if (reported == model) return;
  form_->ApplyWindowSystemBounds(reported);
  requested_.clear();
  peer_.ApplyBounds();
}

void FormWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  Application* app = backend_.App();
  if (form_ != nullptr && app != nullptr) app->RequestClose(*form_);
}

void FormWindow::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  ReportGeometry();
}

void FormWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  ReportGeometry();
}

void FormWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  shown_ = true;
}

void FormWindow::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (form_ == nullptr) return;
  if (event->type() == QEvent::WindowStateChange) {
    // Restoring a disabled window restores the open window that holds the input too.
    if (!isMinimized() && isVisible()) ForwardToOpenWindow();
    return;
  }
  if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
  // A disabled window takes no input; the window system may still activate it, the model does not, and
  // the open window that disabled it comes forward.
  Application* app = backend_.App();
  if (app == nullptr || !form_->Visible()) return;
  if (form_->Enabled()) {
    app->ActivateForm(*form_);
  } else {
    ForwardToOpenWindow();
  }
}

FormPeer::~FormPeer() = default;

FormWindow* FormPeer::Window() const { return static_cast<FormWindow*>(widget_.data()); }

QWidget* FormPeer::Container() const { return Window() != nullptr ? Window()->Client() : nullptr; }

QWidget* FormPeer::Create(QWidget* /*parent*/) { return new FormWindow(backend_, *this, *Model()); }

void FormPeer::ReleaseAll() {
  if (FormWindow* window = Window()) {
    window->Menu().Release();
    window->Forget();
  }
  Release();
}

void FormPeer::ApplyBounds() {
  FormWindow* window = Window();
  if (window == nullptr || control_ == nullptr) return;
  window->ApplyGeometry();
  for (Control* child : control_->Controls()) {
    if (child->Align() == alNone) continue;
    if (ControlPeer* peer = backend_.PeerOf(*child)) peer->ApplyBounds();
  }
}

void FormPeer::Changed(Property property) {
  FormWindow* window = Window();
  Form* form = Model();
  if (window == nullptr || form == nullptr) return;
  switch (property) {
    case Property::kVisible:
      if (form->Visible()) {
        window->ApplyBorder();
        window->ApplyOwner();
        ApplyBounds();
        if (form->WindowState() == wsMinimized) {
          window->showMinimized();
        } else {
          window->show();
        }
        ShowFocus();
      } else {
        // A window hidden from its own menu (the keyboard's "С&крыть") leaves no menu bar selected.
        if (window->Menu().Selected()) window->Menu().Leave();
        window->hide();
      }
      return;
    case Property::kEnabled:
      // A disabled window keeps its look; the input filter keeps input from it.
      return;
    case Property::kCaption:
      window->setWindowTitle(ToQString(form->Caption()));
      return;
    case Property::kBorder:
      window->ApplyBorder();
      window->ApplyOwner();
      ApplyBounds();
      return;
    case Property::kWindowState:
      if (form->WindowState() == wsMinimized && form->Visible()) {
        window->showMinimized();
      } else if (window->isMinimized() && form->Visible()) {
        window->showNormal();
      }
      return;
    case Property::kMenu:
      window->Menu().Show(form->Menu());
      ApplyBounds();
      return;
    case Property::kActive:
      if (form->Active() && window->isVisible()) {
        window->raise();
        if (!window->isActiveWindow()) window->activateWindow();
      }
      ShowFocus();
      return;
    case Property::kFocus:
      ShowFocus();
      return;
    case Property::kCursor:
      if (form->Cursor() == crDefault) {
        window->Client()->unsetCursor();
      } else {
        window->Client()->setCursor(ToCursorShape(form->Cursor()));
      }
      return;
    default:
      ControlPeer::Changed(property);
  }
}

void FormPeer::Update(Property /*property*/) {}

void FormPeer::ApplyColors() {
  // The client area only: the menu bar, its menus and the dialogs that belong to the window keep the
  // system's colours.
  if (Window() != nullptr) SetPaletteColors(Window()->Client(), true, QPalette::Window);
}

void FormPeer::ShowFocus() {
  Form* form = Model();
  FormWindow* window = Window();
  if (form == nullptr || window == nullptr || !form->Active()) return;
  Control* control = form->ActiveControl();
  ControlPeer* peer = control != nullptr ? backend_.PeerOf(*control) : nullptr;
  QWidget* target = peer != nullptr ? peer->FocusTarget() : nullptr;
  if (target != nullptr) {
    target->setFocus(Qt::OtherFocusReason);
  } else {
    window->setFocus(Qt::OtherFocusReason);
  }
}

}  // namespace forms::qt
