#include "forms/qt/menu_peer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>

#include "forms/qt/form_window.h"
#include "forms/qt/qt_test_fixture.h"
#include "forms/qt/test_forms.h"

using namespace forms::literals;

namespace forms::qt {
namespace {

class MenuPeerTest : public testing::QtTest {
 protected:
  void SetUp() override {
    form = &app.CreateForm<testing::AllControlsForm>();
    app.Run();
    Pump();
  }
  QAction* Action(const MenuItem& item) {
    QAction* action = backend.ActionOf(item);
    EXPECT_NE(action, nullptr);
    return action;
  }

  testing::AllControlsForm* form = nullptr;
};

TEST_F(MenuPeerTest, TheMenuBarShowsCaptionsWithAccessLettersSeparatorsAndCheckMarks) {
  QMenuBar* bar = backend.WindowOf(*form)->MenuBar();
  ASSERT_EQ(bar->actions().size(), 2);
  EXPECT_EQ(bar->actions()[0]->text(), QString::fromUtf8("&Система"));
  EXPECT_EQ(bar->actions()[1]->text(), QString::fromUtf8("С&правка"));
  QMenu* system = Action(form->N1)->menu();
  ASSERT_NE(system, nullptr);
  ASSERT_EQ(system->actions().size(), 4);
  EXPECT_EQ(system->actions()[0]->text(), QString::fromUtf8("&Новый диалог"));
  EXPECT_TRUE(system->actions()[1]->isSeparator());
  // A line carrying a shortcut is a bare line: no "-" and no shortcut text beside it.
  EXPECT_TRUE(system->actions()[1]->text().isEmpty());
  EXPECT_TRUE(system->actions()[2]->isChecked());
  EXPECT_FALSE(system->actions()[0]->isChecked());
  EXPECT_FALSE(system->actions()[3]->isEnabled());
  // A shortcut is shown beside its item but is no Qt shortcut.
  EXPECT_EQ(Action(form->N7)->text(), QString::fromUtf8("&О программе...\tCtrl+Z"));
  EXPECT_TRUE(Action(form->N7)->shortcut().isEmpty());
}

TEST_F(MenuPeerTest, ALineIsABareSeparatorWithOrWithoutAShortcut) {
  for (ShortCut shortcut : {ShortCut(), ShortCut(VK_F5), ShortCut::Ctrl('Z')}) {
    SCOPED_TRACE(shortcut.key);
    form->N3.SetShortCut(shortcut);
    EXPECT_TRUE(Action(form->N3)->isSeparator());
    EXPECT_TRUE(Action(form->N3)->text().isEmpty());
  }
  // An item that stops being a line gets its caption and shortcut back.
  form->N3.SetCaption("Line");
  EXPECT_FALSE(Action(form->N3)->isSeparator());
  EXPECT_EQ(Action(form->N3)->text(), "Line\tCtrl+Z");
}

TEST_F(MenuPeerTest, ChoosingAnItemRunsItsHandlerAndTheCheckMarksStayTheModels) {
  Action(form->N2)->trigger();
  EXPECT_EQ(form->n2_clicks, 1);
  // The check mark is a plain property: choosing the item changes it only when its handler does.
  Action(form->N4)->trigger();
  EXPECT_TRUE(form->N4.Checked());
  EXPECT_TRUE(Action(form->N4)->isChecked());
  // A disabled window takes no menu choice.
  form->SetEnabled(false);
  Action(form->N2)->trigger();
  EXPECT_EQ(form->n2_clicks, 1);
}

TEST_F(MenuPeerTest, ItemChangesReachTheMenu) {
  form->N2.SetCaption("Входящие выражения: [120]"_cp1251);
  EXPECT_EQ(Action(form->N2)->text(), QString::fromUtf8("Входящие выражения: [120]"));
  form->N4.SetChecked(false);
  EXPECT_FALSE(Action(form->N4)->isChecked());
  form->N5.SetEnabled(true);
  EXPECT_TRUE(Action(form->N5)->isEnabled());
  form->N1.SetEnabled(false);
  EXPECT_FALSE(Action(form->N1)->isEnabled());
  form->N2.SetVisible(false);
  EXPECT_FALSE(Action(form->N2)->isVisible());
}

TEST_F(MenuPeerTest, ALineAtTheEndOfAMenuIsDrawn) {
  // The keyboard window's menu ends with a line that carries F5.
  MenuItem line{&form->N6};
  line.SetCaption("-");
  line.SetShortCut(ShortCut(VK_F5));
  Pump();
  QMenu* help = Action(form->N6)->menu();
  ASSERT_NE(help, nullptr);
  help->popup(QPoint(0, 0));
  Pump();
  QAction* last = help->actions().back();
  ASSERT_TRUE(last->isSeparator());
  EXPECT_FALSE(help->actionGeometry(last).isEmpty());
  EXPECT_GT(help->actionGeometry(last).top(), help->actionGeometry(help->actions().front()).bottom());
  help->hide();
}

}  // namespace
}  // namespace forms::qt
