// Sounds played through Qt Multimedia. A wave file is read whole and its samples are handed to a
// QAudioSink on the default audio output; Play returns at once, lets a sound that is still playing go
// on, and starts one that has ended again from its beginning. A file the sound check accepts but whose
// samples are in a form this player does not decode (compressed wave audio), or a machine without an
// audio output, plays nothing: the sound is simply not heard.
#pragma once

#include <QAudioFormat>
#include <QBuffer>
#include <QByteArray>
#include <QPointer>
#include <memory>
#include <optional>

#include "forms/backend.h"

class QAudioSink;

namespace forms::qt {

// The samples of a wave file and their format.
struct WaveData {
  QAudioFormat format;
  QByteArray samples;
};

// The samples of a RIFF/WAVE file's bytes: integer PCM of 8, 16, 24 or 32 bits (24 bits given as 32)
// or 32-bit floating point, also in the extensible header; none for anything else.
std::optional<WaveData> DecodeWave(const QByteArray& bytes);

class WaveSound : public Sound {
 public:
  explicit WaveSound(std::optional<WaveData> data);
  ~WaveSound() override;

  void Play() override;
  // True while the sound is playing.
  bool Playing() const;

 private:
  std::optional<WaveData> data_;
  QBuffer buffer_;
  QPointer<QAudioSink> sink_;
};

}  // namespace forms::qt
