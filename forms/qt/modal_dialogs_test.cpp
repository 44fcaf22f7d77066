/*
 * Runs the error box, colour dialog and font dialog through the model (Execute and
 * HandleException) and looks at the real Qt widgets while they are open. Since such a call blocks
 * until its dialog closes, a test first hands WhenModal a callback that inspects the dialog, makes
 * a choice and closes it, and checks the model's result afterwards. The unattended test sets an
 * environment variable and registers no callback, as nothing may open. The last test needs no
 * window: it checks how the list of font families is put together.
 */
#include "forms/qt/modal_dialogs.h"

#include <gtest/gtest.h>

#include <QColorDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <cstdlib>
#include <memory>

#include "forms/qt/control_peer.h"
#include "forms/qt/font_chooser.h"
#include "forms/qt/qt_test_fixture.h"
#include "forms/qt/test_forms.h"
#include "textfiles/exception.h"

using namespace forms::literals;

namespace forms::qt {
namespace {

class ModalDialogsTest : public testing::QtTest {
 protected:
  void SetUp() override {
    // A variable inherited from the environment would keep the dialogs from opening, and the
    // callbacks would never run. TearDown removes it again so that the unattended test does not
    // affect the ones after it.
    unsetenv("ZORVANE_UNATTENDED");
    form = &app.CreateForm<testing::AllControlsForm>();
    app.Run();
    Pump();
    // A 1 ms timer of the form whose count shows whether program timers still fire inside a
    // dialog's nested loop.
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
    // Ticks from before the dialog opened are subtracted, so only those during the 100 ms wait
    // count.
    const int before = ticks;
    QTest::qWait(100);
    ticks_while_open = ticks - before;
    // The program's windows take no input meanwhile.
    keys_refused = !app.DispatchKeyDown('A');
    dialog->setCurrentColor(QColor(1, 2, 3));
    dialog->accept();
  });
  // Returns only after the callback above has accepted the dialog; the callback's results are
  // therefore checked below this line.
  EXPECT_TRUE(form->ColorDialog1.Execute());
  EXPECT_EQ(form->ColorDialog1.Color(), Rgb(1, 2, 3));
  EXPECT_GT(ticks_while_open, 0);
  EXPECT_TRUE(keys_refused);
}

TEST_F(ModalDialogsTest, ACancelledColourDialogKeepsTheColour) {
  form->ColorDialog1.SetColor(clBlue);
  WhenModal<QColorDialog>([](QColorDialog* dialog) {
    // A colour is picked before the cancel, so the test would notice a choice that leaked into the
    // model.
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
  // The message is given without a final period, yet the box and standard error are both expected
  // to end with one.
  app.HandleException(EFOpenError("Base\\W1.Dat"));
  const std::string err = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(title, "forms_qt_test");
  EXPECT_EQ(text, "Cannot open file Base\\W1.Dat.");
  EXPECT_NE(err.find("forms_qt_test: Cannot open file Base\\W1.Dat.\n"), std::string::npos);
}

TEST_F(ModalDialogsTest, UnattendedRunsAnswerEveryBoxAndCancelEveryDialogAtOnce) {
  setenv("ZORVANE_UNATTENDED", "1", 1);
  form->ColorDialog1.SetColor(clRed);
  // No callback would close a dialog here, so one that opened by mistake would block the test
  // instead of failing it.
  EXPECT_FALSE(form->ColorDialog1.Execute());
  EXPECT_EQ(form->ColorDialog1.Color(), clRed);
  EXPECT_FALSE(form->FontDialog1.Execute());
  ::testing::internal::CaptureStderr();
  app.HandleException(Exception("Файл не найден"_cp1251));
  // The whole output is compared, so nothing else may be written; the Windows-1251 message must
  // come out as UTF-8.
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "forms_qt_test: Файл не найден.\n");
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ModalDialogsTest, TheFontDialogOffersFaceStyleAndSizeWithinTheOptions) {
  form->FontDialog1.SetOptions(fdLimitSize);
  // Equal limits leave one possible size, which is why the size box is expected to be disabled.
  form->FontDialog1.SetMinFontSize(8);
  form->FontDialog1.SetMaxFontSize(8);
  WhenModal<FontChooser>([](FontChooser* dialog) {
    // The designed face is listed although it is not installed; no effects; the size is fixed.
    ASSERT_NE(dialog->FaceList()->currentItem(), nullptr);
    EXPECT_EQ(dialog->FaceList()->currentItem()->text(), "MS Sans Serif");
    EXPECT_EQ(dialog->StyleList()->count(), 4);
    EXPECT_EQ(dialog->UnderlineBox(), nullptr);
    EXPECT_FALSE(dialog->SizeBox()->isEnabled());
    dialog->SetStyle(FontStyles{fsBold, fsItalic});
    // Outside the 8 to 8 range on purpose: the font returned below must still have size 8.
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
    // The underline box exists only with fdEffects; the test before this one expects null without
    // it. ASSERT leaves the callback early, before the pointer is used.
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

TEST_F(ModalDialogsTest, TheFontDialogListsEachFamilyOnceUnderItsLabelWithASample) {
  WhenModal<FontChooser>([](FontChooser* dialog) {
    // Lets pending layout work finish, so that the geometry read below is the final one.
    QApplication::processEvents();
    QListWidget* faces = dialog->FaceList();
    QSet<QString> seen;
    for (int i = 0; i < faces->count(); ++i) {
      const QString face = faces->item(i)->text();
      // A bracket would mean a foundry suffix, as in "Courier [Adobe]", had reached the list.
      EXPECT_FALSE(face.contains('[')) << face.toStdString();
      // Names are compared case-folded, so "DejaVu Sans" and "dejavu sans" count as the same
      // family.
      EXPECT_FALSE(seen.contains(face.toCaseFolded())) << face.toStdString() << " twice";
      seen.insert(face.toCaseFolded());
    }
    EXPECT_TRUE(seen.contains(QStringLiteral("dejavu sans")));
    // Each list right under its label, the labels on one line.
    QWidget* lists[] = {faces, dialog->StyleList(), dialog->SizeBox()};
    // For each column the label must share the first label's top, and the list must start at the
    // label's left edge, from 0 to 8 pixels below its bottom.
    for (int column = 0; column < 3; ++column) {
      const QRect label = dialog->ColumnLabel(column)->geometry();
      const QRect list = lists[column]->geometry();
      EXPECT_EQ(label.top(), dialog->ColumnLabel(0)->geometry().top()) << column;
      EXPECT_GE(list.top(), label.bottom()) << column;
      EXPECT_LE(list.top() - label.bottom(), 8) << column;
      EXPECT_EQ(list.left(), label.left()) << column;
    }
    // The sample follows the choice.
    EXPECT_FALSE(dialog->Sample()->text().isEmpty());
    dialog->SetFace("DejaVu Serif");
    dialog->SetSize(12);
    dialog->SetStyle(FontStyles{fsBold});
    EXPECT_EQ(dialog->Sample()->font().family(), "DejaVu Serif");
    // 12 points at 96 dots per inch are 12 * 96 / 72 = 16 pixels.
    EXPECT_EQ(dialog->Sample()->font().pixelSize(), 16);
    EXPECT_TRUE(dialog->Sample()->font().bold());
    dialog->reject();
  });
  // The face, size and style set above do not count as a choice, because the dialog was rejected.
  EXPECT_FALSE(form->FontDialog1.Execute());
}

TEST(FontFamiliesToListTest, FoundriesAndLetterCaseGiveOneEntry) {
  // Seven names for four families: two differ only in the foundry's case and spacing, two only in
  // letter case, and two only in the foundry.
  const QStringList installed = {"D050000L [urw]",  "D050000L [URW ]",     "DejaVu Sans", "dejavu sans",
                                 "Courier [Adobe]", "Courier [Bitstream]", "Arial"};
  // The requested face is among the installed ones and must not be listed twice.
  EXPECT_EQ(FontFamiliesToList(installed, "Arial"),
            (QStringList{"Arial", "Courier", "D050000L", "DejaVu Sans"}));
  // This face is not installed, so it is added in front of the sorted families instead of being
  // sorted among them.
  EXPECT_EQ(FontFamiliesToList(installed, "MS Sans Serif"),
            (QStringList{"MS Sans Serif", "Arial", "Courier", "D050000L", "DejaVu Sans"}));
}

}  // namespace
}  // namespace forms::qt
