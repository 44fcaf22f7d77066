// TForm3: the design of the about box, its picture, the history text and its folding, and its closing
// steps.
#include "conversation/unit3.h"

#include <string>

#include "conversation/unit1.h"
#include "textfiles/text.h"

namespace conversation {

using namespace forms::literals;

namespace {

// What the classic dialog frame adds to the client height: a 3-pixel frame above and below and a
// 19-pixel caption. The two design heights are meant for it.
constexpr int kClassicFrameHeight = 3 + 19 + 3;

// The credits: one text whose items are parted by runs of blanks wider than the label, so that the word
// wrap puts every item on a line of its own.
std::string Credits() {
  const std::string gap(64, ' ');
  return "Zorvtalk"_cp1251 + gap + "C++20, Qt 6"_cp1251 + gap + "Команда Zorvane"_cp1251;
}

}  // namespace

TForm3::TForm3(forms::Application& app, TForm1& form1) : Form(app), form1_(form1) {
  SetCaption("О программе"_cp1251);
  SetBorderStyle(forms::bsDialog);
  SetBorderIcons(0);
  SetColor(forms::clSilver);
  SetPosition(forms::poScreenCenter);
  SetCursor(forms::crArrow);
  SetFont(forms::Font{"MS Sans Serif", 8, {}, forms::clWindowText, forms::DEFAULT_CHARSET});
  // 377 wide inside the frame; collapsed, the outer height shows the upper panel alone.
  SetClientWidth(377);
  Collapse();

  TabControl1.SetBounds(0, 0, 377, 153);
  Bevel1.SetBounds(2, 2, 373, 149);
  Label2.SetBounds(8, 8, 120, 14);
  Label2.SetCaption("АВТОР ПРОДУКТА:"_cp1251);
  Label2.SetFont(forms::Font{
      "Courier New", 8, {forms::fsBold, forms::fsItalic}, forms::clWindowText, forms::DEFAULT_CHARSET});
  Inform.SetBounds(8, 24, 179, 108);
  Inform.SetStretch(true);
  Inform.SetHint("Здесь мне 5 лет."_cp1251);
  Inform.SetShowHint(true);
  Label3.SetBounds(8, 134, 179, 13);
  Label3.SetCaption("Email: zorvane@example.org"_cp1251);
  Label1.SetBounds(192, 8, 177, 64);
  Label1.SetWordWrap(true);
  Label1.SetCaption(Credits());
  Button1.SetBounds(188, 88, 185, 25);
  Button1.SetCaption("История"_cp1251);
  Button1.SetCursor(forms::crHandPoint);
  Button2.SetBounds(188, 118, 185, 25);
  Button2.SetCaption("Закрыть"_cp1251);
  Button2.SetCursor(forms::crHandPoint);

  TabControl2.SetBounds(0, 153, 376, 148);
  Memo1.SetBounds(4, 4, 368, 140);
  Memo1.SetReadOnly(true);
  Memo1.SetScrollBars(forms::ssBoth);
  Memo1.SetWordWrap(false);
  Memo1.SetColor(forms::clSilver);
  Memo1.SetCursor(forms::crNo);
  Memo1.SetFont(forms::Font{"Courier New", 8, {}, forms::clWindowText, forms::DEFAULT_CHARSET});

  Button1.OnClick = [this] { Button1Click(); };
  Button2.OnClick = [this] { Button2Click(); };
  OnCreate = [this] { FormCreate(); };
  // Closed by the window system in any other way: the steps of "Закрыть", which hide the window.
  OnClose = [this](forms::CloseAction& action) {
    Button2Click();
    action = forms::caNone;
  };
}

void TForm3::FormCreate() { Inform.Picture().LoadFromFile(kAboutPictureFile); }

void TForm3::Button1Click() {
  // A missing or unreadable file ends the click here: the memo and the height stay as they were.
  Memo1.Lines().LoadFromFile(kHistoryFile);
  // The state is told by the height: one pixel taller, then the collapsed height plus one becomes the
  // expanded one and the expanded height plus one the collapsed one.
  const int collapsed = CollapsedHeight();
  const int expanded = ExpandedHeight();
  SetHeight(Height() + 1);
  if (Height() == collapsed + 1) {
    SetHeight(expanded);
  } else if (Height() == expanded + 1) {
    SetHeight(collapsed);
  }
}

void TForm3::Button2Click() { form1_.CloseAuxiliaryWindow(*this); }

int TForm3::CollapsedHeight() const {
  const forms::FrameExtents f = Frame();
  return kAboutCollapsedHeight - kClassicFrameHeight + f.top + f.bottom;
}

int TForm3::ExpandedHeight() const {
  const forms::FrameExtents f = Frame();
  return kAboutExpandedHeight - kClassicFrameHeight + f.top + f.bottom;
}

void TForm3::Collapse() { SetHeight(CollapsedHeight()); }

}  // namespace conversation
