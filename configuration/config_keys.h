// What Zorvset's controls write into Config.ini: the key each check box and button stands for, and the
// value texts (switches, colours, face, style and size). Each function takes the values the controls
// hold at the moment of the event and gives at most one key and value, so the whole choice can be run
// without a window.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "forms/graphics.h"

namespace configuration {

// The keys of the two effect switches and the three background colours.
inline constexpr char kVisualEffectKey[] = "Visual effect";
inline constexpr char kSoundEffectKey[] = "Sound effect";
inline constexpr char kMainBackgroundKey[] = "Colour main background";
inline constexpr char kOutputBackgroundKey[] = "Colour background fields output Strings";
inline constexpr char kInputBackgroundKey[] = "Colour background fields input Strings";

// One write by key.
struct KeyValue {
  std::string key;
  std::string value;
  friend bool operator==(const KeyValue&, const KeyValue&) = default;
};

// True when a switch row reads as on: it upper-cases to what "Yes" upper-cases to.
bool SwitchIsOn(std::string_view value);
// "Yes" for a checked box, "No" for an unchecked one.
std::string SwitchText(bool checked);
// A colour as the file holds it: its decimal digits.
std::string ColourText(forms::Color colour);

// The key of the button colour that the selection names ("To speak", "Cansel", "En/Rus", exactly); none
// for any other text.
std::optional<std::string> ButtonColourKey(std::string_view selection);
// The key of the line colour that the selection names ("User", "Cpu", "My String", exactly); none else.
std::optional<std::string> LineColourKey(std::string_view selection);
// The style text of a style set, for the five sets the file knows; none for any other set.
std::optional<std::string> StyleText(forms::FontStyles style);
// What the font button writes for its two selections (target "User", "Cpu" or "My String"; property
// "Font", "Style" or "Size") and the current font; none when a selection or the style set is unknown.
std::optional<KeyValue> FontWrite(std::string_view target, std::string_view property,
                                  const forms::Font& font);

}  // namespace configuration
