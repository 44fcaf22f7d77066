/*
 * Checks the two translations from Qt's keys to the model's keys as plain functions, without
 * starting an application or opening a window. Rows of Qt key, typed text and expected code go
 * through VirtualKeyOf, and a few modifier sets go through ShiftStateOf. Rows for two characters
 * of one physical key expect the same code: "," and "<" both give VK_OEM_COMMA.
 */
#include "forms/qt/key_map.h"

#include <gtest/gtest.h>

#include <QString>

namespace forms::qt {
namespace {

TEST(KeyMapTest, QtKeysBecomeVirtualKeys) {
  struct Case {
    int qt_key;
    // The Cyrillic rows pair an upper-case Qt key with text of either case (0x0424 with a small
    // letter, 0x0419 with a capital), so the expected code must not depend on the case typed.
    QString text;
    int vk;
  } cases[] = {
      {Qt::Key_A, "a", 'A'},
      {Qt::Key_Z, "Z", 'Z'},
      {Qt::Key_5, "5", '5'},
      {Qt::Key_F1, "", VK_F1},
      {Qt::Key_F12, "", VK_F12},
      {Qt::Key_Return, "\r", VK_RETURN},
      {Qt::Key_Enter, "\r", VK_RETURN},
      {Qt::Key_Backspace, "\b", VK_BACK},
      {Qt::Key_Tab, "\t", VK_TAB},
      {Qt::Key_Backtab, "", VK_TAB},
      {Qt::Key_Escape, "\x1b", VK_ESCAPE},
      {Qt::Key_Delete, "", VK_DELETE},
      {Qt::Key_Home, "", VK_HOME},
      {Qt::Key_End, "", VK_END},
      {Qt::Key_Left, "", VK_LEFT},
      {Qt::Key_Down, "", VK_DOWN},
      {Qt::Key_Shift, "", VK_SHIFT},
      {Qt::Key_Control, "", VK_CONTROL},
      {Qt::Key_Alt, "", VK_MENU},
      {Qt::Key_Space, " ", VK_SPACE},
      {Qt::Key_Comma, ",", VK_OEM_COMMA},
      {Qt::Key_Less, "<", VK_OEM_COMMA},
      {Qt::Key_Period, ".", VK_OEM_PERIOD},
      {Qt::Key_Minus, "-", VK_OEM_MINUS},
      {Qt::Key_Equal, "=", VK_OEM_PLUS},
      {Qt::Key_Semicolon, ";", VK_OEM_1},
      {Qt::Key_Slash, "/", VK_OEM_2},
      {Qt::Key_Question, "?", VK_OEM_2},
      {Qt::Key_QuoteLeft, "`", VK_OEM_3},
      {Qt::Key_BracketLeft, "[", VK_OEM_4},
      {Qt::Key_Backslash, "\\", VK_OEM_5},
      {Qt::Key_BracketRight, "]", VK_OEM_6},
      {Qt::Key_Apostrophe, "'", VK_OEM_7},
      {Qt::Key_Exclam, "!", '1'},
      // Cyrillic letters are the Latin keys they share on the Russian layout.
      {0x0424, QString::fromUtf8("ф"), 'A'},
      {0x0419, QString::fromUtf8("Й"), 'Q'},
      {0x0416, QString::fromUtf8("ж"), VK_OEM_1},
      {0x0401, QString::fromUtf8("ё"), VK_OEM_3},
      {Qt::Key_unknown, "", 0},
  };
  // A mismatch does not end the loop, so one run reports each failing row, named by its Qt key in
  // hex.
  for (const Case& c : cases) EXPECT_EQ(VirtualKeyOf(c.qt_key, c.text), c.vk) << std::hex << c.qt_key;
}

TEST(KeyMapTest, ModifiersBecomeTheShiftState) {
  EXPECT_TRUE(ShiftStateOf(Qt::NoModifier).Empty());
  EXPECT_EQ(ShiftStateOf(Qt::ShiftModifier | Qt::ControlModifier), ssShift | ssCtrl);
  EXPECT_EQ(ShiftStateOf(Qt::AltModifier), ShiftState(ssAlt));
}

}  // namespace
}  // namespace forms::qt
