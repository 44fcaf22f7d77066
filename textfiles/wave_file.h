// The check a sound service makes before it opens a sound file for a media player: the device is chosen
// by the file's extension (".wav": wave audio) and the file must be a readable RIFF/WAVE file. Both
// backends use it, so a file that one refuses the other refuses too.
#pragma once

#include <filesystem>
#include <string_view>

namespace forms {

// The sound system's message for a file it cannot find.
inline constexpr std::string_view kSoundFileNotFound =
    "Cannot find the specified file. Make sure the path and filename are correct.";
// The sound system's message for a file it cannot play.
inline constexpr std::string_view kSoundFileNotPlayable =
    "The specified file cannot be played on the specified MCI device. The file may be corrupt, not in the "
    "correct format, or no file handler available for this format.";

// The file the program's name denotes, when it is a playable wave file; otherwise throws forms::Exception
// with the sound system's message, preceded by the file's name and ": ".
std::filesystem::path CheckWaveFile(std::string_view name);

}  // namespace forms
