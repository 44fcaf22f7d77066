// Colours, fonts and rectangles of the form library. A colour is the platform's 32-bit colour value: an
// RGB colour with red in the low byte, then green, then blue (0 to 16777215), or a system colour
// (0x80000000 plus the system colour's index) that the backend resolves to the window system's colour.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace forms {

using Color = std::int32_t;

inline constexpr Color clBlack = 0x000000;
inline constexpr Color clMaroon = 0x000080;
inline constexpr Color clGreen = 0x008000;
inline constexpr Color clOlive = 0x008080;
inline constexpr Color clNavy = 0x800000;
inline constexpr Color clPurple = 0x800080;
inline constexpr Color clTeal = 0x808000;
inline constexpr Color clGray = 0x808080;
inline constexpr Color clSilver = 0xC0C0C0;
inline constexpr Color clRed = 0x0000FF;
inline constexpr Color clLime = 0x00FF00;
inline constexpr Color clYellow = 0x00FFFF;
inline constexpr Color clBlue = 0xFF0000;
inline constexpr Color clFuchsia = 0xFF00FF;
inline constexpr Color clAqua = 0xFFFF00;
inline constexpr Color clWhite = 0xFFFFFF;

// System colours: resolved by the window system.
inline constexpr Color kSystemColorBase = static_cast<Color>(0x80000000u);
inline constexpr Color clWindow = kSystemColorBase | 5;
inline constexpr Color clWindowText = kSystemColorBase | 8;
inline constexpr Color clHighlight = kSystemColorBase | 13;
inline constexpr Color clHighlightText = kSystemColorBase | 14;
inline constexpr Color clBtnFace = kSystemColorBase | 15;
inline constexpr Color clBtnText = kSystemColorBase | 18;
inline constexpr Color clInfoBk = kSystemColorBase | 24;

// True for a system colour.
constexpr bool IsSystemColor(Color color) { return (color & kSystemColorBase) != 0; }

// The RGB value of a colour; system colours get the classic window system's values (the Qt backend may
// take its palette's instead).
Color ColorToRgb(Color color);

// Red, green and blue parts of an RGB colour value.
constexpr int RedOf(Color rgb) { return rgb & 0xFF; }
constexpr int GreenOf(Color rgb) { return (rgb >> 8) & 0xFF; }
constexpr int BlueOf(Color rgb) { return (rgb >> 16) & 0xFF; }
// The colour value of red, green and blue parts.
constexpr Color Rgb(int red, int green, int blue) { return red | (green << 8) | (blue << 16); }

// The font styles and a set of them.
enum FontStyle { fsBold = 0, fsItalic = 1, fsUnderline = 2, fsStrikeOut = 3 };

class FontStyles {
 public:
  constexpr FontStyles() = default;
  constexpr FontStyles(std::initializer_list<FontStyle> styles) {
    for (FontStyle s : styles) bits_ |= Bit(s);
  }
  // True when the set holds the style.
  constexpr bool Contains(FontStyle style) const { return (bits_ & Bit(style)) != 0; }
  // Adds or removes one style.
  constexpr void Include(FontStyle style) { bits_ |= Bit(style); }
  constexpr void Exclude(FontStyle style) { bits_ &= ~Bit(style); }
  constexpr void Set(FontStyle style, bool on) { on ? Include(style) : Exclude(style); }
  // True when no style is in the set.
  constexpr bool Empty() const { return bits_ == 0; }
  constexpr unsigned Bits() const { return bits_; }
  friend constexpr bool operator==(FontStyles a, FontStyles b) = default;

 private:
  static constexpr unsigned Bit(FontStyle s) { return 1u << static_cast<unsigned>(s); }
  unsigned bits_ = 0;
};

// Character sets of fonts (the window system's numbers).
inline constexpr int ANSI_CHARSET = 0;
inline constexpr int DEFAULT_CHARSET = 1;
inline constexpr int RUSSIAN_CHARSET = 204;

// The largest character height in pixels that the toolkit draws.
inline constexpr int kMaxPixelHeight = 32767;

// A size in points as a character height in pixels at 96 pixels per inch (8 points: 11 pixels), held
// within 1 to kMaxPixelHeight: any int is a valid size, and none overflows on the way.
int PointsToPixels(int points);

// A font: face, size in points, styles, colour and character set.
struct Font {
  std::string name = "MS Sans Serif";
  int size = 8;
  FontStyles style;
  Color color = clWindowText;
  int charset = DEFAULT_CHARSET;

  // The character height in pixels at 96 pixels per inch (8 points: 11 pixels), as drawn.
  int PixelHeight() const { return PointsToPixels(size); }
  friend bool operator==(const Font&, const Font&) = default;
};

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

// A rectangle by its left, top, width and height.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int Right() const { return left + width; }
  int Bottom() const { return top + height; }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// How much a window's frame adds around its client area (frame, caption and menu bar).
struct FrameExtents {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const FrameExtents&, const FrameExtents&) = default;
};

}  // namespace forms
