// Feeds arbitrary bytes to the readers of wave files: the sound check both backends make before a media
// player opens its file, and the decoder that hands the samples to the audio output, whose result must be
// whole frames of a format it names.
#include <QByteArray>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "forms/qt/wave_sound.h"
#include "fuzz/fuzz_support.h"
#include "textfiles/exception.h"
#include "textfiles/wave_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::EnterAssetCopy();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  fuzz::WriteFile("Sound/Fuzz.wav", bytes);
  try {
    forms::CheckWaveFile("Sound\\Fuzz.wav");
  } catch (const forms::Exception&) {
  }
  const auto wave = forms::qt::DecodeWave(QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
  if (wave) {
    const int frame = wave->format.bytesPerFrame();
    if (frame <= 0 || wave->samples.size() % frame != 0) std::abort();
  }
  return 0;
}
