// The one-line edit's editing keys, double click and context menu, and the rich view's selection, through
// the real widgets: key and mouse events as the window system delivers them, the system clipboard.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTextBlock>
#include <QTextEdit>

#include "forms/qt/control_peer.h"
#include "forms/qt/qt_test_fixture.h"
#include "forms/qt/test_forms.h"

using namespace forms::literals;

namespace forms::qt {
namespace {

// Holds both sides of the form with every control: tests act on the widgets and check the model,
// or the other way round. The line edit is reached through its peer's focus target, which need not
// be the peer's outer widget.
class EditKeysTest : public testing::QtTest {
 protected:
  void SetUp() override {
    form = &app.CreateForm<testing::AllControlsForm>();
    form->Input.SetMaxLength(0);
    form->Input.OnChange = [this] { ++changes; };
    app.Run();
    Pump();
    line = qobject_cast<QLineEdit*>(backend.PeerOf(form->Input)->FocusTarget());
    view = qobject_cast<QTextEdit*>(backend.WidgetOf(form->View));
    // A fatal failure in SetUp keeps the test body from running, so the tests can use both
    // pointers without checking them.
    ASSERT_NE(line, nullptr);
    ASSERT_NE(view, nullptr);
  }
  // Opens the context menu of a widget and, once it shows, reads its entries and chooses the one whose
  // text is choose (none: dismisses it).
  QStringList ContextMenu(QWidget* widget, const QString& choose) {
    return ContextMenuBy(
        [widget] {
          const QPoint at = widget->rect().center();
          QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
          QApplication::sendEvent(widget, &event);
        },
        choose);
  }
  // The same, the menu opened by open.
  QStringList ContextMenuBy(const std::function<void()>& open, const QString& choose) {
    QStringList seen;
    // A menu may hold open() in an event loop of its own until it is closed. A timer still fires
    // inside that loop, so the menu can be read and closed from there.
    auto* poll = new QTimer;
    int waited = 0;
    QObject::connect(poll, &QTimer::timeout, [&, poll] {
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      // Only ticks without a menu are counted: 300 of them, 10 ms apart, give it about three
      // seconds before the test fails instead of hanging.
      if (menu == nullptr && ++waited < 300) return;
      // Stopped before the menu is driven, so that a further tick cannot read its entries twice.
      poll->stop();
      poll->deleteLater();
      if (menu == nullptr) {
        ADD_FAILURE() << "no context menu appeared";
        return;
      }
      QAction* chosen = nullptr;
      for (QAction* action : menu->actions()) {
        if (action->isSeparator()) {
          seen << "-";
          continue;
        }
        // Disabled entries are marked in the list, so comparing it checks their state as well as
        // their text and order.
        seen << (action->isEnabled() ? "" : "(off) ") + action->text();
        // The text is compared with its "&" included, so choose has to be written with the access
        // letter's mark.
        if (action->text() == choose) chosen = action;
      }
      if (chosen != nullptr) {
        menu->setActiveAction(chosen);
        QTest::keyClick(menu, Qt::Key_Return);
      } else {
        QTest::keyClick(menu, Qt::Key_Escape);
      }
    });
    poll->start(10);
    open();
    Pump();
    return seen;
  }

  testing::AllControlsForm* form = nullptr;
  QLineEdit* line = nullptr;
  QTextEdit* view = nullptr;
  int changes = 0;
};

TEST_F(EditKeysTest, CtrlVPastesTheClipboardAsOneChangeInWindows1251) {
  form->Input.SetText("ab");
  // The second argument is a length: this is a bare caret between "a" and "b".
  form->Input.SetSelection(1, 0);
  // Setting the text above may have counted as a change already.
  changes = 0;
  QGuiApplication::clipboard()->setText(QString::fromUtf8("При日本вет\nвторая"));
  QTest::keyClick(line, Qt::Key_V, Qt::ControlModifier);
  // The text ends at the line break, and each of the two characters the code page lacks becomes
  // one "?". That makes 8 characters inserted at 1, so the caret ends at 9, before the "b".
  EXPECT_EQ(form->Input.Text(), "aПри??ветb"_cp1251);
  EXPECT_EQ(line->text(), QString::fromUtf8("aПри??ветb"));
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(line->cursorPosition(), 9);
  QGuiApplication::clipboard()->setText("xyz");
  // The second paste goes in at the caret the first one left, which is why "xyz" lands before the
  // "b".
  QTest::keyClick(line, Qt::Key_Insert, Qt::ShiftModifier);
  EXPECT_EQ(form->Input.Text(), "aПри??ветxyzb"_cp1251);
}

TEST_F(EditKeysTest, ShiftSelectsCtrlCCopiesAndCtrlXCutsThroughTheSystemClipboard) {
  form->Input.SetText("hello");
  // The caret starts at the end, 5, and two steps take it to 3. It is the moving end of the
  // selection, while the anchor stays at 5.
  QTest::keyClick(line, Qt::Key_Left, Qt::ShiftModifier);
  QTest::keyClick(line, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(line->selectedText(), "lo");
  EXPECT_EQ(line->cursorPosition(), 3) << "the caret stands where the model has it";
  QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "lo");
  // The anchor stays where the selection began.
  QTest::keyClick(line, Qt::Key_Home, Qt::ShiftModifier);
  EXPECT_EQ(line->selectedText(), "hello");
  // The caret is already at 0, so this only drops the selection; the three steps to the right then
  // bring it to 3, and Shift+Home selects "hel".
  QTest::keyClick(line, Qt::Key_Left);
  QTest::keyClick(line, Qt::Key_Right);
  QTest::keyClick(line, Qt::Key_Right);
  QTest::keyClick(line, Qt::Key_Right);
  QTest::keyClick(line, Qt::Key_Home, Qt::ShiftModifier);
  EXPECT_EQ(line->selectedText(), "hel");
  QTest::keyClick(line, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "hel");
  EXPECT_EQ(line->text(), "lo");
  // The cut left the caret at 0 before "lo", so this selects all that remains for Shift+Delete,
  // the other key for cutting.
  QTest::keyClick(line, Qt::Key_End, Qt::ShiftModifier);
  QTest::keyClick(line, Qt::Key_Delete, Qt::ShiftModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "lo");
  EXPECT_EQ(form->Input.Text(), "");
}

// Records the middle-button events that reach a widget.
class MiddleButtonSpy : public QObject {
 public:
  // Returns false so that the events go on to the widget: the spy counts and changes nothing.
  bool eventFilter(QObject*, QEvent* event) override {
    const bool mouse =
        event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonRelease;
    if (mouse && static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton) ++seen;
    return false;
  }
  int seen = 0;
};

TEST_F(EditKeysTest, TheMiddleButtonNeverReachesTheLineEdit) {
  // On X11 the line edit would paste the primary selection on its own, behind the model's back.
  form->Input.SetText("abc");
  MiddleButtonSpy spy;
  // Qt calls the filter installed last first, so the spy would count a press even if another
  // filter on the line edit swallowed it. A count of zero means that the event was stopped before
  // it got to this widget.
  line->installEventFilter(&spy);
  QTest::mouseClick(line, Qt::MiddleButton, Qt::NoModifier, line->rect().center());
  QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, line->rect().center());
  line->removeEventFilter(&spy);
  EXPECT_EQ(spy.seen, 0);
  EXPECT_EQ(form->Input.Text(), "abc");
  EXPECT_EQ(line->text(), "abc");
}

TEST_F(EditKeysTest, ADoubleClickSelectsTheModelsWord) {
  form->Input.SetText("один, два три"_cp1251);
  Pump();
  // Inside "два": the first point whose caret position lies between its "д" and "в".
  QPoint at;
  // The width of the letters depends on the font, so the point is searched for pixel by pixel.
  // Counting from 0, "д" is character 6 and "в" is 7, so caret position 7 lies between them.
  for (int x = 0; x < line->width(); ++x) {
    if (line->cursorPositionAt(QPoint(x, line->height() / 2)) == 7) {
      at = QPoint(x, line->height() / 2);
      break;
    }
  }
  // at is still the null point if no pixel gave position 7; the double click would then land in
  // the corner.
  ASSERT_FALSE(at.isNull());
  QTest::mouseDClick(line, Qt::LeftButton, Qt::NoModifier, at);
  // The word comes without the blank after it, and model and widget have to agree on that.
  EXPECT_EQ(form->Input.SelText(), "два"_cp1251);
  EXPECT_EQ(line->selectedText(), QString::fromUtf8("два"));
}

TEST_F(EditKeysTest, TheContextMenuIsTheRussianEditMenu) {
  form->Input.SetText("hello");
  // Three characters from position 1, "ell".
  form->Input.SetSelection(1, 3);
  QGuiApplication::clipboard()->setText("PASTE");
  const QStringList entries = ContextMenu(line, QString::fromUtf8("&Копировать"));
  EXPECT_EQ(entries, (QStringList{QString::fromUtf8("(off) &Отменить"), "-", QString::fromUtf8("Вы&резать"),
                                  QString::fromUtf8("&Копировать"), QString::fromUtf8("Вст&авить"),
                                  QString::fromUtf8("&Удалить"), "-", QString::fromUtf8("Выделить &все")}));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "ell");
  // Copying has just put "ell" on the clipboard, so the text to paste is set again. The selection
  // is still there, and pasting replaces it: "h", "PASTE", "o".
  QGuiApplication::clipboard()->setText("PASTE");
  ContextMenu(line, QString::fromUtf8("Вст&авить"));
  EXPECT_EQ(form->Input.Text(), "hPASTEo");
  // From the keyboard: Shift+F10 and the menu key open it for the focused control.
  form->Input.SetFocus();
  ContextMenuBy([this] { QTest::keyClick(line, Qt::Key_F10, Qt::ShiftModifier); },
                QString::fromUtf8("Выделить &все"));
  EXPECT_EQ(form->Input.SelText(), "hPASTEo");
  // Drops the selection made through Shift+F10, so that the next check cannot pass on what that
  // left behind.
  form->Input.SetSelection(0, 0);
  ContextMenuBy([this] { QTest::keyClick(line, Qt::Key_Menu); }, QString::fromUtf8("Выделить &все"));
  EXPECT_EQ(form->Input.SelText(), "hPASTEo");
}

TEST_F(EditKeysTest, TheViewsMouseSelectionIsCopiedByCtrlCFromTheInputLine) {
  form->View.Lines().Add("first line");
  form->View.Lines().Add("second line");
  Pump();
  form->Input.SetFocus();
  // A drag over the view's text, from inside the first line to inside the second.
  QWidget* viewport = view->viewport();
  const QTextBlock first = view->document()->findBlockByNumber(0);
  const QTextBlock second = view->document()->findBlockByNumber(1);
  QTextCursor from(first);
  // Position 6 is just before "line" in "first line", and just after "second" in the other, so the
  // drag covers the end of one line and the start of the next.
  from.setPosition(first.position() + 6);
  QTextCursor to(second);
  to.setPosition(second.position() + 6);
  // cursorRect gives viewport coordinates, which is why the mouse events below go to the viewport
  // and not to the view itself.
  const QPoint start = view->cursorRect(from).center();
  const QPoint end = view->cursorRect(to).center();
  QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, start);
  // The event names the left button as held, which makes the move a drag that extends the
  // selection.
  QMouseEvent move(QEvent::MouseMove, end, viewport->mapToGlobal(end), Qt::NoButton, Qt::LeftButton,
                   Qt::NoModifier);
  QApplication::sendEvent(viewport, &move);
  QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, end);
  // The model joins the lines with CR LF, while the clipboard text checked below has a bare LF.
  ASSERT_EQ(form->View.SelText(), "line\r\nsecond");
  form->Input.SetFocus();
  ASSERT_TRUE(form->Input.Focused());
  // The view's selection has to survive the move of the focus to the input line, or Ctrl+C there
  // would have nothing of the view's to copy.
  ASSERT_EQ(form->View.SelText(), "line\r\nsecond");
  QTest::keyClick(line, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "line\nsecond");
  // Emptied so that the last check can pass only if the menu's own entry copies the selection
  // again.
  QGuiApplication::clipboard()->clear();
  const QStringList entries = ContextMenu(viewport, QString::fromUtf8("&Копировать"));
  // A fatal check, because the lines below index into the list.
  ASSERT_EQ(entries.size(), 8);
  EXPECT_EQ(entries[0], QString::fromUtf8("(off) &Отменить"));
  EXPECT_EQ(entries[3], QString::fromUtf8("&Копировать"));
  EXPECT_EQ(entries[4], QString::fromUtf8("(off) Вст&авить"));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "line\nsecond");
}

}  // namespace
}  // namespace forms::qt
