// A small window for the Qt backend's tests with one control of each kind, a menu and a default button
// off screen, laid out as the programs lay out theirs.
#pragma once

#include "forms/button.h"
#include "forms/check_box.h"
#include "forms/combo_box.h"
#include "forms/dialogs.h"
#include "forms/edit.h"
#include "forms/form.h"
#include "forms/image.h"
#include "forms/label.h"
#include "forms/list_box.h"
#include "forms/memo.h"
#include "forms/menu.h"
#include "forms/panel.h"
#include "forms/rich_edit.h"
#include "forms/spin_edit.h"
#include "forms/status_bar.h"
#include "forms/timer.h"
#include "forms/value_list_editor.h"
#include "textfiles/text.h"

namespace forms::qt::testing {

// The controls are members, so they exist before the constructor body sets them up. Parents are
// declared before their children because each child is given its parent's address as it is
// constructed; moving a child above its parent would hand it an object not yet built.
class AllControlsForm : public Form {
 public:
  // The click handlers capture this and write to the counters of the same object. String literals
  // with Cyrillic text are converted from UTF-8 to code page 1251 before they are set; plain ASCII
  // ones are passed as they are.
  explicit AllControlsForm(Application& app) : Form(app) {
    using forms::Utf8ToCp1251;
    SetCaption(Utf8ToCp1251("Проба окна"));
    SetBorderStyle(bsSingle);
    SetBorderIcons(biSystemMenu | biMinimize);
    SetMenu(&MainMenu1);
    // The rows fill the client height from the top: 150 for the first tab control, 30 for the
    // second and 120 for the group make 300, leaving 30 in which the status bar takes 19.
    SetClientSize(420, 330);
    SetPosition(poScreenCenter);
    N1.SetCaption(Utf8ToCp1251("&Система"));
    N2.SetCaption(Utf8ToCp1251("&Новый диалог"));
    N2.OnClick = [this] { ++n2_clicks; };
    N3.SetCaption("-");
    // The item with "-" for a caption still has a shortcut and a handler, so f5_clicks can show
    // whether the key reaches it.
    N3.SetShortCut(ShortCut(VK_F5));
    N3.OnClick = [this] { ++f5_clicks; };
    N4.SetCaption(Utf8ToCp1251("Разрешить программе повторяться"));
    N4.SetChecked(true);
    N5.SetCaption(Utf8ToCp1251("В&ыход"));
    N5.SetEnabled(false);
    N6.SetCaption(Utf8ToCp1251("С&правка"));
    N7.SetCaption(Utf8ToCp1251("&О программе..."));
    N7.SetShortCut(ShortCut::Ctrl('Z'));

    TabControl1.SetBounds(0, 0, 420, 150);
    // The rich view's tests rely on these settings. The width of 300 is behind their centring and
    // overflow checks, and centred text without word wrap is the combination in which the peer has
    // to redo the layout after the first line.
    View.SetBounds(3, 5, 300, 140);
    View.SetReadOnly(true);
    View.SetAlignment(taCenter);
    View.SetScrollBars(ssBoth);
    View.SetWordWrap(false);
    View.SetHint(Utf8ToCp1251("Поле для отображения диалога"));
    View.SetShowHint(true);
    View.SetCursor(crNo);
    // From -200 with a width of 186 the button ends at -14, wholly left of its parent. It is not
    // hidden, just out of sight, and as the default button it is there to be pressed with Enter.
    Talk.SetBounds(-200, 107, 186, 17);
    Talk.SetCaption(Utf8ToCp1251("<ENTER> (Для кнопки сказать)"));
    Talk.SetDefault(true);
    Talk.OnClick = [this] { ++talks; };
    Memo1.SetBounds(306, 5, 110, 60);
    List.SetBounds(306, 70, 110, 40);
    Values.SetBounds(0, 0, 10, 10);
    // Gives the tests a control that is invisible from the start, besides the hidden button in the
    // group.
    Values.SetVisible(false);

    TabControl2.SetBounds(0, 150, 420, 30);
    Input.SetBounds(3, 5, 200, 21);
    // The limit is small so that a short typed word already goes past it.
    Input.SetMaxLength(5);
    Input.SetFontCharset(RUSSIAN_CHARSET);
    Input.SetHint(Utf8ToCp1251("Поле для ввода фразы пользователя"));
    Input.SetShowHint(true);
    Speak.SetBounds(206, 5, 86, 22);
    Speak.SetCaption(Utf8ToCp1251("&Сказать"));
    Speak.SetFlat(true);
    Speak.SetCursor(crHandPoint);
    Speak.OnClick = [this] { ++speaks; };
    Spin.SetBounds(300, 5, 60, 21);
    Spin.SetMinValue(1);
    Spin.SetMaxValue(10);

    Group.SetBounds(0, 180, 420, 120);
    Group.SetCaption(Utf8ToCp1251("Знаки:"));
    Check.SetBounds(8, 16, 150, 17);
    Check.SetCaption(Utf8ToCp1251("Визуальные эффекты"));
    // Checked before OnClick is assigned, so setting the initial state cannot count as a click and
    // check_clicks starts at 0.
    Check.SetChecked(true);
    Check.OnClick = [this] { ++check_clicks; };
    Radio1.SetBounds(8, 36, 100, 17);
    Radio1.SetCaption("One");
    Radio2.SetBounds(110, 36, 100, 17);
    Radio2.SetCaption("Two");
    // Both radio buttons share one parent, so a test can choose the second and see the first give
    // way.
    Radio1.SetChecked(true);
    Combo.SetBounds(8, 56, 120, 21);
    Combo.Items().Add("To speak");
    Combo.Items().Add("Cansel");
    // The text equals the first item added above, so the combo box starts with a value that is in
    // its list.
    Combo.SetText("To speak");
    Push.SetBounds(200, 56, 100, 25);
    Push.SetCaption(Utf8ToCp1251("&История"));
    Push.OnClick = [this] { ++pushes; };
    Label1.SetBounds(8, 84, 200, 13);
    // In a caption a single ampersand marks the access key and a doubled one stands for the
    // character itself, so this should read "a&b".
    Label1.SetCaption("Email: a&&b");
    Picture.SetBounds(300, 84, 40, 30);
    Picture.SetStretch(true);
    Panel1.SetBounds(350, 84, 60, 30);
    Hidden.SetBounds(220, 16, 50, 17);
    Hidden.SetVisible(false);
    Disabled.SetBounds(280, 16, 50, 17);
    Disabled.SetCaption("Off");
    Disabled.SetEnabled(false);

    SB1.SetHeight(19);
    SB1.AddPanel(130);
    SB1.AddPanel(100);
    // The panels take 130 + 100 + 50 = 280 of the 420 available; the first two are given no text
    // here.
    SB1.AddPanel(50).SetText(Utf8ToCp1251("Режим Cpu\\User"));
    // Comes last, when the controls are set up, and makes the input field the one that has the
    // focus at the start.
    SetActiveControl(&Input);
  }

  // One counter for each handler set above, from zero, so a test can tell a click that came once
  // from one that came twice or not at all.
  int talks = 0;
  int speaks = 0;
  int pushes = 0;
  int check_clicks = 0;
  int n2_clicks = 0;
  int f5_clicks = 0;

  MainMenu MainMenu1{this};
  MenuItem N1{&MainMenu1};
  MenuItem N2{&N1};
  MenuItem N3{&N1};
  MenuItem N4{&N1};
  MenuItem N5{&N1};
  MenuItem N6{&MainMenu1};
  MenuItem N7{&N6};
  TabControl TabControl1{this};
  RichEdit View{&TabControl1};
  Button Talk{&TabControl1};
  Memo Memo1{&TabControl1};
  ListBox List{&TabControl1};
  ValueListEditor Values{&TabControl1};
  TabControl TabControl2{this};
  Edit Input{&TabControl2};
  SpeedButton Speak{&TabControl2};
  SpinEdit Spin{&TabControl2};
  GroupBox Group{this};
  CheckBox Check{&Group};
  RadioButton Radio1{&Group};
  RadioButton Radio2{&Group};
  ComboBox Combo{&Group};
  Button Push{&Group};
  Label Label1{&Group};
  Image Picture{&Group};
  Panel Panel1{&Group};
  Button Hidden{&Group};
  Button Disabled{&Group};
  StatusBar SB1{this};
  ColorDialog ColorDialog1{this};
  FontDialog FontDialog1{this};
};

}  // namespace forms::qt::testing
