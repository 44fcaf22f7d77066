/*
 * Exercises Screen() against the headless backend: a cursor set on it must read back and also
 * reach the backend, and geometry changed in the backend must show in the very next call, so a
 * copy cached at start-up would fail here.
 */
#include "forms/screen.h"

#include <gtest/gtest.h>

#include "forms/headless_test_fixture.h"

namespace forms {
namespace {

using ScreenTest = testing::HeadlessTest;

TEST_F(ScreenTest, TheScreensPointerGoesToTheBackend) {
  Screen().SetCursor(crHourGlass);
  EXPECT_EQ(Screen().Cursor(), crHourGlass);
  EXPECT_EQ(backend.ScreenCursor(), crHourGlass);
  Screen().SetCursor(crDefault);
  EXPECT_EQ(backend.ScreenCursor(), crDefault);
}

TEST_F(ScreenTest, GeometryComesFromTheBackend) {
  EXPECT_EQ(Screen().DesktopRect(), (Rect{0, 0, 1280, 1024}));
  EXPECT_EQ(Screen().MinimumWindowSize(), (Size{112, 27}));
  backend.SetDesktopRect(Rect{0, 0, 1024, 768});
  backend.SetMinimumWindowSize(Size{120, 30});
  EXPECT_EQ(Screen().DesktopRect(), (Rect{0, 0, 1024, 768}));
  EXPECT_EQ(Screen().MinimumWindowSize(), (Size{120, 30}));
}

}  // namespace
}  // namespace forms
