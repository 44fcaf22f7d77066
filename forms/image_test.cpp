/*
 * Checks that a picture loads from a bitmap file and survives failed loads. Each test writes small
 * files into the fixture's temporary folder, loads them through an image control on a form and
 * reads back what the picture holds. The bitmaps are bare headers without pixels, which is enough
 * because loading checks just the signature, width and height.
 */
#include "forms/image.h"

#include <gtest/gtest.h>

#include <string>

#include "forms/headless_test_fixture.h"

namespace forms {
namespace {

class PictureForm : public Form {
 public:
  explicit PictureForm(Application& app) : Form(app) {}
  Image Inform{this};
};

class ImageTest : public testing::HeadlessFileTest {
 protected:
  void SetUp() override {
    HeadlessFileTest::SetUp();
    image = &app.CreateForm<PictureForm>().Inform;
  }
  // A bitmap file header with its size fields.
  static std::string Bitmap(int width, int height) {
    std::string bytes(54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    for (int i = 0; i < 4; ++i) {
      // Lowest byte first, as the loader reads it: 300 is stored as 2C 01 00 00.
      bytes[18 + i] = static_cast<char>((width >> (8 * i)) & 0xFF);
      bytes[22 + i] = static_cast<char>((height >> (8 * i)) & 0xFF);
    }
    return bytes;
  }
  Image* image = nullptr;
};

TEST_F(ImageTest, LoadsABitmapAndKeepsItsBytes) {
  const std::string file = Write("Foto.bmp", Bitmap(179, 108));
  image->Picture().LoadFromFile(file);
  EXPECT_FALSE(image->Picture().Empty());
  EXPECT_EQ(image->Picture().Width(), 179);
  EXPECT_EQ(image->Picture().Height(), 108);
  EXPECT_EQ(image->Picture().Bytes(), Bitmap(179, 108));
}

TEST_F(ImageTest, MissingFileAndNonBitmapFailAndKeepThePicture) {
  const std::string good = Write("Foto.bmp", Bitmap(10, 10));
  image->Picture().LoadFromFile(good);
  const std::string missing = (dir / "None.bmp").string();
  try {
    image->Picture().LoadFromFile(missing);
    // Reached only if the load did not throw.
    FAIL();
  } catch (const EFOpenError& e) {
    EXPECT_EQ(e.Message(), "Cannot open file " + missing);
  }
  // Five bytes are fewer than the 26 the header check needs.
  EXPECT_THROW(image->Picture().LoadFromFile(Write("Text.bmp", "hello")), EInvalidGraphic);
  EXPECT_EQ(image->Picture().FileName(), good);
}

}  // namespace
}  // namespace forms
