// Media players.
#include "forms/media_player.h"

#include "forms/application.h"
#include "forms/backend.h"

namespace forms {

MediaPlayer::MediaPlayer(Form* owner) : Component(owner) {}

// Defined here because the header only declares Sound, which unique_ptr must see complete to
// delete.
MediaPlayer::~MediaPlayer() = default;

void MediaPlayer::Open() {
  // Opened before sound_ is touched, so a throw leaves the previous sound held.
  auto sound = App().GetBackend().OpenSound(file_name_);
  sound_ = std::move(sound);
}

void MediaPlayer::Play() {
  if (sound_ != nullptr) sound_->Play();
}

void MediaPlayer::Close() { sound_.reset(); }

void MediaPlayer::Loaded() {
  if (auto_open_ && !file_name_.empty()) Open();
}

}  // namespace forms
