/*
 * Checks both directions between the form model and real Qt widgets: changes made in code must
 * show in the widgets, and clicks, moves and close requests must reach the model. Each test starts
 * with one form carrying many kinds of control, already shown, on a backend whose loop returns at
 * once. The tests therefore send the events themselves, and pump the queue where a result arrives
 * later. Many expectations rest on the form's designed numbers, such as its 420 by 330 client
 * area, so changing that form means changing them too.
 */
#include "forms/qt/qt_backend.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>
#include <QToolButton>
#include <QWindow>

#include "forms/qt/container_peers.h"
#include "forms/qt/form_window.h"
#include "forms/qt/qt_test_fixture.h"
#include "forms/qt/test_forms.h"
#include "forms/screen.h"

using namespace forms::literals;

namespace forms::qt {
namespace {

class QtBackendTest : public testing::QtTest {
 protected:
  // Run returns at once because the test backend's loop is empty; Pump then handles the events
  // that showing the window has queued.
  void SetUp() override {
    form = &app.CreateForm<testing::AllControlsForm>();
    app.Run();
    Pump();
  }
  template <class W>
  W* Widget(const Control& control) {
    // The cast gives null both for a control that is not attached and for a widget of another
    // class, so each call also checks which Qt class draws the control.
    auto* widget = qobject_cast<W*>(backend.WidgetOf(control));
    EXPECT_NE(widget, nullptr);
    return widget;
  }
  FormWindow* Window() { return backend.WindowOf(*form); }

  testing::AllControlsForm* form = nullptr;
};

// The toolkit's standard dialogs speak Russian, as the programs do.
TEST_F(QtBackendTest, TheToolkitsOwnTextsAreRussianWhenItsTranslationIsInstalled) {
  const QString dir = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  if (!QFile::exists(dir + "/qtbase_ru.qm")) GTEST_SKIP() << "no Russian translation of Qt installed";
  EXPECT_NE(QCoreApplication::translate("QColorDialog", "Select Color"), QString("Select Color"));
}

TEST_F(QtBackendTest, TheWindowShowsTheFormsCaptionClientSizeAndFrame) {
  FormWindow* window = Window();
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  EXPECT_EQ(window->windowTitle(), QString::fromUtf8("Проба окна"));
  EXPECT_EQ(window->Client()->size(), QSize(420, 330));
  // The menu bar lies inside the Qt window but outside the model's client area, so the window is
  // taller than 330 by exactly its height.
  EXPECT_EQ(window->size(), QSize(420, 330 + QtBackend::MenuBarHeight()));
  // A fixed single frame: only code sizes the window; close and minimise boxes, no maximise box.
  EXPECT_EQ(window->minimumSize(), window->maximumSize());
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
}

TEST_F(QtBackendTest, FrameExtentsAreTheWindowSystemsFrameAndTheMenuBar) {
  FormWindow* window = Window();
  const QMargins m = window->windowHandle()->frameMargins();
  const FrameExtents f = form->Frame();
  // Qt's frame margins leave out the menu bar, while the model counts it in the top extent.
  EXPECT_EQ(f, (FrameExtents{m.left(), m.top() + QtBackend::MenuBarHeight(), m.right(), m.bottom()}));
  EXPECT_EQ(form->Width(), window->frameGeometry().width());
  EXPECT_EQ(form->Height(), window->frameGeometry().height());
}

TEST_F(QtBackendTest, TheFormIsCentredOnTheDesktopWhenFirstShown) {
  const QRect desktop = QGuiApplication::primaryScreen()->geometry();
  const QRect frame = Window()->frameGeometry();
  // The tolerance allows for rounding when the space left over is halved.
  EXPECT_NEAR(frame.center().x(), desktop.center().x(), 4);
  EXPECT_NEAR(frame.center().y(), desktop.center().y(), 4);
  EXPECT_EQ(frame.topLeft(), QPoint(form->Left(), form->Top()));
}

// No events are pumped inside the loop, so each position must have reached the window by the time
// the setter returns. The steps of 11 and 7 make top and left change out of phase, with top
// running from 95 to 105 and left from 95 to 101.
TEST_F(QtBackendTest, ModelMovesAndSizesReachTheWindowAtOnceAlsoForAFixedFrame) {
  FormWindow* window = Window();
  for (int i = 0; i < 200; ++i) {
    form->SetTop(95 + i % 11);
    form->SetLeft(95 + i % 7);
    EXPECT_EQ(window->frameGeometry().topLeft(), QPoint(form->Left(), form->Top()));
  }
  // The frame keeps its size, so an outer size smaller by 10 and 8 takes the client area from 420
  // by 330 to 410 by 322.
  form->SetBounds(30, 40, form->Width() - 10, form->Height() - 8);
  EXPECT_EQ(window->frameGeometry(), QRect(30, 40, form->Width(), form->Height()));
  EXPECT_EQ(window->Client()->size(), QSize(410, 322));
  // The status bar stays along the bottom edge.
  EXPECT_EQ(backend.WidgetOf(form->SB1)->geometry(), QRect(0, 322 - 19, 410, 19));
  // Move and resize events that arrive late must not write an older position or size back into the
  // model.
  Pump(20);
  EXPECT_EQ(form->Left(), 30);
  EXPECT_EQ(form->ClientWidth(), 410);
}

TEST_F(QtBackendTest, AMoveByTheWindowSystemReachesTheModel) {
  FormWindow* window = Window();
  // This moves the Qt window directly, past the model, as a user dragging it would. The client
  // size is checked too, because a move must not be taken for a resize.
  window->move(77, 66);
  Pump();
  EXPECT_EQ(form->Left(), 77);
  EXPECT_EQ(form->Top(), 66);
  EXPECT_EQ(form->ClientWidth(), 420);
  EXPECT_EQ(form->ClientHeight(), 330);
}

TEST_F(QtBackendTest, ControlsLieAtTheirDesignedPlacesAlsoOffScreen) {
  // A negative left is passed on unchanged, so the button lies beyond the left edge of its parent.
  EXPECT_EQ(backend.WidgetOf(form->Talk)->geometry(), QRect(-200, 107, 186, 17));
  EXPECT_EQ(backend.WidgetOf(form->Input)->geometry(), QRect(3, 5, 200, 21));
  // Positions are relative to the parent, so a control inside a container must have the
  // container's widget as its Qt parent, not the window.
  EXPECT_EQ(backend.WidgetOf(form->Input)->parentWidget(), backend.WidgetOf(form->TabControl2));
  EXPECT_EQ(backend.WidgetOf(form->Check)->parentWidget(), backend.WidgetOf(form->Group));
  EXPECT_EQ(backend.WidgetOf(form->SB1)->geometry(), QRect(0, 330 - 19, 420, 19));
  form->Speak.SetBounds(10, 6, 50, 20);
  EXPECT_EQ(backend.WidgetOf(form->Speak)->geometry(), QRect(10, 6, 50, 20));
}

TEST_F(QtBackendTest, WidgetsShowTheControlsTexts) {
  EXPECT_EQ(Widget<QPushButton>(form->Talk)->text(), QString::fromUtf8("<ENTER> (Для кнопки сказать)"));
  EXPECT_EQ(Widget<QToolButton>(form->Speak)->text(), QString::fromUtf8("&Сказать"));
  EXPECT_TRUE(Widget<QToolButton>(form->Speak)->autoRaise());
  EXPECT_EQ(Widget<QCheckBox>(form->Check)->text(), QString::fromUtf8("Визуальные эффекты"));
  EXPECT_TRUE(Widget<QCheckBox>(form->Check)->isChecked());
  EXPECT_TRUE(Widget<QRadioButton>(form->Radio1)->isChecked());
  EXPECT_FALSE(Widget<QRadioButton>(form->Radio2)->isChecked());
  EXPECT_EQ(Widget<QGroupBox>(form->Group)->title(), QString::fromUtf8("Знаки:"));
  // The label's text is markup, so an ampersand in the caption has to be escaped.
  EXPECT_TRUE(Widget<QLabel>(form->Label1)->text().contains("Email: a&amp;b"));
  EXPECT_EQ(Widget<QComboBox>(form->Combo)->currentText(), "To speak");
  EXPECT_EQ(Widget<QComboBox>(form->Combo)->count(), 2);
  EXPECT_EQ(backend.WidgetOf(form->View)->toolTip(), QString::fromUtf8("Поле для отображения диалога"));
  EXPECT_EQ(backend.WidgetOf(form->Speak)->cursor().shape(), Qt::PointingHandCursor);
  // A text edit shows its cursor over the viewport, the child widget that covers the text area, so
  // the shape is read there.
  EXPECT_EQ(qobject_cast<QTextEdit*>(backend.WidgetOf(form->View))->viewport()->cursor().shape(),
            Qt::ForbiddenCursor);
  EXPECT_EQ(backend.WidgetOf(form->Input)->cursor().shape(), Qt::IBeamCursor);
  EXPECT_EQ(backend.WidgetOf(form->Push)->cursor().shape(), Qt::ArrowCursor);
  auto* bar = static_cast<StatusBarPeer*>(backend.PeerOf(form->SB1));
  EXPECT_EQ(bar->PanelLabel(2)->text(), QString::fromUtf8("Режим Cpu\\User"));
  // Panels follow one another from the left: the second starts at 130 and the third at 230, 100
  // further on.
  EXPECT_EQ(bar->PanelLabel(1)->geometry().left(), 130);
  // The last panel reaches the bar's right end.
  EXPECT_EQ(bar->PanelLabel(2)->geometry().left(), 230);
  EXPECT_GE(bar->PanelLabel(2)->geometry().right(), 420 - 3);
}

TEST_F(QtBackendTest, ModelChangesReachTheWidgets) {
  form->Input.SetText("Hello"_cp1251);
  EXPECT_EQ(Widget<QLineEdit>(form->Input)->text(), "Hello");
  // The limit is the typing's: text set by code is never cut.
  form->Input.SetText("Привет, мир"_cp1251);
  EXPECT_EQ(Widget<QLineEdit>(form->Input)->text(), QString::fromUtf8("Привет, мир"));
  // The new text has 11 characters, so the cursor stands at its end.
  EXPECT_EQ(Widget<QLineEdit>(form->Input)->cursorPosition(), 11);
  // The start counts from zero and the second number is a length: from position 2, three letters
  // of "Привет" give "иве".
  form->Input.SetSelection(2, 3);
  EXPECT_EQ(Widget<QLineEdit>(form->Input)->selectedText(), QString::fromUtf8("иве"));
  form->Input.SetReadOnly(true);
  EXPECT_TRUE(Widget<QLineEdit>(form->Input)->isReadOnly());
  form->Push.SetEnabled(false);
  EXPECT_FALSE(backend.WidgetOf(form->Push)->isEnabled());
  form->Push.SetVisible(false);
  EXPECT_FALSE(backend.WidgetOf(form->Push)->isVisible());
  form->Check.SetChecked(false);
  EXPECT_FALSE(Widget<QCheckBox>(form->Check)->isChecked());
  // Checking one button must also clear the other in its group, in the widgets as well as in the
  // model.
  form->Radio2.SetChecked(true);
  EXPECT_FALSE(Widget<QRadioButton>(form->Radio1)->isChecked());
  EXPECT_TRUE(Widget<QRadioButton>(form->Radio2)->isChecked());
  form->Speak.SetCaption("E/R");
  EXPECT_EQ(Widget<QToolButton>(form->Speak)->text(), "E/R");
  form->Speak.SetFontColor(clRed);
  EXPECT_EQ(backend.WidgetOf(form->Speak)->palette().color(QPalette::ButtonText), QColor(255, 0, 0));
  form->Input.SetColor(clSilver);
  EXPECT_EQ(backend.WidgetOf(form->Input)->palette().color(QPalette::Base), QColor(192, 192, 192));
  form->SB1.Panel(0).SetText("[NONE]");
  EXPECT_EQ(static_cast<StatusBarPeer*>(backend.PeerOf(form->SB1))->PanelLabel(0)->text(), "[NONE]");
  form->Memo1.Lines().Add("first"_cp1251);
  form->Memo1.Lines().Add("второй"_cp1251);
  // Lines are joined by a single LF with none after the last.
  EXPECT_EQ(Widget<QPlainTextEdit>(form->Memo1)->toPlainText(), QString::fromUtf8("first\nвторой"));
  form->List.Items().Add("word");
  form->List.SetItemIndex(0);
  EXPECT_EQ(Widget<QListWidget>(form->List)->currentRow(), 0);
  form->Spin.SetValue(42);
  // The text field of the spin editor is reached through the peer's focus target, since the
  // control's own widget is not the line edit asked for here.
  EXPECT_EQ(qobject_cast<QLineEdit*>(backend.PeerOf(form->Spin)->FocusTarget())->text(), "10");
  form->SetCaption("Другое"_cp1251);
  EXPECT_EQ(Window()->windowTitle(), QString::fromUtf8("Другое"));
  form->Hide();
  EXPECT_FALSE(Window()->isVisible());
}

TEST_F(QtBackendTest, HiddenAndDisabledControlsShowSo) {
  EXPECT_FALSE(backend.WidgetOf(form->Hidden)->isVisible());
  EXPECT_TRUE(backend.WidgetOf(form->Push)->isVisible());
  EXPECT_FALSE(backend.WidgetOf(form->Disabled)->isEnabled());
  EXPECT_FALSE(backend.WidgetOf(form->Values)->isVisible());
}

TEST_F(QtBackendTest, ClicksGoToTheModel) {
  QTest::mouseClick(backend.WidgetOf(form->Push), Qt::LeftButton);
  EXPECT_EQ(form->pushes, 1);
  // The click does two things: it runs the button's handler and makes the button the form's active
  // control.
  EXPECT_EQ(form->ActiveControl(), &form->Push);
  QTest::mouseClick(backend.WidgetOf(form->Speak), Qt::LeftButton);
  EXPECT_EQ(form->speaks, 1);
  // The check box toggles once, through the model.
  QTest::mouseClick(backend.WidgetOf(form->Check), Qt::LeftButton);
  // The box starts checked, so one toggle clears it. If Qt and the model each toggled it, it would
  // end up checked again.
  EXPECT_FALSE(form->Check.Checked());
  EXPECT_FALSE(Widget<QCheckBox>(form->Check)->isChecked());
  EXPECT_EQ(form->check_clicks, 1);
  QTest::mouseClick(backend.WidgetOf(form->Radio2), Qt::LeftButton);
  EXPECT_TRUE(form->Radio2.Checked());
  EXPECT_FALSE(Widget<QRadioButton>(form->Radio1)->isChecked());
  // A click on the edit focuses it in the model.
  QTest::mouseClick(backend.WidgetOf(form->Input), Qt::LeftButton);
  EXPECT_EQ(form->ActiveControl(), &form->Input);
  // Focus is checked on both sides: the model's active control, and the Qt widget that really
  // receives the keys.
  EXPECT_TRUE(backend.PeerOf(form->Input)->FocusTarget()->hasFocus());
}

// The same click is repeated after enabling, which shows that the disabled form stopped the first
// one and not a wrong target. The count of 1 also shows that the blocked click was not delivered
// later.
TEST_F(QtBackendTest, ADisabledWindowTakesNoClicks) {
  form->SetEnabled(false);
  QTest::mouseClick(backend.WidgetOf(form->Push), Qt::LeftButton);
  EXPECT_EQ(form->pushes, 0);
  form->SetEnabled(true);
  QTest::mouseClick(backend.WidgetOf(form->Push), Qt::LeftButton);
  EXPECT_EQ(form->pushes, 1);
}

TEST_F(QtBackendTest, TheCloseBoxAsksTheModel) {
  // Closing the window goes through the form's own closing, and for this form that ends the
  // application.
  Window()->close();
  EXPECT_TRUE(app.Terminated());
}

TEST_F(QtBackendTest, TheHourglassIsTheOverrideCursor) {
  Screen().SetCursor(crHourGlass);
  ASSERT_NE(QApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
  Screen().SetCursor(crDefault);
  // Null means that the override was removed, not merely replaced by an arrow, so each widget
  // shows its own cursor again.
  EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A second form with a dialog border and no border icons, which counts how often its closing is
// asked for.
class DialogFrame : public Form {
 public:
  explicit DialogFrame(Application& app) : Form(app) {
    SetBorderStyle(bsDialog);
    SetBorderIcons(0);
    SetClientSize(377, 153);
    OnClose = [this](CloseAction&) { ++closes; };
  }
  int closes = 0;
};

TEST_F(QtBackendTest, ADialogFrameWithItsCaptionAloneHasNoCloseBox) {
  auto& dialog = app.CreateForm<DialogFrame>();
  dialog.Show();
  FormWindow* window = backend.WindowOf(dialog);
  // The hints are checked one by one: the close box and system menu are gone, while the title
  // remains.
  EXPECT_FALSE(window->windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_FALSE(window->windowFlags() & Qt::WindowSystemMenuHint);
  EXPECT_TRUE(window->windowFlags() & Qt::WindowTitleHint);
  // The window system's close command still goes to the form's own closing.
  window->close();
  EXPECT_EQ(dialog.closes, 1);
  // Closing this second form must leave the program running, unlike closing the form made in
  // SetUp.
  EXPECT_FALSE(app.Terminated());
  // The outer height includes the frame and caption.
  dialog.SetHeight(179);
  // The model's height is the outer one, so it is compared with frameGeometry; the window's own
  // height leaves out the frame.
  EXPECT_EQ(window->frameGeometry().height(), 179);
}

TEST_F(QtBackendTest, TheProgramNameIsTheProgramFilesName) {
  // The name comes from the path of the running executable, not from the argv text, so renaming
  // the test program changes the expected value.
  EXPECT_EQ(backend.ProgramName(), "forms_qt_test");
}

}  // namespace
}  // namespace forms::qt
