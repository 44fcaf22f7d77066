// Zorvset drawn with Qt (offscreen): the window's widgets show its controls, a click on a check box and
// a colour chosen in the real colour dialog reach Config.ini at once, and "Выход" ends the program.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QAbstractButton>
#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "configuration/config.h"
#include "configuration/zorvset_program.h"
#include "forms/qt/caption_test_support.h"
#include "forms/qt/font_chooser.h"
#include "forms/qt/qt_test_fixture.h"
#include "textfiles/text.h"

namespace configuration {
namespace {

namespace fs = std::filesystem;

// Expected captions are UTF-8 literals with Cyrillic text, so they are decoded explicitly before
// being compared with Qt's strings.
QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// Reads the file afresh at each call, so a change counts only once it is on disk. The relative
// name depends on SetUp having switched the working directory, and binary mode keeps the CR LF
// pairs that the searches look for.
std::string ConfigText() {
  std::ifstream in("Config.ini", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

class ZorvsetQtTest : public forms::qt::testing::QtTest {
 protected:
  // The order matters: RunZorvset clears leftover saves in "." and uses Config.ini there, so the
  // private copy must be in place and the directory switched before it is called.
  void SetUp() override {
    old_dir_ = fs::current_path();
    // mkdtemp overwrites the six X's in this string with a unique suffix, so the buffer must be
    // writable and is the directory's name afterwards.
    std::string pattern = (fs::temp_directory_path() / "zorvset_qt_XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    fs::copy_file(fs::path(ZORVANE_ASSETS) / "Config.ini", dir_ / "Config.ini");
    fs::current_path(dir_);
    // The test's backend returns from the loop at once; the test then handles the events itself.
    ASSERT_EQ(RunZorvset(app), 0);
    form = static_cast<TForm1*>(app.MainForm());
    ASSERT_NE(form, nullptr);
    Pump(50);
  }
  // Leaves the temporary directory before deleting it, so the next test does not start in a
  // directory that is gone.
  void TearDown() override {
    fs::current_path(old_dir_);
    fs::remove_all(dir_);
  }

  TForm1* form = nullptr;

 private:
  fs::path old_dir_;
  fs::path dir_;
};

TEST_F(ZorvsetQtTest, TheWidgetsShowTheControls) {
  QWidget* window = backend.WidgetOf(*form);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->isVisible());
  // The form's widget need not be the top-level one; window() climbs to the widget that carries
  // the title.
  EXPECT_EQ(window->window()->windowTitle(), Q("-=ZORVANE=-   Конфигурация программы   [v1.00]"));

  for (const forms::CheckBox* box : {&form->CheckBox1, &form->CheckBox2}) {
    auto* widget = qobject_cast<QAbstractButton*>(backend.WidgetOf(*box));
    ASSERT_NE(widget, nullptr);
    EXPECT_TRUE(widget->isChecked());
    EXPECT_EQ(widget->text(), QString::fromStdString(forms::Cp1251ToUtf8(box->Caption())));
  }
  EXPECT_EQ(backend.WidgetOf(form->CheckBox1)->geometry(), QRect(11, 8, 134, 17));
  EXPECT_EQ(backend.WidgetOf(form->CheckBox2)->geometry(), QRect(264, 8, 129, 17));

  auto* sb1 = qobject_cast<QToolButton*>(backend.WidgetOf(form->SB1));
  ASSERT_NE(sb1, nullptr);
  EXPECT_EQ(sb1->text(), Q("Цвет основного фона"));
  EXPECT_EQ(sb1->geometry(), QRect(8, 32, 265, 22));
  EXPECT_TRUE(sb1->isVisible());
  // The group caption is bold, the buttons inside it are not.
  EXPECT_TRUE(backend.WidgetOf(form->GroupBox1)->font().bold());
  // Qt hands a parent's font down to its children, so the group's bold would reach the button
  // unless the button has its own font.
  EXPECT_FALSE(sb1->font().bold());

  auto* combo = qobject_cast<QComboBox*>(backend.WidgetOf(form->ComboBox1));
  ASSERT_NE(combo, nullptr);
  EXPECT_TRUE(combo->isEditable());
  EXPECT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->currentText(), Q("To speak"));
  EXPECT_FALSE(combo->font().bold());

  QWidget* grid = backend.WidgetOf(form->Config);
  EXPECT_TRUE(grid == nullptr || !grid->isVisible());
}

TEST_F(ZorvsetQtTest, AClickAndAChosenColourAreSavedAtOnce) {
  QWidget* box = backend.WidgetOf(form->CheckBox2);
  ASSERT_NE(box, nullptr);
  QTest::mouseClick(box, Qt::LeftButton);
  Pump();
  EXPECT_FALSE(form->CheckBox2.Checked());
  // The line ends on both sides make this match a whole row, not part of a longer one.
  EXPECT_NE(ConfigText().find("\r\nSound effect=No\r\n"), std::string::npos);

  // Set up before the click, because a modal dialog holds the click's handler until it is closed.
  WhenModal<QColorDialog>([](QColorDialog* dialog) {
    dialog->setCurrentColor(QColor(1, 2, 3));
    dialog->accept();
  });
  QWidget* sb1 = backend.WidgetOf(form->SB1);
  ASSERT_NE(sb1, nullptr);
  QTest::mouseClick(sb1, Qt::LeftButton);
  Pump();
  // The colour is stored as one decimal number with red in the lowest byte: 1 + 2*256 + 3*65536 =
  // 197121.
  EXPECT_NE(ConfigText().find("\r\nColour main background=197121\r\n"), std::string::npos);
}

// Cancelled in the real dialogs, a colour or a font writes nothing: the file keeps its bytes.
TEST_F(ZorvsetQtTest, CancelledDialogsLeaveTheFileAsItWas) {
  const std::string before = ConfigText();
  WhenModal<QColorDialog>([](QColorDialog* dialog) {
    // A new colour is picked before cancelling, so a choice written despite the cancel would
    // change the bytes.
    dialog->setCurrentColor(QColor(1, 2, 3));
    dialog->reject();
  });
  QTest::mouseClick(backend.WidgetOf(form->SB1), Qt::LeftButton);
  Pump();
  EXPECT_EQ(ConfigText(), before);
  // With "Size" chosen here, SB6 brings up the font dialog; 20 differs from the shipped size 8.
  form->ComboBox4.SetText("Size");
  WhenModal<forms::qt::FontChooser>([](forms::qt::FontChooser* dialog) {
    dialog->SetSize(20);
    dialog->reject();
  });
  QTest::mouseClick(backend.WidgetOf(form->SB6), Qt::LeftButton);
  Pump();
  EXPECT_EQ(ConfigText(), before);
}

TEST_F(ZorvsetQtTest, TheMenuEntryEndsTheProgram) {
  QAction* action = backend.ActionOf(form->N2);
  ASSERT_NE(action, nullptr);
  EXPECT_EQ(action->text(), Q("Выход"));
  action->trigger();
  Pump();
  EXPECT_TRUE(app.Terminated());
}

TEST_F(ZorvsetQtTest, NoCaptionIsCut) {
  std::vector<forms::qt::testing::CutCaption> cut;
  int checked = 0;
  forms::qt::testing::CollectCutCaptions(backend, *form, cut, checked);
  // The minimum keeps the test from passing merely because no captions were examined.
  EXPECT_GE(checked, 8);
  EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
}

}  // namespace
}  // namespace configuration
