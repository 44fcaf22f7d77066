#include "forms/qt/modal_dialogs.h"

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <cstdlib>
#include <memory>

#include "forms/exception.h"
#include "forms/qt/control_peer.h"
#include "forms/qt/font_chooser.h"
#include "forms/qt/qt_test_fixture.h"
#include "forms/qt/test_forms.h"

using namespace forms::literals;

namespace forms::qt {
namespace {

class ModalDialogsTest : public testing::QtTest {
 protected:
  void SetUp() override {
    unsetenv("ZORVANE_UNATTENDED");
    form = &app.CreateForm<testing::AllControlsForm>();
    app.Run();
    Pump();
    ticker = std::make_unique<Timer>(form);
    ticker->SetInterval(1);
    ticker->OnTimer = [this] { ++ticks; };
  }
  void TearDown() override { unsetenv("ZORVANE_UNATTENDED"); }

  testing::AllControlsForm* form = nullptr;
  std::unique_ptr<Timer> ticker;
  int ticks = 0;
};

TEST_F(ModalDialogsTest, TheColourDialogOpensWithTheColourAndTimersFireWhileItIsOpen) {
  form->ColorDialog1.SetColor(clRed);
  int ticks_while_open = -1;
  bool keys_refused = false;
  WhenModal<QColorDialog>([&](QColorDialog* dialog) {
    EXPECT_EQ(dialog->currentColor(), QColor(255, 0, 0));
    EXPECT_FALSE(dialog->testOption(QColorDialog::ShowAlphaChannel));
    EXPECT_EQ(dialog->windowModality(), Qt::ApplicationModal);
    const int before = ticks;
    QTest::qWait(100);
    ticks_while_open = ticks - before;
    // The program's windows take no input meanwhile.
    keys_refused = !app.DispatchKeyDown('A');
    dialog->setCurrentColor(QColor(1, 2, 3));
    dialog->accept();
  });
  EXPECT_TRUE(form->ColorDialog1.Execute());
  EXPECT_EQ(form->ColorDialog1.Color(), Rgb(1, 2, 3));
  EXPECT_GT(ticks_while_open, 0);
  EXPECT_TRUE(keys_refused);
}

TEST_F(ModalDialogsTest, ACancelledColourDialogKeepsTheColour) {
  form->ColorDialog1.SetColor(clBlue);
  WhenModal<QColorDialog>([](QColorDialog* dialog) {
    dialog->setCurrentColor(QColor(9, 9, 9));
    dialog->reject();
  });
  EXPECT_FALSE(form->ColorDialog1.Execute());
  EXPECT_EQ(form->ColorDialog1.Color(), clBlue);
}

TEST_F(ModalDialogsTest, TheErrorBoxIsTitledWithTheProgramsNameAndGoesToStandardError) {
  QString title;
  QString text;
  WhenModal<QMessageBox>([&](QMessageBox* box) {
    title = box->windowTitle();
    text = box->text();
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    box->button(QMessageBox::Ok)->click();
  });
  ::testing::internal::CaptureStderr();
  app.HandleException(EFOpenError("Base\\W1.Dat"));
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(title, "forms_qt_test");
  EXPECT_EQ(text, "Cannot open file Base\\W1.Dat.");
  EXPECT_NE(err.find("forms_qt_test: Cannot open file Base\\W1.Dat.\n"), std::string::npos);
}

TEST_F(ModalDialogsTest, UnattendedRunsAnswerEveryBoxAndCancelEveryDialogAtOnce) {
  setenv("ZORVANE_UNATTENDED", "1", 1);
  form->ColorDialog1.SetColor(clRed);
  EXPECT_FALSE(form->ColorDialog1.Execute());
  EXPECT_EQ(form->ColorDialog1.Color(), clRed);
  EXPECT_FALSE(form->FontDialog1.Execute());
  ::testing::internal::CaptureStderr();
  app.HandleException(Exception("Файл не найден"_cp1251));
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "forms_qt_test: Файл не найден.\n");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ModalDialogsTest, TheFontDialogOffersFaceStyleAndSizeWithinTheOptions) {
  form->FontDialog1.SetOptions(fdLimitSize);
  form->FontDialog1.SetMinFontSize(8);
  form->FontDialog1.SetMaxFontSize(8);
  WhenModal<FontChooser>([](FontChooser* dialog) {
    // The designed face is listed although it is not installed; no effects; the size is fixed.
    EXPECT_EQ(dialog->FaceBox()->currentText(), "MS Sans Serif");
    EXPECT_EQ(dialog->StyleList()->count(), 4);
    EXPECT_EQ(dialog->UnderlineBox(), nullptr);
    EXPECT_FALSE(dialog->SizeBox()->isEnabled());
    dialog->SetStyle(FontStyles{fsBold, fsItalic});
    dialog->SetSize(20);
    dialog->accept();
  });
  EXPECT_TRUE(form->FontDialog1.Execute());
  const Font font = form->FontDialog1.Font();
  EXPECT_EQ(font.name, "MS Sans Serif");
  EXPECT_EQ(font.size, 8);
  EXPECT_EQ(font.style, (FontStyles{fsBold, fsItalic}));
}

TEST_F(ModalDialogsTest, TheFontDialogWithEffectsOffersUnderlineAndStrikeOut) {
  form->FontDialog1.SetOptions(fdEffects);
  WhenModal<FontChooser>([](FontChooser* dialog) {
    ASSERT_NE(dialog->UnderlineBox(), nullptr);
    dialog->UnderlineBox()->setChecked(true);
    dialog->SetFace("DejaVu Serif");
    dialog->SetSize(12);
    dialog->accept();
  });
  EXPECT_TRUE(form->FontDialog1.Execute());
  EXPECT_EQ(form->FontDialog1.Font().name, "DejaVu Serif");
  EXPECT_EQ(form->FontDialog1.Font().size, 12);
  EXPECT_TRUE(form->FontDialog1.Font().style.Contains(fsUnderline));
}

}  // namespace
}  // namespace forms::qt
