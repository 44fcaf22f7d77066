/*
 * Checks that text, colours, fonts, captions and pointers come out right when they cross between
 * the model and Qt. The conversion functions are called directly with fixed values, without a form
 * or a widget. Where a result depends on the machine, the expectation is read from the same
 * palette or font database that the code asks.
 */
#include "forms/qt/conversions.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <climits>

#include "forms/qt/qt_test_fixture.h"
#include "textfiles/text.h"

using namespace forms::literals;

namespace forms::qt {
namespace {

TEST(ConversionsTest, TextGoesBothWaysThroughWindows1251) {
  const std::string text = "Привет, Ёж! Ў"_cp1251;
  EXPECT_EQ(ToQString(text), QString::fromUtf8("Привет, Ёж! Ў"));
  EXPECT_EQ(FromQString(ToQString(text)), text);
  // A character the code page lacks enters the program as "?".
  EXPECT_EQ(FromQString(QString::fromUtf8("a\u4e2db")), "a?b");
}

TEST(ConversionsTest, ColoursAreRedInTheLowByte) {
  EXPECT_EQ(ToQColor(clRed), QColor(255, 0, 0));
  EXPECT_EQ(ToQColor(clNavy), QColor(0, 0, 128));
  EXPECT_EQ(ToQColor(Rgb(1, 2, 3)), QColor(1, 2, 3));
  EXPECT_EQ(FromQColor(QColor(10, 20, 30)), Rgb(10, 20, 30));
  EXPECT_EQ(ToQColor(clWindow), QApplication::palette().color(QPalette::Base));
}

TEST(ConversionsTest, TheDesignedFaceIsDrawnInAnInstalledSansAtItsPixelHeight) {
  const bool liberation = QFontDatabase::families().contains("Liberation Sans");
  EXPECT_EQ(InstalledSans(), liberation ? "Liberation Sans" : "DejaVu Sans");
  // This holds only where none of the three faces is installed, since an installed face is
  // returned unchanged.
  for (const char* sans : {"MS Sans Serif", "Arial", "Tahoma"})
    EXPECT_EQ(SubstituteFace(sans), InstalledSans()) << sans;
  EXPECT_EQ(SubstituteFace("Courier New"), "DejaVu Sans Mono");
  const QFont font = ToQFont("MS Sans Serif", 8, FontStyles{fsBold, fsItalic});
  EXPECT_EQ(font.pixelSize(), 11);
  EXPECT_TRUE(font.bold());
  EXPECT_TRUE(font.italic());
  EXPECT_FALSE(font.underline());
}

TEST(ConversionsTest, AnyPointSizeIsDrawnWithinThePixelHeightsTheToolkitDraws) {
  struct Case {
    int points;
    int pixels;
  };
  // Sizes of zero and below end at 1 pixel. At the top, 24575 points come to 32766.67 and round to
  // 32767, while 24576 would be 32768 and is held at 32767. 22369621 is the largest size whose
  // product with 96 still fits an int; the next one would overflow in plain int arithmetic.
  for (const Case& c : {Case{8, 11}, Case{1, 1}, Case{0, 1}, Case{-8, 1}, Case{INT_MIN, 1}, Case{24575, 32767},
                        Case{24576, 32767}, Case{22369621, 32767}, Case{22369622, 32767}, Case{INT_MAX, 32767}}) {
    SCOPED_TRACE(c.points);
    EXPECT_EQ(ToQFont("Arial", c.points, {}).pixelSize(), c.pixels);
    // QFontInfo tells which size the font is really drawn in, not just the one that was asked for.
    EXPECT_EQ(QFontInfo(ToQFont("Arial", c.points, {})).pixelSize(), c.pixels);
  }
}

TEST(ConversionsTest, CaptionsUnderlineTheirAccessLetter) {
  struct Case {
    std::string caption;
    QString html;
  } cases[] = {
      {"&Система"_cp1251, QString::fromUtf8("<u>С</u>истема")},
      {"В&ыход"_cp1251, QString::fromUtf8("В<u>ы</u>ход")},
      {"&&", "&amp;"},
      {"a<b", "a&lt;b"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CaptionToHtml(c.caption), "<span style=\"white-space:pre-wrap\">" + c.html + "</span>");
  }
}

TEST(ConversionsTest, PointersHaveTheirShapes) {
  EXPECT_EQ(ToCursorShape(crHourGlass), Qt::WaitCursor);
  EXPECT_EQ(ToCursorShape(crHandPoint), Qt::PointingHandCursor);
  EXPECT_EQ(ToCursorShape(crNo), Qt::ForbiddenCursor);
  EXPECT_EQ(ToCursorShape(crHelp), Qt::WhatsThisCursor);
}

}  // namespace
}  // namespace forms::qt
