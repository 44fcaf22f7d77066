// The Qt backend: windows, the loop, timers, modal things and sounds.
#include "forms/qt/qt_backend.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <cstdlib>
#include <vector>

#include "forms/application.h"
#include "forms/form.h"
#include "forms/menu.h"
#include "forms/qt/control_peer.h"
#include "forms/qt/conversions.h"
#include "forms/qt/form_window.h"
#include "forms/qt/input_filter.h"
#include "forms/qt/menu_peer.h"
#include "forms/qt/modal_dialogs.h"
#include "forms/qt/wave_sound.h"
#include "forms/timer.h"
#include "textfiles/wave_file.h"

namespace forms::qt {

// The widgets of one form: its window's peer and a peer per control.
struct QtBackend::Attachment {
  // Members are destroyed in reverse order, so the control peers go before the form's peer, whose
  // window holds their widgets. DetachForm keeps the same order explicitly.
  std::unique_ptr<FormPeer> form;
  std::vector<std::unique_ptr<ControlPeer>> controls;
};

namespace {

// The shortest timer period: a 1 ms timer must not keep a core busy.
constexpr int kShortestPeriodMs = 10;

}  // namespace

// QApplication keeps a reference to argc, so the caller's argc and argv must outlive the backend.
QtBackend::QtBackend(int& argc, char** argv) {
  // owned_app_ stays null when an application already exists, and the destructor then leaves that
  // application running.
  if (QApplication::instance() == nullptr) owned_app_ = std::make_unique<QApplication>(argc, argv);
  // The model decides when the program ends (the main form closing), not the last window.
  QApplication::setQuitOnLastWindowClosed(false);
  translator_ = std::make_unique<QTranslator>();
  // Loading fails when the translation is not installed; the toolkit's texts then stay as they are
  // and construction goes on.
  if (translator_->load("qtbase_ru", QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QApplication::installTranslator(translator_.get());
  }
  // Installed on the application object, the filter sees events before the widgets they are meant
  // for.
  filter_ = std::make_unique<InputFilter>(*this);
  qApp->installEventFilter(filter_.get());
}

// The event filter goes first, so that no event reaches it while the forms are torn down. Each
// DetachForm call erases its entry from forms_, which is what ends the loop. owned_app_ is the
// first member declared and so the last destroyed, after the translator and the filter, which need
// the application to outlive them.
QtBackend::~QtBackend() {
  qApp->removeEventFilter(filter_.get());
  QApplication::removeTranslator(translator_.get());
  for (auto& [timer, qtimer] : timers_) delete qtimer.data();
  timers_.clear();
  while (!forms_.empty()) DetachForm(*const_cast<Form*>(forms_.begin()->first));
  // The override cursor belongs to the application and would otherwise stay behind in one that the
  // backend does not own.
  if (override_cursor_) QApplication::restoreOverrideCursor();
}

// Only the presence of text counts: "1" and "0" both give true, while an empty value counts as
// unset.
bool QtBackend::Unattended() {
  const char* value = std::getenv("ZORVANE_UNATTENDED");
  return value != nullptr && *value != '\0';
}

void QtBackend::SetProgramIcon(const char* const* xpm) { QApplication::setWindowIcon(QIcon(QPixmap(xpm))); }

// The height is measured once on a throwaway menu bar and cached for the whole program. The first
// call must come after the QApplication is made, since a widget cannot exist without one.
int QtBackend::MenuBarHeight() {
  static const int height = [] {
    QMenuBar bar;
    bar.setNativeMenuBar(false);
    bar.setFont(ToQFont("MS Sans Serif", 8, {}));
    bar.addAction("&Xy");
    return bar.sizeHint().height();
  }();
  return height;
}

std::string QtBackend::ProgramName() const {
  // completeBaseName drops only the last suffix: "a.b.exe" gives "a.b".
  const QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  return name.isEmpty() ? std::string("Program") : FromQString(name);
}

void QtBackend::Register(ControlPeer& peer) {
  peers_[peer.Model()] = &peer;
  // A peer without a widget can be found by its model but not through PeerAt.
  if (peer.Widget() != nullptr) peers_by_widget_.insert(peer.Widget(), &peer);
}

// Both maps are searched by peer and not by key, so the entries go even if the peer's widget or
// model can no longer be asked for.
void QtBackend::Unregister(ControlPeer& peer) {
  for (auto it = peers_.begin(); it != peers_.end();) {
    it = it->second == &peer ? peers_.erase(it) : std::next(it);
  }
  for (auto it = peers_by_widget_.begin(); it != peers_by_widget_.end();) {
    it = it.value() == &peer ? peers_by_widget_.erase(it) : std::next(it);
  }
}

void QtBackend::AttachForm(Form& form) {
  auto attachment = std::make_unique<Attachment>();
  attachment->form = std::make_unique<FormPeer>(*this, form);
  FormPeer& form_peer = *attachment->form;
  form_peer.Build(nullptr);
  // The native window, so that its frame is known before the window is first shown.
  form_peer.Window()->winId();
  // Parents before children, in creation order, so that later siblings lie on top.
  std::vector<std::pair<Control*, QWidget*>> pending;
  // The list works as a queue that grows while it is walked: for a form holding A and B, with C
  // inside A, the peers are built in the order A, B, C. It must be walked by index, because adding
  // to a vector can invalidate its iterators.
  for (Control* child : form.Controls()) pending.emplace_back(child, form_peer.Container());
  for (std::size_t i = 0; i < pending.size(); ++i) {
    // The pair is copied out, so control and parent stay valid when the additions below move the
    // vector's storage.
    auto [control, parent] = pending[i];
    auto peer = MakeControlPeer(*this, *control);
    peer->Build(parent);
    for (Control* child : control->Controls()) pending.emplace_back(child, peer->Container());
    attachment->controls.push_back(std::move(peer));
  }
  // The menu and the focus come after the loop, when every control of the form has its peer and
  // widget.
  form_peer.Changed(Property::kMenu);
  form_peer.Changed(Property::kFocus);
  // Until this assignment WindowOf returns null for the form, and FrameExtentsFor uses the default
  // frame of its border style.
  forms_[&form] = std::move(attachment);
}

// A form that is not attached is ignored. The entry leaves forms_ before anything is destroyed, so
// lookups made during the teardown no longer find the form. All peers are released first, then the
// control peers are destroyed, then the form's peer, and the window last.
void QtBackend::DetachForm(Form& form) {
  auto it = forms_.find(&form);
  if (it == forms_.end()) return;
  std::unique_ptr<Attachment> attachment = std::move(it->second);
  forms_.erase(it);
  for (auto& peer : attachment->controls) peer->Release();
  attachment->form->ReleaseAll();
  // The QPointer turns null if the window is destroyed along with its peer, and deleting null does
  // nothing.
  QPointer<QWidget> window = attachment->form->Widget();
  attachment->controls.clear();
  attachment->form.reset();
  delete window.data();
}

ControlPeer* QtBackend::PeerOf(const Control& control) const {
  auto it = peers_.find(&control);
  return it == peers_.end() ? nullptr : it->second;
}

// The window itself is still looked up before the walk stops. Going past it would credit a click
// in a dialog to the form whose window is the dialog's parent.
ControlPeer* QtBackend::PeerAt(QWidget* widget) const {
  for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    if (ControlPeer* peer = peers_by_widget_.value(w, nullptr)) return peer;
    if (w->isWindow()) break;
  }
  return nullptr;
}

QWidget* QtBackend::WidgetOf(const Control& control) const {
  ControlPeer* peer = PeerOf(control);
  return peer != nullptr ? peer->Widget() : nullptr;
}

FormWindow* QtBackend::WindowOf(const Form& form) const {
  auto it = forms_.find(&form);
  return it == forms_.end() ? nullptr : it->second->form->Window();
}

QAction* QtBackend::ActionOf(const MenuItem& item) const {
  FormWindow* window = WindowOf(item.Menu().Owner());
  return window != nullptr ? window->Menu().ActionOf(item) : nullptr;
}

// The menu bar counts as part of the frame: a 24 pixel top edge with a 20 pixel menu bar gives a
// top extent of 44. A form without a window gets the default frame of its border style.
FrameExtents QtBackend::FrameExtentsFor(const Form& form) const {
  FormWindow* window = WindowOf(form);
  const QMargins frame =
      window != nullptr ? window->SystemFrame() : FormWindow::DefaultFrame(form.BorderStyle());
  const int menu = form.Menu() != nullptr ? MenuBarHeight() : 0;
  return FrameExtents{frame.left(), frame.top() + menu, frame.right(), frame.bottom()};
}

Size QtBackend::MinimumWindowSize() const {
  // The window system here sets no smallest window; the classic one's (112 x 27) is kept, made tall
  // enough that a window with a menu bar keeps a client area.
  int frame = 3 + 19 + 3;
  for (const auto& [form, attachment] : forms_) {
    if (FormWindow* window = attachment->form->Window()) {
      const QMargins m = window->SystemFrame();
      frame = std::max(frame, m.top() + m.bottom());
    }
  }
  // With a 25 pixel frame and a 20 pixel menu bar the height is max(27, 25 + 20 + 1) = 46; the 1
  // is the client area's last row.
  return Size{112, std::max(27, frame + MenuBarHeight() + 1)};
}

Rect QtBackend::DesktopRect() const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return Rect{0, 0, 1280, 1024};
  const QRect r = screen->geometry();
  return Rect{r.x(), r.y(), r.width(), r.height()};
}

Rect QtBackend::MaximizedBounds(const Form& /*form*/) const {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return DesktopRect();
  // Unlike DesktopRect, this leaves out the space reserved for task bars and panels.
  const QRect r = screen->availableGeometry();
  return Rect{r.x(), r.y(), r.width(), r.height()};
}

// Qt stacks override cursors, but the backend keeps at most one entry, tracked by
// override_cursor_. Changing from one cursor to another replaces that entry, so a single restore
// on crDefault brings back the widgets' own cursors however many changes came before.
void QtBackend::SetScreenCursor(Cursor cursor) {
  if (cursor == crDefault) {
    if (override_cursor_) QApplication::restoreOverrideCursor();
    override_cursor_ = false;
    return;
  }
  if (override_cursor_) {
    QApplication::changeOverrideCursor(ToCursorShape(cursor));
  } else {
    QApplication::setOverrideCursor(ToCursorShape(cursor));
    override_cursor_ = true;
  }
}

void QtBackend::RunLoop() {
  // Leaving an event loop has no effect before one runs, so quit_ remembers an early Quit and
  // keeps the loop from starting.
  if (quit_) return;
  QApplication::exec();
}

void QtBackend::Quit() {
  quit_ = true;
  QCoreApplication::exit(0);
}

void QtBackend::ProcessMessages() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

void QtBackend::SoundsClosed() {
  // Closing an audio output leaves deferred deletions and the sound client's notifications queued for the
  // event loop: they are handled now, while every object they concern still exists.
  for (int pass = 0; pass < 3; ++pass) {
    // Deferred deletions are sent explicitly because processEvents alone does not deliver them.
    // The passes repeat since handling one event can queue another, and user input is held back so
    // that no click or key runs a handler in between.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
}

void QtBackend::StartTimer(Timer& timer, int interval_ms) {
  // A first start creates a null entry here; later starts reuse the same QTimer, and starting a
  // running one begins its period anew.
  QPointer<QTimer>& qtimer = timers_[&timer];
  if (qtimer == nullptr) {
    qtimer = new QTimer;
    Timer* model = &timer;
    // The QTimer is also the connection's context, so the connection ends with it. The model is
    // held as a plain pointer and must stay alive while its timer runs; ticks with no application
    // bound are dropped.
    QObject::connect(qtimer, &QTimer::timeout, qtimer, [this, model] {
      if (app_ != nullptr) app_->DispatchTimer(*model);
    });
  }
  // Intervals of 0 and 1 both become 10 ms, while 250 stays 250.
  qtimer->start(std::max(kShortestPeriodMs, interval_ms));
}

void QtBackend::StopTimer(Timer& timer) {
  auto it = timers_.find(&timer);
  // The stopped QTimer stays in timers_ for the next start and is deleted with the backend.
  if (it != timers_.end() && it->second != nullptr) it->second->stop();
}

QWidget* QtBackend::DialogParent() const {
  Form* form = app_ != nullptr ? app_->ActiveForm() : nullptr;
  FormWindow* window = form != nullptr ? WindowOf(*form) : nullptr;
  // A hidden window is no use as a parent, so the dialog then opens without one.
  return window != nullptr && window->isVisible() ? window : nullptr;
}

void QtBackend::ShowErrorBox(std::string_view title, std::string_view text) {
  RunErrorBox(DialogParent(), ToQString(title), ToQString(text), Unattended());
}

bool QtBackend::ExecuteColorDialog(Color& color) {
  return RunColorDialog(DialogParent(), color, Unattended());
}

bool QtBackend::ExecuteFontDialog(const FontDialogRequest& request, Font& font) {
  return RunFontDialog(DialogParent(), request, font, Unattended());
}

std::string QtBackend::ClipboardText() const {
  QString text = QGuiApplication::clipboard()->text();
  // The programs count a line break as CR LF, whatever the desktop writes.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  // CR LF pairs must be folded before this step, or each pair would become two breaks. "a\r\nb\rc"
  // turns into "a\nb\nc" and ends as "a\r\nb\r\nc".
  text.replace(QChar('\r'), QChar('\n'));
  text.replace(QChar('\n'), QStringLiteral("\r\n"));
  return FromQString(text);
}

void QtBackend::SetClipboardText(std::string_view text) {
  QString unicode = ToQString(text);
  unicode.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QGuiApplication::clipboard()->setText(unicode);
}

std::unique_ptr<Sound> QtBackend::OpenSound(std::string_view file_name) {
  const auto path = CheckWaveFile(file_name);
  QFile file(QString::fromStdString(path.string()));
  QByteArray bytes;
  // A file that cannot be opened leaves bytes empty, and DecodeWave is given the empty data.
  if (file.open(QIODevice::ReadOnly)) bytes = file.readAll();
  return std::make_unique<WaveSound>(DecodeWave(bytes));
}

}  // namespace forms::qt
