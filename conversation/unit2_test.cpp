// The exchange-file dialog: its design and its closing steps.
#include "conversation/unit2.h"

#include <gtest/gtest.h>

#include "conversation/zorvtalk_test_fixture.h"

namespace conversation::testing {
namespace {

class EditorWindowTest : public ZorvtalkTest {};

TEST_F(EditorWindowTest, Design) {
  ASSERT_EQ(StartProgram(), 0);
  TForm2& d = form2();
  EXPECT_EQ(U(d.Caption()), "Редактор");
  EXPECT_EQ(d.BorderStyle(), forms::bsDialog);
  EXPECT_FALSE(d.HasCloseBox());
  EXPECT_FALSE(d.Resizable());
  EXPECT_EQ(d.ClientWidth(), 305);
  EXPECT_EQ(d.ClientHeight(), 185);
  EXPECT_EQ(d.Position(), forms::poScreenCenter);
  EXPECT_EQ(d.Font().name, "MS Sans Serif");
  EXPECT_EQ(d.Font().size, 8);
  EXPECT_FALSE(d.Visible());

  EXPECT_EQ(U(d.GroupBox1.Caption()), "Путь файла для внешнего ввода-вывода:");
  EXPECT_EQ(d.Edit1.Parent(), &d.GroupBox1);
  EXPECT_EQ(U(d.Edit1.Text()), "D:\\Txt.Dat");
  EXPECT_EQ(d.Edit1.Color(), forms::clHighlightText);
  EXPECT_EQ(U(d.GroupBox2.Caption()), "Считывание фразы из файла:");
  EXPECT_EQ(U(d.RB1.Caption()), "По нажатию клавиши [ENTER]");
  EXPECT_TRUE(d.RB1.Checked());
  EXPECT_EQ(U(d.RB2.Caption()), "По таймеру  каждые:");
  EXPECT_FALSE(d.RB2.Checked());
  EXPECT_EQ(d.SpinEdit1.Value(), 1);
  EXPECT_EQ(d.SpinEdit1.Text(), "1");
  EXPECT_EQ(d.SpinEdit1.MinValue(), 1);
  EXPECT_EQ(d.SpinEdit1.MaxValue(), 36000);
  EXPECT_EQ(d.SpinEdit1.Increment(), 1);
  EXPECT_FALSE(d.SpinEdit1.Enabled());
  EXPECT_EQ(d.SpinEdit1.Color(), d.Edit1.Color());
  EXPECT_EQ(U(d.Label1.Caption()), "сек.");
  EXPECT_EQ(U(d.Button1.Caption()), "Хорошо");
  EXPECT_EQ(U(d.Button2.Caption()), "Отмена");
  // Enter and Escape press neither button.
  EXPECT_EQ(d.DefaultButton(), nullptr);
  EXPECT_EQ(d.CancelButton(), nullptr);
  // Every control lies inside the client area.
  const forms::Control* const controls[] = {&d.GroupBox1, &d.GroupBox2, &d.Button1, &d.Button2};
  for (const forms::Control* c : controls) {
    EXPECT_GE(c->Left(), 0);
    EXPECT_GE(c->Top(), 0);
    EXPECT_LE(c->BoundsRect().Right(), 305);
    EXPECT_LE(c->BoundsRect().Bottom(), 185);
  }
}

struct CloseCase {
  const char* name;
  int button;  // 1 "Хорошо", 2 "Отмена", 0 the window system
};

class EditorCloseTest : public EditorWindowTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(EditorCloseTest, ClosesThroughTheMainWindow) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm2& d = form2();
  form1().OpenAuxiliaryWindow(d);
  switch (GetParam().button) {
    case 1:
      EXPECT_TRUE(app->ClickControl(d.Button1));
      break;
    case 2:
      EXPECT_TRUE(app->ClickControl(d.Button2));
      break;
    default:
      EXPECT_TRUE(CloseByWindowSystem(d));
  }
  EXPECT_FALSE(d.Visible());
  EXPECT_TRUE(form1().Enabled());
  EXPECT_TRUE(form1().T1.Enabled());
  EXPECT_TRUE(form1().Active());
  EXPECT_TRUE(ErrorBoxes().empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, EditorCloseTest,
                         ::testing::Values(CloseCase{"Ok", 1}, CloseCase{"Cancel", 2},
                                           CloseCase{"WindowSystem", 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace conversation::testing
