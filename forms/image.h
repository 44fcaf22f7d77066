// The picture control. Its picture is loaded from a bitmap file; the control keeps the file's bytes for
// the backend to draw, stretched to the control's size when Stretch is on.
#pragma once

#include <string>
#include <string_view>

#include "forms/control.h"
#include "textfiles/exception.h"

namespace forms {

// "Bitmap image is not valid": the file is not a readable bitmap.
class EInvalidGraphic : public Exception {
 public:
  EInvalidGraphic();
};

class Image;

class Picture {
 public:
  explicit Picture(Image& image) : image_(image) {}
  // Loads a bitmap (".bmp") file by the program's name for it; throws EFOpenError when it cannot be read
  // and EInvalidGraphic when it is not a bitmap. On failure the picture keeps what it held.
  void LoadFromFile(std::string_view name);
  // Removes the picture.
  void Clear();
  // True when no picture is loaded.
  bool Empty() const { return bytes_.empty(); }
  // The bitmap file's bytes and the name it was loaded by.
  const std::string& Bytes() const { return bytes_; }
  const std::string& FileName() const { return file_name_; }
  // Size of the bitmap in pixels (0 when empty).
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  Image& image_;
  std::string bytes_;
  std::string file_name_;
  int width_ = 0;
  int height_ = 0;
};

class Image : public Control {
 public:
  explicit Image(Control* parent) : Control(parent), picture_(*this) {}

  ControlKind Kind() const override { return ControlKind::kImage; }

  forms::Picture& Picture() { return picture_; }
  const forms::Picture& Picture() const { return picture_; }
  // Whether the picture is stretched to the control's size.
  bool Stretch() const { return stretch_; }
  void SetStretch(bool stretch);

 private:
  friend class forms::Picture;
  forms::Picture picture_;
  bool stretch_ = false;
};

}  // namespace forms
