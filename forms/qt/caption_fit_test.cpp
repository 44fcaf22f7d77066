/*
 * Checks how captions are narrowed, first on the measuring and fitting functions alone, then on a
 * radio button in a running form. Expected rooms are built from the style's own metrics and
 * caption widths from the font in use, so the tests do not depend on one style's pixel sizes.
 */
#include "forms/qt/caption_fit.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QRadioButton>
#include <QStyle>

#include "forms/check_box.h"
#include "forms/qt/conversions.h"
#include "forms/qt/qt_test_fixture.h"
#include "textfiles/text.h"

using namespace forms::literals;

namespace forms::qt {
namespace {

class CaptionFitTest : public testing::QtTest {};

TEST_F(CaptionFitTest, ACaptionTooWideForItsRoomIsCondensedInTheSameFaceAndSize) {
  const QFont font = ToQFont("MS Sans Serif", 8, {});
  const QString caption = QString::fromUtf8("По таймеру  каждые:");
  const int natural = CaptionWidth(font, caption);
  // Room equal to the width counts as fitting, so the font comes back untouched.
  EXPECT_EQ(FittedFont(font, caption, natural), font) << "a caption that fits stays as it is";
  const QFont fitted = FittedFont(font, caption, natural - 6);
  EXPECT_LE(CaptionWidth(fitted, caption), natural - 6);
  EXPECT_EQ(fitted.family(), font.family());
  EXPECT_EQ(fitted.pixelSize(), font.pixelSize()) << "condensing is enough for a few pixels";
  EXPECT_LT(fitted.stretch(), 100);
  // Far too little room: a smaller size as well, never an empty or negative one.
  const QFont small = FittedFont(font, caption, natural / 2);
  EXPECT_LT(small.pixelSize(), font.pixelSize());
  EXPECT_GT(small.pixelSize(), 0);
}

TEST_F(CaptionFitTest, TheRoomOfACheckBoxIsWhatItsIndicatorLeaves) {
  QCheckBox check(QStringLiteral("x"));
  check.resize(134, 17);
  const int indicator = check.style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, &check);
  const int spacing = check.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &check);
  EXPECT_EQ(CaptionRoom(check), 134 - indicator - spacing);
  QRadioButton radio(QStringLiteral("x"));
  radio.resize(121, 17);
  const int circle = radio.style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, &radio);
  const int gap = radio.style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, &radio);
  EXPECT_EQ(CaptionRoom(radio), 121 - circle - gap);
}

class RadioForm : public Form {
 public:
  explicit RadioForm(Application& app) : Form(app) {
    SetClientSize(300, 100);
    RB2.SetBounds(8, 40, 121, 17);
    RB2.SetCaption("По таймеру  каждые:"_cp1251);
  }
  RadioButton RB2{this};
};

TEST_F(CaptionFitTest, ARadioButtonDrawsItsCaptionNarrowedOnlyWhileItsBoxIsTooSmall) {
  auto& form = app.CreateForm<RadioForm>();
  app.Run();
  Pump();
  auto* radio = qobject_cast<QRadioButton*>(backend.WidgetOf(form.RB2));
  ASSERT_NE(radio, nullptr);
  const QFont design = ToQFont(form.RB2.Font());
  // Access marks are removed first, so the width measured is that of the text as painted.
  const QString caption = DrawnCaption(radio->text());
  const int circle = radio->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, radio);
  const int gap = radio->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, radio);
  // The box leaves five pixels less than the caption needs in its design font. No Pump follows, so
  // the font must be refitted within SetBounds itself.
  form.RB2.SetBounds(8, 40, circle + gap + CaptionWidth(design, caption) - 5, 17);
  EXPECT_LE(CaptionWidth(radio->font(), caption), CaptionRoom(*radio));
  EXPECT_NE(radio->font(), design);
  EXPECT_EQ(form.RB2.Font().size, 8) << "the model keeps its font";
  // Widening must bring back the design font exactly, so each fit has to start from the model's
  // font; starting from the narrowed one, FittedFont would return it unchanged because it fits.
  form.RB2.SetBounds(8, 40, 280, 17);
  EXPECT_EQ(radio->font(), design);
}

}  // namespace
}  // namespace forms::qt
