// The media player: one sound file, opened through the backend's sound service and held open until the
// player is destroyed. With AutoOpen it opens as its form is built (before the form's OnCreate), in the
// order the players were created; a file that cannot be opened throws forms::Exception with the sound
// system's message, which stops the form's creation. Play starts the sound and returns at once; a sound
// still playing goes on without a restart, one that has ended starts again from the beginning; a player
// that is not open plays nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "forms/component.h"

namespace forms {

class Sound;

class MediaPlayer : public Component {
 public:
  explicit MediaPlayer(Form* owner);
  ~MediaPlayer() override;

  // The file, by the program's name for it ("Sound\Close.wav").
  const std::string& FileName() const { return file_name_; }
  void SetFileName(std::string_view name) { file_name_ = std::string(name); }
  // Whether the player opens its file as the form is built.
  bool AutoOpen() const { return auto_open_; }
  void SetAutoOpen(bool auto_open) { auto_open_ = auto_open; }
  // Opens the file; throws forms::Exception when the sound system cannot open it.
  void Open();
  // True while a file is open.
  bool IsOpen() const { return sound_ != nullptr; }
  // Starts the sound (see above); the result is not reported.
  void Play();
  // Closes the file.
  void Close();

  void Loaded() override;

 private:
  std::string file_name_;
  bool auto_open_ = false;
  std::unique_ptr<Sound> sound_;
};

}  // namespace forms
