// The colour and font dialogs. Each object keeps its current value for the whole run: Execute opens the
// modal dialog with it and, on OK, takes the choice; on Cancel it keeps what it had, so the value is the
// start of the next run either way. The dialogs run through the backend, whose modal loop lets timers go
// on firing.
#pragma once

#include "forms/component.h"
#include "forms/graphics.h"

namespace forms {

// Font dialog options (a set).
using FontDialogOptions = unsigned;
// The effects part: colour, underline and strike-out can be chosen. Without it they stay as they were.
inline constexpr FontDialogOptions fdEffects = 1;
// Sizes are limited to MinFontSize..MaxFontSize.
inline constexpr FontDialogOptions fdLimitSize = 2;
// Only fonts that exist can be chosen.
inline constexpr FontDialogOptions fdForceFontExist = 4;

// What a font dialog is opened with.
struct FontDialogRequest {
  Font font;
  int min_size = 0;
  int max_size = 0;
  FontDialogOptions options = fdEffects;
};

class ColorDialog : public Component {
 public:
  explicit ColorDialog(Form* owner) : Component(owner) {}

  // The current colour (design value black).
  forms::Color Color() const { return color_; }
  void SetColor(forms::Color color) { color_ = color; }
  // Runs the dialog; true on OK, the colour then being the choice.
  bool Execute();

 private:
  forms::Color color_ = clBlack;
};

class FontDialog : public Component {
 public:
  explicit FontDialog(Form* owner) : Component(owner) {}

  // The current font (design value "MS Sans Serif", 8 points, plain).
  const forms::Font& Font() const { return font_; }
  void SetFont(const forms::Font& font) { font_ = font; }
  forms::Font& MutableFont() { return font_; }
  // Size limits, in force with fdLimitSize.
  int MinFontSize() const { return min_size_; }
  int MaxFontSize() const { return max_size_; }
  void SetMinFontSize(int size) { min_size_ = size; }
  void SetMaxFontSize(int size) { max_size_ = size; }
  // Options (default fdEffects).
  FontDialogOptions Options() const { return options_; }
  void SetOptions(FontDialogOptions options) { options_ = options; }
  // Runs the dialog; true on OK, the font then being the choice under the options' rules.
  bool Execute();

  // The font that OK gives from the chosen one: without fdEffects the colour, underline and strike-out
  // stay those of the current font; with fdLimitSize the size is held within the limits.
  static forms::Font Confirmed(const FontDialogRequest& request, const forms::Font& chosen);

 private:
  forms::Font font_;
  int min_size_ = 0;
  int max_size_ = 0;
  FontDialogOptions options_ = fdEffects;
};

}  // namespace forms
