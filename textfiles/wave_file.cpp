// Wave files as the sound service accepts them.
#include "textfiles/wave_file.h"

#include <fstream>
#include <string>

#include "textfiles/exception.h"
#include "textfiles/file_names.h"
#include "textfiles/text.h"

namespace forms {
namespace {

[[noreturn]] void Fail(std::string_view name, std::string_view message) {
  throw Exception(std::string(name) + ": " + std::string(message));
}

bool HasWaveExtension(std::string_view name) {
  // Only the part from the last dot counts, in any letter case: "a.WAV" passes and "a.wav.txt"
  // does not.
  const auto dot = name.rfind('.');
  return dot != std::string_view::npos && AnsiSameText(name.substr(dot), ".wav");
}

}  // namespace

std::filesystem::path CheckWaveFile(std::string_view name) {
  const auto path = FindExisting(name);
  // Existence is tested before the extension, so a missing "a.txt" is reported as not found rather
  // than not playable. A directory counts as not found.
  if (!path || std::filesystem::is_directory(*path)) Fail(name, kSoundFileNotFound);
  if (!HasWaveExtension(name)) Fail(name, kSoundFileNotPlayable);
  std::ifstream in(*path, std::ios::binary);
  if (!in) Fail(name, kSoundFileNotFound);
  char header[12] = {};
  in.read(header, sizeof header);
  // A file shorter than 12 bytes fails on the count. Bytes 4 to 7, the RIFF size field, are not
  // compared.
  if (in.gcount() != sizeof header || std::string_view(header, 4) != "RIFF" ||
      std::string_view(header + 8, 4) != "WAVE") {
    Fail(name, kSoundFileNotPlayable);
  }
  return *path;
}

}  // namespace forms
