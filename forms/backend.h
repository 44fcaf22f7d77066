// What the form library needs of a window system. The Qt backend (forms/qt) draws the model with widgets
// and feeds the user's input back through the application object; HeadlessBackend runs everything
// without a display for tests.
//
// Attaching: Application::CreateForm calls AttachForm once the form is built (before its OnCreate). The
// backend creates a native window and a widget per control and menu item, reads their present state, and
// sets itself as each object's Peer (Control::SetPeer, MenuItem::SetPeer); from then on every change
// arrives as Peer::Changed(property) and the line callbacks. DetachForm comes before the form is
// destroyed; a peer also hears Destroyed() from any object destroyed while attached.
//
// Input: the backend never acts on its own. It hands every key press to Application::DispatchKeyDown
// (then DispatchChar for the typed character), clicks to Application::ClickControl or
// Application::SelectMenuItem, window activation to Application::ActivateForm, a close request of the
// window system to Application::RequestClose, frame moves by the user to Form::ApplyWindowSystemBounds,
// and caret moves to Edit::SetSelection. Shortcuts, the default button and the message hook are the
// model's: the backend must not register shortcuts of its own.
//
// Clipboard: the edits' copy, cut and paste go through ClipboardText and SetClipboardText; the headless
// backend keeps an in-memory clipboard of its own.
//
// Timers and modal loops: StartTimer/StopTimer drive one native timer per model timer; when it is due
// the backend calls Application::DispatchTimer(timer), which runs the handler under the error handler
// and never inside its own handler. Error boxes and the colour and font dialogs are modal: each runs a
// nested loop in which timers keep firing, and returns when the user closes it.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "forms/cursor.h"
#include "forms/dialogs.h"
#include "forms/graphics.h"

namespace forms {

class Application;
class Form;
class Timer;

// An open sound file, as a media player holds it.
class Sound {
 public:
  virtual ~Sound() = default;
  // Starts the sound and returns at once. A sound still playing goes on (no restart, no second voice);
  // one that has ended starts again from its beginning. A sound that cannot be played is not heard.
  virtual void Play() = 0;
};

class Backend {
 public:
  virtual ~Backend() = default;

  // The application object that input and timer ticks go to (null when it is destroyed).
  virtual void Bind(Application* app) = 0;
  // The program file's name without folder and extension ("Zorvtalk"): the default application title.
  virtual std::string ProgramName() const = 0;

  // Creates the native window and widgets of a built form and attaches peers to the form, its controls
  // and its menu items.
  virtual void AttachForm(Form& form) = 0;
  // Drops every peer of the form before it is destroyed.
  virtual void DetachForm(Form& form) = 0;
  // What the form's frame, caption and menu bar add around its client area.
  virtual FrameExtents FrameExtentsFor(const Form& form) const = 0;
  // The window system's smallest outer window size.
  virtual Size MinimumWindowSize() const = 0;
  // The desktop's rectangle in screen pixels.
  virtual Rect DesktopRect() const = 0;
  // The outer bounds a maximised form takes.
  virtual Rect MaximizedBounds(const Form& form) const = 0;
  // The screen's mouse pointer (crDefault: each control's own).
  virtual void SetScreenCursor(Cursor cursor) = 0;

  // Runs the message loop until Quit (the headless backend returns at once; tests drive it by hand).
  virtual void RunLoop() = 0;
  // Ends RunLoop.
  virtual void Quit() = 0;
  // Handles what is pending (timers already due included) and returns.
  virtual void ProcessMessages() = 0;
  // The loop has ended and every sound is closed: lets the sound output finish what closing them left to
  // do while the toolkit is still there.
  virtual void SoundsClosed() {}

  // Starts the timer's native timer: a full period from now, replacing any period running.
  virtual void StartTimer(Timer& timer, int interval_ms) = 0;
  // Stops it; no tick of it arrives afterwards.
  virtual void StopTimer(Timer& timer) = 0;

  // Modal error box with an OK button, titled with the application's title.
  virtual void ShowErrorBox(std::string_view title, std::string_view text) = 0;
  // Modal colour dialog opening with color; true on OK with color set to the choice.
  virtual bool ExecuteColorDialog(Color& color) = 0;
  // Modal font dialog opening with request.font; true on OK with font set to the choice (the dialog
  // object applies the options' rules to it afterwards).
  virtual bool ExecuteFontDialog(const FontDialogRequest& request, Font& font) = 0;

  // The clipboard's text in Windows-1251 ("?" for each character the code page lacks, line breaks as
  // CR LF); empty when it holds no text.
  virtual std::string ClipboardText() const = 0;
  // Puts a Windows-1251 text (line breaks as CR LF) on the clipboard, replacing what it held.
  virtual void SetClipboardText(std::string_view text) = 0;

  // Opens a sound file by the program's name for it ("Sound\Close.wav"); throws forms::Exception with
  // the sound system's message when it cannot be opened.
  virtual std::unique_ptr<Sound> OpenSound(std::string_view file_name) = 0;
};

}  // namespace forms
