// Pictures loaded from bitmap files.
#include "forms/image.h"

#include <cstdint>

#include "textfiles/file_names.h"

namespace forms {
namespace {

// Reads four bytes, lowest first, starting from the highest: B3 00 00 00 gives 179. The unsigned
// cast stops bytes above 7F from spreading their sign. The caller must ensure that at + 4 bytes
// exist.
std::int32_t ReadInt32(const std::string& bytes, std::size_t at) {
  std::uint32_t value = 0;
  for (int i = 3; i >= 0; --i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
  return static_cast<std::int32_t>(value);
}

}  // namespace

EInvalidGraphic::EInvalidGraphic() : Exception("Bitmap image is not valid") {}

void Picture::LoadFromFile(std::string_view name) {
  // Read into a local and stored only after the checks, so a throw leaves the old picture whole.
  std::string bytes = ReadWholeFile(name);
  // A bitmap file: "BM", then the info header with width and height after 18 and 22 bytes.
  if (bytes.size() < 26 || bytes[0] != 'B' || bytes[1] != 'M') throw EInvalidGraphic();
  const std::int32_t width = ReadInt32(bytes, 18);
  const std::int32_t height = ReadInt32(bytes, 22);
  // A negative height is allowed: it marks a bitmap whose rows are stored top down.
  if (width <= 0 || height == 0) throw EInvalidGraphic();
  bytes_ = std::move(bytes);
  file_name_ = std::string(name);
  width_ = width;
  height_ = height < 0 ? -height : height;
  // Sent last, when all fields agree.
  image_.Notify(Property::kPicture);
}

void Picture::Clear() {
  bytes_.clear();
  file_name_.clear();
  width_ = height_ = 0;
  image_.Notify(Property::kPicture);
}

void Image::SetStretch(bool stretch) { Update(stretch_, stretch, Property::kPicture); }

}  // namespace forms
