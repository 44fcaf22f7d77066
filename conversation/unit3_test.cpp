// The about box: its design, its picture and its closing steps.
#include "conversation/unit3.h"

#include <gtest/gtest.h>

#include "conversation/zorvtalk_test_fixture.h"

namespace conversation::testing {
namespace {

class AboutBoxTest : public ZorvtalkTest {};

TEST_F(AboutBoxTest, Design) {
  ASSERT_EQ(StartProgram(), 0);
  TForm3& a = form3();
  EXPECT_EQ(U(a.Caption()), "О программе");
  EXPECT_EQ(a.BorderStyle(), forms::bsDialog);
  EXPECT_FALSE(a.HasCloseBox());
  EXPECT_FALSE(a.Resizable());
  EXPECT_EQ(a.Color(), forms::clSilver);
  EXPECT_EQ(a.Position(), forms::poScreenCenter);
  EXPECT_EQ(a.Cursor(), forms::crArrow);
  EXPECT_EQ(a.ClientWidth(), 377);
  EXPECT_EQ(a.Height(), 179);
  EXPECT_FALSE(a.Visible());
  EXPECT_EQ(a.TabControl1.BoundsRect(), (forms::Rect{0, 0, 377, 153}));
  EXPECT_EQ(a.TabControl2.BoundsRect(), (forms::Rect{0, 153, 376, 148}));

  EXPECT_EQ(U(a.Label2.Caption()), "АВТОР ПРОДУКТА:");
  EXPECT_EQ(a.Label2.Font().name, "Courier New");
  EXPECT_EQ(a.Label2.Font().style, (forms::FontStyles{forms::fsBold, forms::fsItalic}));
  EXPECT_EQ(a.Inform.Width(), 179);
  EXPECT_EQ(a.Inform.Height(), 108);
  EXPECT_TRUE(a.Inform.Stretch());
  EXPECT_EQ(U(a.Inform.Hint()), "Здесь мне 5 лет.");
  EXPECT_TRUE(a.Inform.ShowHint());
  EXPECT_EQ(U(a.Label3.Caption()).rfind("Email: ", 0), 0u);
  for (const forms::Button* b : {&a.Button1, &a.Button2}) {
    EXPECT_EQ(b->Width(), 185);
    EXPECT_EQ(b->Height(), 25);
    EXPECT_EQ(b->Cursor(), forms::crHandPoint);
  }
  EXPECT_EQ(U(a.Button1.Caption()), "История");
  EXPECT_EQ(U(a.Button2.Caption()), "Закрыть");
  EXPECT_GT(a.Button2.Top(), a.Button1.Top());
  EXPECT_TRUE(a.Memo1.ReadOnly());
  EXPECT_EQ(a.Memo1.ScrollBars(), forms::ssBoth);
  EXPECT_EQ(a.Memo1.Font().name, "Courier New");
  EXPECT_EQ(a.Memo1.Color(), forms::clSilver);
  EXPECT_EQ(a.Memo1.Cursor(), forms::crNo);
  EXPECT_EQ(a.Memo1.Lines().Count(), 0);
}

TEST_F(AboutBoxTest, LoadsItsPictureAsItIsBuilt) {
  ASSERT_EQ(StartProgram(), 0);
  const forms::Picture& picture = form3().Inform.Picture();
  ASSERT_FALSE(picture.Empty());
  EXPECT_EQ(picture.FileName(), "Images\\Foto.bmp");
  EXPECT_EQ(picture.Bytes(), FileBytes("Images\\Foto.bmp"));
}

TEST_F(AboutBoxTest, APictureThatIsNoBitmapIsReported) {
  WriteBytes("Images\\Foto.bmp", "GIF89a");
  ASSERT_EQ(StartProgram(), 0);
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{"Bitmap image is not valid."});
  EXPECT_TRUE(form3().Inform.Picture().Empty());
  EXPECT_EQ(app->Forms().size(), 4u);
}

TEST_F(AboutBoxTest, CloseAndTheWindowSystemsCloseRestoreTheMainWindow) {
  ASSERT_EQ(StartAndSettle(), 0);
  for (bool by_button : {true, false}) {
    form1().OpenAuxiliaryWindow(form3());
    if (by_button) {
      EXPECT_TRUE(app->ClickControl(form3().Button2));
    } else {
      EXPECT_TRUE(CloseByWindowSystem(form3()));
    }
    EXPECT_FALSE(form3().Visible());
    EXPECT_TRUE(form1().Enabled());
    EXPECT_TRUE(form1().T1.Enabled());
  }
}

}  // namespace
}  // namespace conversation::testing
