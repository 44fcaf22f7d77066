// TForm4: the design of the on-screen keyboard, its keys, its timer, F5 and its closing steps.
#include "conversation/unit4.h"

#include "conversation/unit1.h"
#include "conversation/word_completion.h"
#include "forms/keys.h"
#include "textfiles/text.h"

namespace conversation {

using namespace forms::literals;

// Builds the keyboard window entirely in code and turns clicks on its keys into changes of the
// main window's input line. The constructor places the controls and binds each event to a member
// function; DesignKeys does this for the keys from tables. A click then runs a small handler that
// goes through Append, directly or by way of TypeLetter, which picks the case from CapsFlag.
// Meanwhile the timer polls the line and sets which keys can be used. Closing by menu or by the
// window system ends in N2Click, which stops that timer.
TForm4::TForm4(forms::Application& app, TForm1& form1) : Form(app), form1_(form1) {
  SetCaption("Виртуальная клавиатура"_cp1251);
  // A fixed single frame without a window menu, hence without a close box.
  SetBorderStyle(forms::bsSingle);
  SetBorderIcons(0);
  SetMenu(&MainMenu1);
  SetClientSize(353, 145);
  SetColor(forms::clSilver);
  SetPosition(forms::poScreenCenter);
  SetFont(forms::Font{"MS Sans Serif", 8, {}, forms::clWindowText, forms::DEFAULT_CHARSET});

  // One pixel wider than the client area (354 against 353), so its last column falls outside. It
  // starts at 0, 0, so the places of its children are also client coordinates.
  TabControl1.SetBounds(0, 0, 354, 145);
  const forms::Font white{"MS Sans Serif", 8, {}, forms::clWhite, forms::DEFAULT_CHARSET};
  GroupBox1.SetBounds(3, 3, 305, 57);
  GroupBox1.SetCaption("Знаки:"_cp1251);
  GroupBox1.SetFont(white);
  // The boxes touch at 60 and end at 117 and 308, which leaves the strip from 119 down for the
  // blank and Caps Lock and the column from 310 for "Bcksp" and "[Enter]".
  GroupBox2.SetBounds(3, 60, 305, 57);
  GroupBox2.SetCaption("Буквы:"_cp1251);
  GroupBox2.SetFont(white);
  DesignKeys();

  // The keyboard's own timer runs from its creation, hidden or shown.
  T1.SetInterval(1);
  T1.SetEnabled(true);
  // Ticks and keys reach the main window through the reference form1_, so that form has to outlive
  // this one.
  T1.OnTimer = [this] { T1Timer(); };

  N1.SetCaption("&Система"_cp1251);
  N2.SetCaption("С&крыть виртуальную клавиатуру"_cp1251);
  N2.OnClick = [this] { N2Click(); };
  // The caption names no command, so the item is reached through its shortcut F5.
  N3.SetCaption("-");
  N3.SetShortCut(forms::ShortCut(forms::VK_F5));
  N3.OnClick = [this] { N3Click(); };

  OnCreate = [this] { FormCreate(); };
  // Closed by the window system in any other way: the steps of its menu item, which hide the window.
  OnClose = [this](forms::CloseAction& action) {
    // The steps run first and caNone follows, which leaves the form object in place to be opened
    // again with its CapsFlag.
    N2Click();
    action = forms::caNone;
  };
}

// Each table entry ties a button, its caption and its handler together by hand: nothing checks
// that the caption matches what the handler types. The order of entries is the order on screen,
// which the numbers in the button names do not follow. The numbers after a table are left, top and
// key width.
void TForm4::DesignKeys() {
  const forms::Font signs{"MS Sans Serif", 8, {}, forms::clWindowText, forms::DEFAULT_CHARSET};
  // The "&" key's caption doubles it: a single "&" would mark an access letter and show nothing.
  DesignRow({{SB4, "#", &TForm4::SB4Click},
             {SB5, "$", &TForm4::SB5Click},
             {SB6, "%", &TForm4::SB6Click},
             {SB7, "&&", &TForm4::SB7Click},
             {Sd8, "*", &TForm4::Sd8Click},
             {SB13, "+", &TForm4::SB13Click},
             {SB14, "=", &TForm4::SB14Click},
             {SB15, "\\", &TForm4::SB15Click},
             {SB16, "|", &TForm4::SB16Click},
             {SB17, "/", &TForm4::SB17Click},
             {SB18, "[", &TForm4::SB18Click},
             {SB19, "]", &TForm4::SB19Click},
             {SB20, "{", &TForm4::SB20Click},
             {SB21, "}", &TForm4::SB21Click},
             {SB64, "~", &TForm4::SB64Click},
             {SB65, "`", &TForm4::SB65Click}},
            25, 16, 16, signs);
  // Eleven keys of 16 span 65 to 241, centred under the sixteen above, which span 25 to 281. The
  // tops 16 and 33 differ by the key height of 17, so the rows touch.
  DesignRow({{SB28, ",", &TForm4::SB28Click},
             {SB27, ".", &TForm4::SB27Click},
             {SB2, "!", &TForm4::SB2Click},
             {SB22, "?", &TForm4::SB22Click},
             {SB9, "(", &TForm4::SB9Click},
             {SB10, ")", &TForm4::SB10Click},
             {SB11, "-", &TForm4::SB11Click},
             {SB12, ":", &TForm4::SB12Click},
             {SB24, "\"", &TForm4::SB24Click},
             {SB25, "<", &TForm4::SB25Click},
             {SB26, ">", &TForm4::SB26Click}},
            65, 33, 16, signs);

  const forms::Font letters{"MS Sans Serif", 8, {}, forms::clBlack, forms::DEFAULT_CHARSET};
  // Seventeen keys of 17 span 8 to 297; the sixteen of the next row span 16 to 288. A further key
  // in the first row would reach 314 and leave the box, which is 305 wide.
  DesignRow({{SB29, "А"_cp1251, &TForm4::SB29Click},
             {SB30, "Б"_cp1251, &TForm4::SB30Click},
             {SB31, "В"_cp1251, &TForm4::SB31Click},
             {SB32, "Г"_cp1251, &TForm4::SB32Click},
             {SB33, "Д"_cp1251, &TForm4::SB33Click},
             {SB34, "Е"_cp1251, &TForm4::SB34Click},
             {SB35, "Ё"_cp1251, &TForm4::SB35Click},
             {SB36, "Ж"_cp1251, &TForm4::SB36Click},
             {SB37, "З"_cp1251, &TForm4::SB37Click},
             {SB38, "И"_cp1251, &TForm4::SB38Click},
             {SB39, "Й"_cp1251, &TForm4::SB39Click},
             {SB40, "К"_cp1251, &TForm4::SB40Click},
             {SB41, "Л"_cp1251, &TForm4::SB41Click},
             {SB42, "М"_cp1251, &TForm4::SB42Click},
             {SB43, "Н"_cp1251, &TForm4::SB43Click},
             {SB44, "О"_cp1251, &TForm4::SB44Click},
             {SB45, "П"_cp1251, &TForm4::SB45Click}},
            8, 16, 17, letters);
  DesignRow({{SB46, "Р"_cp1251, &TForm4::SB46Click},
             {SB47, "С"_cp1251, &TForm4::SB47Click},
             {SB48, "Т"_cp1251, &TForm4::SB48Click},
             {SB49, "У"_cp1251, &TForm4::SB49Click},
             {SB50, "Ф"_cp1251, &TForm4::SB50Click},
             {SB51, "Х"_cp1251, &TForm4::SB51Click},
             {SB52, "Ц"_cp1251, &TForm4::SB52Click},
             {SB53, "Ч"_cp1251, &TForm4::SB53Click},
             {SB54, "Ш"_cp1251, &TForm4::SB54Click},
             {SB55, "Щ"_cp1251, &TForm4::SB55Click},
             {SB56, "Ъ"_cp1251, &TForm4::SB56Click},
             {SB57, "Ы"_cp1251, &TForm4::SB57Click},
             {SB58, "Ь"_cp1251, &TForm4::SB58Click},
             {SB59, "Э"_cp1251, &TForm4::SB59Click},
             {SB60, "Ю"_cp1251, &TForm4::SB60Click},
             {SB61, "Я"_cp1251, &TForm4::SB61Click}},
            16, 33, 17, letters);

  // These keys differ in size, so each carries its own bounds and goes straight to DesignKey.
  // DesignRow's font step is therefore not applied to them.
  struct Wide {
    forms::SpeedButton& key;
    std::string caption;
    forms::Rect bounds;
    Handler handler;
  };
  // The Caps Lock caption here must stay the same text that SB63Click writes for CapsFlag 0, or
  // the key would change its wording after two clicks.
  const Wide wide[] = {
      {SB62, "Bcksp", {310, 9, 41, 50}, &TForm4::SB62Click},
      {SB66, "[Enter]", {310, 65, 41, 51}, &TForm4::SB66Click},
      {SB23, "Пробел"_cp1251, {26, 119, 134, 22}, &TForm4::SB23Click},
      {SB63, "Caps Lock [не нажат]"_cp1251, {161, 119, 123, 22}, &TForm4::SB63Click},
  };
  for (const Wide& w : wide) DesignKey(w.key, w.caption, w.bounds, w.handler);
}

// With left 25 and width 16 the keys start at 25, 41, 57 and so on, the sixteenth at 265. The
// list's elements are const, but each holds a reference, so the form's own buttons are still
// changed.
void TForm4::DesignRow(std::initializer_list<KeyDesign> row, int left, int top, int width,
                       const forms::Font& font) {
  int x = left;
  for (const KeyDesign& k : row) {
    // Set on every key, because the group boxes around them carry the white font of their
    // captions.
    k.key.SetFont(font);
    DesignKey(k.key, k.caption, {x, top, width, 17}, k.handler);
    x += width;
  }
}

void TForm4::DesignKey(forms::SpeedButton& key, std::string_view caption, const forms::Rect& bounds,
                       Handler handler) {
  key.SetFlat(true);
  key.SetCaption(caption);
  key.SetBounds(bounds.left, bounds.top, bounds.width, bounds.height);
  // The member pointer is captured by value, so the binding stays valid after the tables in
  // DesignKeys are gone.
  key.OnClick = [this, handler] { (this->*handler)(); };
}

// Agrees with the "не нажат" caption from DesignKeys; SB63Click corrects the caption only on a
// click.
void TForm4::FormCreate() { CapsFlag = 0; }

// Nothing in this class starts the timer again; opening the keyboard from the main window does.
void TForm4::N2Click() {
  T1.SetEnabled(false);
  form1_.CloseAuxiliaryWindow(*this);
}

// With "при" in the line and "ВЕТ" in Talk the line becomes "привет". The rest is added in lower
// case whatever CapsFlag says.
void TForm4::N3Click() {
  // Talk's caption holds the completion rest of the moment the keyboard was opened; an empty one leaves
  // the line as it is, but the search is started all the same.
  Append(forms::AnsiLowerCase(form1_.Talk.Caption()));
  // The search waits for T11's tick, so it sees the line already extended.
  form1_.T11.SetEnabled(true);
}

// Polling also catches changes made elsewhere, such as the line being emptied on sending. The
// keys' state can lag by one tick, so SB62Click still checks for an empty line itself.
void TForm4::T1Timer() {
  const bool has_text = !form1_.Input.Text().empty();
  SB62.SetEnabled(has_text);
  SB66.SetEnabled(has_text);
  // The main window's pump is stopped while the keyboard is shown: this keeps its F5 item current.
  form1_.N23.SetEnabled(ShowsCompletion(form1_.SB1.Panel(0).Text()));
}

// Caret, selection and the line's length limit play no part here. The view is made a string first
// because std::string has no operator+ for a string_view.
void TForm4::Append(std::string_view text) { form1_.Input.SetText(form1_.Input.Text() + std::string(text)); }

// Each argument is a single cp1251 byte. A CapsFlag other than 0 or 1 would type nothing;
// SB63Click keeps it to these two values.
void TForm4::TypeLetter(std::string_view lower, std::string_view upper) {
  if (CapsFlag == 0) Append(lower);
  if (CapsFlag == 1) Append(upper);
}

void TForm4::SB4Click() { Append("#"); }
void TForm4::SB5Click() { Append("$"); }
void TForm4::SB6Click() { Append("%"); }
// Types one "&" although the caption holds two.
void TForm4::SB7Click() { Append("&"); }
void TForm4::Sd8Click() { Append("*"); }
void TForm4::SB13Click() { Append("+"); }
void TForm4::SB14Click() { Append("="); }
void TForm4::SB15Click() { Append("\\"); }
void TForm4::SB16Click() { Append("|"); }
void TForm4::SB17Click() { Append("/"); }
void TForm4::SB18Click() { Append("["); }
void TForm4::SB19Click() { Append("]"); }
void TForm4::SB20Click() { Append("{"); }
void TForm4::SB21Click() { Append("}"); }
void TForm4::SB64Click() { Append("~"); }
void TForm4::SB65Click() { Append("`"); }
void TForm4::SB28Click() { Append(","); }
void TForm4::SB27Click() { Append("."); }
void TForm4::SB2Click() { Append("!"); }
void TForm4::SB22Click() { Append("?"); }
void TForm4::SB9Click() { Append("("); }
void TForm4::SB10Click() { Append(")"); }
void TForm4::SB11Click() { Append("-"); }
void TForm4::SB12Click() { Append(":"); }
void TForm4::SB24Click() { Append("\""); }
void TForm4::SB25Click() { Append("<"); }
void TForm4::SB26Click() { Append(">"); }

// Lower case comes first, upper case second; swapped arguments would invert Caps Lock for that
// letter.
void TForm4::SB29Click() { TypeLetter("а"_cp1251, "А"_cp1251); }
void TForm4::SB30Click() { TypeLetter("б"_cp1251, "Б"_cp1251); }
void TForm4::SB31Click() { TypeLetter("в"_cp1251, "В"_cp1251); }
void TForm4::SB32Click() { TypeLetter("г"_cp1251, "Г"_cp1251); }
void TForm4::SB33Click() { TypeLetter("д"_cp1251, "Д"_cp1251); }
void TForm4::SB34Click() { TypeLetter("е"_cp1251, "Е"_cp1251); }
// Both forms are spelled out, so no case arithmetic is involved: ё and Ё lie 0x10 apart in cp1251,
// the other letters 0x20.
void TForm4::SB35Click() { TypeLetter("ё"_cp1251, "Ё"_cp1251); }
void TForm4::SB36Click() { TypeLetter("ж"_cp1251, "Ж"_cp1251); }
void TForm4::SB37Click() { TypeLetter("з"_cp1251, "З"_cp1251); }
void TForm4::SB38Click() { TypeLetter("и"_cp1251, "И"_cp1251); }
void TForm4::SB39Click() { TypeLetter("й"_cp1251, "Й"_cp1251); }
void TForm4::SB40Click() { TypeLetter("к"_cp1251, "К"_cp1251); }
void TForm4::SB41Click() { TypeLetter("л"_cp1251, "Л"_cp1251); }
void TForm4::SB42Click() { TypeLetter("м"_cp1251, "М"_cp1251); }
void TForm4::SB43Click() { TypeLetter("н"_cp1251, "Н"_cp1251); }
void TForm4::SB44Click() { TypeLetter("о"_cp1251, "О"_cp1251); }
void TForm4::SB45Click() { TypeLetter("п"_cp1251, "П"_cp1251); }
void TForm4::SB46Click() { TypeLetter("р"_cp1251, "Р"_cp1251); }
void TForm4::SB47Click() { TypeLetter("с"_cp1251, "С"_cp1251); }
void TForm4::SB48Click() { TypeLetter("т"_cp1251, "Т"_cp1251); }
void TForm4::SB49Click() { TypeLetter("у"_cp1251, "У"_cp1251); }
void TForm4::SB50Click() { TypeLetter("ф"_cp1251, "Ф"_cp1251); }
void TForm4::SB51Click() { TypeLetter("х"_cp1251, "Х"_cp1251); }
void TForm4::SB52Click() { TypeLetter("ц"_cp1251, "Ц"_cp1251); }
void TForm4::SB53Click() { TypeLetter("ч"_cp1251, "Ч"_cp1251); }
void TForm4::SB54Click() { TypeLetter("ш"_cp1251, "Ш"_cp1251); }
void TForm4::SB55Click() { TypeLetter("щ"_cp1251, "Щ"_cp1251); }
void TForm4::SB56Click() { TypeLetter("ъ"_cp1251, "Ъ"_cp1251); }
void TForm4::SB57Click() { TypeLetter("ы"_cp1251, "Ы"_cp1251); }
void TForm4::SB58Click() { TypeLetter("ь"_cp1251, "Ь"_cp1251); }
void TForm4::SB59Click() { TypeLetter("э"_cp1251, "Э"_cp1251); }
void TForm4::SB60Click() { TypeLetter("ю"_cp1251, "Ю"_cp1251); }
void TForm4::SB61Click() { TypeLetter("я"_cp1251, "Я"_cp1251); }

void TForm4::SB23Click() { Append(" "); }

// One byte is one character in cp1251, so "да" becomes "д".
void TForm4::SB62Click() {
  const std::string& text = form1_.Input.Text();
  // An empty line is not written, so its change handling does not run.
  if (text.empty()) return;
  // substr builds a separate string before SetText replaces the text that the reference may point
  // to.
  form1_.Input.SetText(text.substr(0, text.size() - 1));
}

// Speak may still show disabled, since the main window's pump is stopped; T1Timer limits "[Enter]"
// to a line with text instead.
void TForm4::SB66Click() { form1_.Speak.Click(); }

// 0 becomes 1, and 1 becomes 2 and wraps to 0. The caption is chosen after the wrap, so it shows
// the new state.
void TForm4::SB63Click() {
  CapsFlag = CapsFlag + 1;
  if (CapsFlag == 2) CapsFlag = 0;
  SB63.SetCaption(CapsFlag == 0 ? "Caps Lock [не нажат]"_cp1251 : "Caps Lock [нажат]"_cp1251);
}

}  // namespace conversation
