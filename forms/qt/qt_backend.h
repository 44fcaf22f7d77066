// The form library drawn with Qt 6 Widgets. QtBackend owns the QApplication, makes a real window for
// every form and a widget for every control and menu item, keeps them in step with the model, and feeds
// the user's keys, clicks and window moves back through the application object. The message loop is
// Qt's; each model timer is a QTimer (10 ms at the shortest); error boxes and the colour and font
// dialogs are application-modal Qt dialogs that run a nested loop, in which the timers keep firing;
// sounds are wave files played through Qt Multimedia; the clipboard is the system's (QClipboard).
//
//   int main(int argc, char** argv) {
//     forms::qt::QtBackend backend(argc, argv);
//     forms::Application app(backend);
//     return app.Start([&] { app.CreateForm<TForm1>(); });
//   }
//
// Unattended runs: with the environment variable ZORVANE_UNATTENDED set to anything non-empty, every
// error box is answered at once and every colour or font dialog is cancelled at once, so nothing waits
// for a person. Every error box's text also goes to standard error as "<title>: <text>".
#pragma once

#include <QApplication>
#include <QHash>
#include <QPointer>
#include <QTranslator>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "forms/backend.h"

class QAction;
class QTimer;
class QWidget;

namespace forms {
class Control;
class MenuItem;
}  // namespace forms

namespace forms::qt {

class ControlPeer;
class FormWindow;
class InputFilter;

class QtBackend : public Backend {
 public:
  // Makes the QApplication from the program's arguments; when one exists already (tests), uses it.
  QtBackend(int& argc, char** argv);
  ~QtBackend() override;
  QtBackend(const QtBackend&) = delete;
  QtBackend& operator=(const QtBackend&) = delete;

  // The application object input goes to (null when none is bound).
  Application* App() const { return app_; }
  // The widget that draws a control or a form; null when it is not attached.
  QWidget* WidgetOf(const Control& control) const;
  // The window of a form; null when it is not attached.
  FormWindow* WindowOf(const Form& form) const;
  // The menu action of a menu item; null when it has none.
  QAction* ActionOf(const MenuItem& item) const;
  // The peer of the control whose widget is widget or holds it, stopping at its window; null for none.
  ControlPeer* PeerAt(QWidget* widget) const;
  // The peer of a control; null when it is not attached.
  ControlPeer* PeerOf(const Control& control) const;
  // The height of a form's menu bar.
  static int MenuBarHeight();
  // True when ZORVANE_UNATTENDED is set to something: no dialog or error box waits for a person.
  static bool Unattended();
  // The program's icon (an XPM picture), shown by every window that sets none of its own and by the
  // task bar.
  static void SetProgramIcon(const char* const* xpm);

  // Backend.
  void Bind(Application* app) override { app_ = app; }
  std::string ProgramName() const override;
  void AttachForm(Form& form) override;
  void DetachForm(Form& form) override;
  FrameExtents FrameExtentsFor(const Form& form) const override;
  Size MinimumWindowSize() const override;
  Rect DesktopRect() const override;
  Rect MaximizedBounds(const Form& form) const override;
  void SetScreenCursor(Cursor cursor) override;
  void RunLoop() override;
  void Quit() override;
  void ProcessMessages() override;
  void SoundsClosed() override;
  void StartTimer(Timer& timer, int interval_ms) override;
  void StopTimer(Timer& timer) override;
  void ShowErrorBox(std::string_view title, std::string_view text) override;
  bool ExecuteColorDialog(Color& color) override;
  bool ExecuteFontDialog(const FontDialogRequest& request, Font& font) override;
  std::string ClipboardText() const override;
  void SetClipboardText(std::string_view text) override;
  std::unique_ptr<Sound> OpenSound(std::string_view file_name) override;

 private:
  friend class ControlPeer;
  struct Attachment;

  void Register(ControlPeer& peer);
  void Unregister(ControlPeer& peer);
  // The window dialogs belong to: the active form's, if any.
  QWidget* DialogParent() const;

  std::unique_ptr<QApplication> owned_app_;
  Application* app_ = nullptr;
  std::unique_ptr<InputFilter> filter_;
  // The toolkit's own texts (the standard colour dialog's, for one) in Russian, as the programs speak.
  std::unique_ptr<QTranslator> translator_;
  std::map<const Form*, std::unique_ptr<Attachment>> forms_;
  std::map<const Control*, ControlPeer*> peers_;
  QHash<QWidget*, ControlPeer*> peers_by_widget_;
  std::map<const Timer*, QPointer<QTimer>> timers_;
  bool quit_ = false;
  bool override_cursor_ = false;
};

}  // namespace forms::qt
