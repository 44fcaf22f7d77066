#include "forms/qt/input_filter.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>

#include "forms/qt/control_peer.h"
#include "forms/qt/form_window.h"
#include "forms/qt/menu_peer.h"
#include "forms/qt/qt_test_fixture.h"
#include "forms/qt/test_forms.h"

using namespace forms::literals;

namespace forms::qt {
namespace {

class InputFilterTest : public testing::QtTest {
 protected:
  void SetUp() override {
    form = &app.CreateForm<testing::AllControlsForm>();
    app.Run();
    Pump();
    line = qobject_cast<QLineEdit*>(backend.PeerOf(form->Input)->FocusTarget());
    ASSERT_NE(line, nullptr);
  }
  // A key press with its text, as the window system delivers it.
  void Press(QWidget* to, int key, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent down(QEvent::KeyPress, key, modifiers, text);
    QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
    QApplication::sendEvent(to, &down);
    QApplication::sendEvent(to, &up);
  }

  // A key press and release where the window system sends it: an open menu, else the focused widget.
  void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* to = QApplication::activePopupWidget();
    if (to == nullptr) to = QApplication::focusWidget();
    ASSERT_NE(to, nullptr);
    QTest::keyClick(to, static_cast<Qt::Key>(key), modifiers);
  }

  testing::AllControlsForm* form = nullptr;
  QLineEdit* line = nullptr;
};

TEST_F(InputFilterTest, AKeyReachesTheHookBeforeTheEditChanges) {
  std::vector<std::pair<Message, std::string>> seen;
  app.OnMessage = [&](const Message& message, bool&) { seen.emplace_back(message, form->Input.Text()); };
  QTest::keyClick(line, Qt::Key_A);
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].first.message, WM_KEYDOWN);
  EXPECT_EQ(seen[0].first.key, 'A');
  EXPECT_EQ(seen[0].second, "");
  EXPECT_EQ(seen[1].first.message, WM_CHAR);
  EXPECT_EQ(seen[1].first.key, 'a');
  EXPECT_EQ(seen[1].second, "");
  EXPECT_EQ(seen[2].first.message, WM_KEYUP);
  EXPECT_EQ(seen[2].second, "a");
  EXPECT_EQ(form->Input.Text(), "a");
  EXPECT_EQ(line->text(), "a");
}

TEST_F(InputFilterTest, AHookThatHandlesAKeyKeepsItFromTheEdit) {
  app.OnMessage = [](const Message& message, bool& handled) { handled = message.key == 'B'; };
  QTest::keyClick(line, Qt::Key_B);
  QTest::keyClick(line, Qt::Key_C);
  EXPECT_EQ(form->Input.Text(), "c");
}

TEST_F(InputFilterTest, TypedCyrillicArrivesAsWindows1251) {
  std::vector<Message> seen;
  app.OnMessage = [&](const Message& message, bool&) { seen.push_back(message); };
  Press(line, 0x041F, QString::fromUtf8("п"));
  Press(line, 0x0420, QString::fromUtf8("Р"), Qt::ShiftModifier);
  Press(line, 0x0401, QString::fromUtf8("ё"));
  EXPECT_EQ(form->Input.Text(), "пРё"_cp1251);
  EXPECT_EQ(line->text(), QString::fromUtf8("пРё"));
  ASSERT_GE(seen.size(), 2u);
  // The key of "п" on the Russian layout is the Latin G key.
  EXPECT_EQ(seen[0].key, 'G');
  EXPECT_EQ(seen[1].message, WM_CHAR);
  EXPECT_EQ(seen[1].key, 0xEF);
}

TEST_F(InputFilterTest, TypingStopsAtTheLimitAndEditingKeysAreTheModels) {
  QTest::keyClicks(line, "abcdefg");
  EXPECT_EQ(form->Input.Text(), "abcde");
  QTest::keyClick(line, Qt::Key_Backspace);
  EXPECT_EQ(form->Input.Text(), "abcd");
  QTest::keyClick(line, Qt::Key_Home);
  EXPECT_EQ(line->cursorPosition(), 0);
  QTest::keyClick(line, Qt::Key_Delete);
  EXPECT_EQ(form->Input.Text(), "bcd");
  EXPECT_EQ(line->text(), "bcd");
  // Ctrl with a letter types its control character; Ctrl+A is none of the edit's keys.
  QTest::keyClick(line, Qt::Key_A, Qt::ControlModifier);
  EXPECT_EQ(form->Input.Text(), "bcd");
}

TEST_F(InputFilterTest, EnterClicksTheDefaultButtonOffScreenButNotWhenItIsDisabled) {
  QTest::keyClick(line, Qt::Key_Return);
  EXPECT_EQ(form->talks, 1);
  form->Talk.SetEnabled(false);
  QTest::keyClick(line, Qt::Key_Return);
  EXPECT_EQ(form->talks, 1);
  form->Talk.SetEnabled(true);
  QTest::keyClick(line, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(form->talks, 2);
}

TEST_F(InputFilterTest, ShortcutsActOnlyWhileTheWindowIsEnabled) {
  QTest::keyClick(line, Qt::Key_F5);
  EXPECT_EQ(form->f5_clicks, 1);
  form->SetEnabled(false);
  QTest::keyClick(line, Qt::Key_F5);
  EXPECT_EQ(form->f5_clicks, 1);
  form->SetEnabled(true);
  QTest::keyClick(line, Qt::Key_F5);
  EXPECT_EQ(form->f5_clicks, 2);
}

TEST_F(InputFilterTest, AltWithAnAccessLetterOpensItsMenu) {
  std::vector<Message> seen;
  app.OnMessage = [&](const Message& message, bool&) { seen.push_back(message); };
  FormWindow* window = backend.WindowOf(*form);
  Press(line, 0x0421, QString::fromUtf8("с"), Qt::AltModifier);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen[0].message, WM_SYSKEYDOWN);
  ASSERT_NE(window->MenuBar()->activeAction(), nullptr);
  EXPECT_EQ(window->MenuBar()->activeAction(), backend.ActionOf(form->N1));
  EXPECT_EQ(form->Input.Text(), "");
  window->MenuBar()->setActiveAction(nullptr);
}

TEST_F(InputFilterTest, F10AndAltAloneSelectTheMenuBarWhoseKeysAreItsOwn) {
  std::vector<Message> seen;
  app.OnMessage = [&](const Message& message, bool&) { seen.push_back(message); };
  FormWindow* window = backend.WindowOf(*form);
  QMenuBar* bar = window->MenuBar();
  Key(Qt::Key_F10);
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen[0].message, WM_SYSKEYDOWN);  // the hook's word search takes no notice of it
  EXPECT_EQ(seen[0].key, VK_F10);
  ASSERT_TRUE(window->Menu().Selected());
  EXPECT_EQ(bar->activeAction(), backend.ActionOf(form->N1));
  // The selected bar's keys are the menu's: the arrows move through the menus and reach neither the hook
  // nor the line; a letter types nothing.
  seen.clear();
  Key(Qt::Key_Right);
  EXPECT_EQ(bar->activeAction(), backend.ActionOf(form->N6));
  Key(Qt::Key_X);
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(form->Input.Text(), "");
  // Esc leaves the bar; typing reaches the line again.
  Key(Qt::Key_Escape);
  EXPECT_FALSE(window->Menu().Selected());
  Key(Qt::Key_A);
  EXPECT_EQ(form->Input.Text(), "a");
  // Alt pressed and released alone selects it too, and again leaves it; Alt with a key in between does not.
  Key(Qt::Key_Alt);
  EXPECT_TRUE(window->Menu().Selected());
  Key(Qt::Key_Alt);
  EXPECT_FALSE(window->Menu().Selected());
  QTest::keyPress(line, Qt::Key_Alt);
  QTest::keyClick(line, Qt::Key_F9, Qt::AltModifier);
  QTest::keyRelease(line, Qt::Key_Alt);
  EXPECT_FALSE(window->Menu().Selected());
  // A disabled window's bar is not selected.
  form->SetEnabled(false);
  Key(Qt::Key_F10);
  EXPECT_FALSE(window->Menu().Selected());
}

TEST_F(InputFilterTest, TimersFireAtMostEveryTenMilliseconds) {
  Timer timer{form};
  timer.SetInterval(1);
  int ticks = 0;
  timer.OnTimer = [&] { ++ticks; };
  QElapsedTimer clock;
  clock.start();
  Pump(150);
  const qint64 elapsed = clock.elapsed();
  EXPECT_GT(ticks, 0);
  EXPECT_LE(ticks, elapsed / 10 + 2);
  timer.SetEnabled(false);
  const int stopped_at = ticks;
  Pump(50);
  EXPECT_EQ(ticks, stopped_at);
}

}  // namespace
}  // namespace forms::qt
