// The main window's appearance items: the colour and font items of "Настройки", the defaults item, full
// screen and the repeat option, driven through the menu with scripted colour and font dialogs.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "conversation/dialogue_test_support.h"

namespace conversation::testing {
namespace {

using Dialog = forms::HeadlessBackend::DialogKind;

// Each test writes the settings rows it needs, starts the program, queues the dialog answers,
// chooses a menu item and then reads back controls, dialogs, the N13 mark and the backend's dialog
// records. The order matters: rows take effect during the start, and answers are used up in the
// order they were queued, one per dialog opened. Tables of pointers to members let one loop run
// the same checks over several items. The later tests cover the layout switch and the repeat
// option, which open no dialog and are checked through control bounds and the settings list.
class AppearanceTest : public DialogueWindowTest {
 protected:
  // The settings list as Zorvtalk holds it in memory (UTF-8).
  std::vector<std::string> SettingsLines() const { return Utf8(form1().Settings().Lines()); }
};

// Every colour and font item, by name for the failure messages.
struct NamedItem {
  const char* name;
  // A pointer to member, since the table is built before any window exists; f.*entry.item finds
  // the item in the running form.
  forms::MenuItem TForm1::*item;
};
// The ten items whose handlers take the defaults mark off. N13 is absent because it sets the mark
// itself.
const NamedItem kColourAndFontItems[] = {
    {"N6", &TForm1::N6},
    {"N21", &TForm1::N21},
    {"N16", &TForm1::N16},
    {"N9", &TForm1::N9},
    {"User1", &TForm1::User1},
    {"Cpu1", &TForm1::Cpu1},
    {"Mystring2", &TForm1::Mystring2},
    {"User2", &TForm1::User2},
    {"Cpu2", &TForm1::Cpu2},
    {"Mystring1", &TForm1::Mystring1},
};

// --- Colour items ------------------------------------------------------------------------------------------

TEST_F(AppearanceTest, ColourAndFontItemsClearTheDefaultsMarkEvenWhenCancelled) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  for (const NamedItem& entry : kColourAndFontItems) {
    SCOPED_TRACE(entry.name);
    // Set again on every pass, because the item before has just cleared it; otherwise the check
    // below would hold without this item doing anything.
    f.N13.SetChecked(true);
    // No scripted answer: every dialog the item opens is cancelled.
    ASSERT_TRUE(Choose(f.*entry.item));
    // The handlers clear the mark before they open a dialog, so the answer given there has no
    // influence on it.
    EXPECT_FALSE(f.N13.Checked());
  }
  EXPECT_TRUE(ErrorBoxes().empty());
}

// The items with one colour dialog whose OK sets one property and whose Cancel sets nothing.
struct ColourCase {
  const char* name;
  forms::MenuItem TForm1::*item;
  forms::ColorDialog TForm1::*dialog;
  // Reads the property the item is meant to change. For the two line-colour items that is the
  // dialog's own colour, which later lines are drawn with; for the others it is a property of the
  // window, the view or the input line.
  std::function<forms::Color(TForm1&)> target;
};

const ColourCase kColourCases[] = {
    {"main background", &TForm1::N6, &TForm1::ColorDialog1, [](TForm1& f) { return f.Color(); }},
    {"view background", &TForm1::N21, &TForm1::ColorDialog1, [](TForm1& f) { return f.RE1.Color(); }},
    {"input background", &TForm1::N16, &TForm1::ColorDialog1, [](TForm1& f) { return f.Input.Color(); }},
    {"input text", &TForm1::Mystring2, &TForm1::ColorDialog1, [](TForm1& f) { return f.Input.Font().color; }},
    {"user lines", &TForm1::User1, &TForm1::ColorDialog2, [](TForm1& f) { return f.ColorDialog2.Color(); }},
    {"program lines", &TForm1::Cpu1, &TForm1::ColorDialog3, [](TForm1& f) { return f.ColorDialog3.Color(); }},
};

TEST_F(AppearanceTest, ColourItemsTakeTheColourOnOkAndNothingOnCancel) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  // The cancel pass goes first, while the targets still hold their colours from the start, so the
  // OK pass then shows a change made by the item and not one left by an earlier pass.
  for (const bool ok : {false, true}) {
    for (const ColourCase& c : kColourCases) {
      SCOPED_TRACE(std::string(c.name) + (ok ? ", OK" : ", Cancel"));
      f.N13.SetChecked(true);
      // A colour in the dialog that differs from its target, so that the dialog's opening colour shows.
      (f.*c.dialog).SetColor(forms::clTeal);
      // Must be read after teal is put into the dialog. For User1 and Cpu1 the target is that
      // dialog, so the value to keep on Cancel is teal, not the colour from before this pass.
      const forms::Color before = c.target(f);
      const forms::TextAttributes view_before = f.RE1.SelAttributes();
      // Drops the records of earlier passes, so that the count of one and index 0 below refer to
      // this item's dialog.
      backend.ClearRecords();
      if (ok) {
        backend.QueueColorOk(forms::clRed);
      } else {
        backend.QueueColorCancel();
      }
      ASSERT_TRUE(Choose(f.*c.item));
      ASSERT_EQ(backend.Dialogs().size(), 1u);
      EXPECT_EQ(backend.Dialogs()[0].kind, Dialog::kColor);
      EXPECT_EQ(backend.Dialogs()[0].color, forms::clTeal);
      EXPECT_EQ(c.target(f), ok ? forms::clRed : before);
      // The dialog keeps an accepted colour as its own; after a cancel it still holds the teal it
      // was opened with.
      EXPECT_EQ((f.*c.dialog).Color(), ok ? forms::clRed : forms::clTeal);
      // Only the line colours reach the view's current attributes, and only on OK.
      const bool line_colour = c.item == &TForm1::User1 || c.item == &TForm1::Cpu1;
      // Starting from a copy of the earlier attributes makes the comparison cover face, size and
      // style too, which a colour item must leave as they were.
      forms::TextAttributes view_expected = view_before;
      if (ok && line_colour) view_expected.color = forms::clRed;
      EXPECT_EQ(f.RE1.SelAttributes(), view_expected);
      EXPECT_FALSE(f.N13.Checked());
    }
  }
}

TEST_F(AppearanceTest, SharedColourDialogOpensWithTheColourLastChosenInIt) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  backend.ClearRecords();
  // One answer per item in the order chosen: N6 takes navy, N21 is cancelled, N16 takes lime. All
  // three share ColorDialog1, so the cancelled run passes navy on to the third.
  backend.QueueColorOk(forms::clNavy);
  backend.QueueColorCancel();
  backend.QueueColorOk(forms::clLime);
  ASSERT_TRUE(Choose(f.N6));
  ASSERT_TRUE(Choose(f.N21));
  ASSERT_TRUE(Choose(f.N16));
  ASSERT_EQ(backend.Dialogs().size(), 3u);
  EXPECT_EQ(backend.Dialogs()[0].color, forms::clBlack);
  EXPECT_EQ(backend.Dialogs()[1].color, forms::clNavy);
  EXPECT_EQ(backend.Dialogs()[2].color, forms::clNavy);
  EXPECT_EQ(f.Color(), forms::clNavy);
  // This number is clSilver, the view's background from the start, which the cancelled N21 left in
  // place although the dialog was showing navy.
  EXPECT_EQ(f.RE1.Color(), 12632256);
  EXPECT_EQ(f.Input.Color(), forms::clLime);
}

TEST_F(AppearanceTest, ButtonColoursRunThreeDialogsAndACancelledFirstRunLeavesSpeak) {
  // Three distinct colours that no dialog here returns, so a button that kept its own colour can
  // be told from one that took the dialog's. Speak must still be 112 after its cancelled run; had
  // the handler applied the dialog's colour anyway, it would be black.
  SetConfigRow(12, "Colour fonts push buttons on panels \"To speak\"=112");
  SetConfigRow(13, "Colour fonts push buttons on panels \"Cansel\"=113");
  SetConfigRow(14, "Colour fonts push buttons on panels \"En/Rus\"=114");
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  backend.ClearRecords();
  // The answers go to Speak, Cancel and EnRus in turn, the order in which N9Click walks the
  // buttons.
  backend.QueueColorCancel();
  backend.QueueColorOk(forms::clRed);
  backend.QueueColorOk(forms::clBlue);
  ASSERT_TRUE(Choose(f.N9));
  ASSERT_EQ(backend.Dialogs().size(), 3u);
  // Each run opens with what the run before it left in the shared dialog.
  EXPECT_EQ(backend.Dialogs()[0].color, forms::clBlack);
  // Still black, since the cancelled first run put nothing into the dialog; the third run then
  // opens with the red accepted in the second.
  EXPECT_EQ(backend.Dialogs()[1].color, forms::clBlack);
  EXPECT_EQ(backend.Dialogs()[2].color, forms::clRed);
  EXPECT_EQ(f.Speak.Font().color, 112);
  EXPECT_EQ(f.Cancel.Font().color, forms::clRed);
  EXPECT_EQ(f.EnRus.Font().color, forms::clBlue);
  EXPECT_EQ(f.ColorDialog1.Color(), forms::clBlue);
  EXPECT_FALSE(f.N13.Checked());
}

TEST_F(AppearanceTest, ALineColourActsFromTheNextLineOn) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  Say("привет");
  // An exchange ends with the user's line followed by the program's, so with this count the user's
  // line is at first - 2 and the reply at first - 1.
  const int first = f.RE1.Lines().Count();
  ASSERT_GE(first, 2);
  backend.QueueColorOk(forms::clRed);
  ASSERT_TRUE(Choose(f.User1));
  backend.QueueColorOk(forms::clBlue);
  ASSERT_TRUE(Choose(f.Cpu1));
  // Lines already shown keep their colours.
  EXPECT_EQ(f.RE1.LineAttributes(first - 2).color, forms::clBlack);
  EXPECT_EQ(f.RE1.LineAttributes(first - 1).color, forms::clBlack);
  Say("как дела");
  const int second = f.RE1.Lines().Count();
  // The offsets below hold only if the second exchange added exactly two lines, one for each
  // speaker.
  ASSERT_EQ(second, first + 2);
  EXPECT_EQ(f.RE1.LineAttributes(first - 2).color, forms::clBlack);
  // Cpu1 was chosen last and left blue in the view's current attributes, yet the user's line is
  // red: each kind of line takes its colour from its own dialog when it is added, ColorDialog2 for
  // the user and ColorDialog3 for the program.
  EXPECT_EQ(f.RE1.LineAttributes(second - 2).color, forms::clRed);
  EXPECT_EQ(f.RE1.LineAttributes(second - 1).color, forms::clBlue);
}

// --- Font items
// ----------------------------------------------------------------------------------------------

// The line-font items: OK takes the chosen face, size and style into the dialog and the view's current
// attributes; Cancel puts the dialog's unchanged size and style into the view and leaves its face.
struct LineFontCase {
  const char* name;
  forms::MenuItem TForm1::*item;
  forms::FontDialog TForm1::*dialog;
};
const LineFontCase kLineFontCases[] = {
    {"user lines", &TForm1::User2, &TForm1::FontDialog1},
    {"program lines", &TForm1::Cpu2, &TForm1::FontDialog2},
};

TEST_F(AppearanceTest, LineFontItemsOnOk) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  for (const LineFontCase& c : kLineFontCases) {
    SCOPED_TRACE(c.name);
    f.N13.SetChecked(true);
    // Face, size and style all differ from those of the font queued next, so each one carried over
    // shows. The colour differs as well: maroon here against red in the queued font, and maroon
    // has to survive.
    f.RE1.SelAttributes() = forms::TextAttributes{forms::clMaroon, "Courier New", 10, {forms::fsItalic}};
    backend.QueueFontOk(forms::Font{"Arial", 14, {forms::fsBold}, forms::clRed, forms::DEFAULT_CHARSET});
    ASSERT_TRUE(Choose(f.*c.item));
    const forms::Font& font = (f.*c.dialog).Font();
    EXPECT_EQ(font.name, "Arial");
    EXPECT_EQ(font.size, 14);
    EXPECT_EQ(font.style, forms::FontStyles{forms::fsBold});
    // The dialog offers no colour: the view keeps its colour.
    EXPECT_EQ(f.RE1.SelAttributes(), (forms::TextAttributes{forms::clMaroon, "Arial", 14, {forms::fsBold}}));
    EXPECT_FALSE(f.N13.Checked());
  }
}

TEST_F(AppearanceTest, LineFontItemsOnCancelTakeTheUnchangedSizeAndStyleButNotTheFace) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  for (const LineFontCase& c : kLineFontCases) {
    SCOPED_TRACE(c.name);
    f.N13.SetChecked(true);
    (f.*c.dialog).SetFont(forms::Font{"Tahoma", 12, {forms::fsBold, forms::fsItalic}});
    // Taken after the dialog has been given Tahoma 12, bold and italic, so the comparison after
    // the cancel shows that the dialog's font was left alone.
    const forms::Font font_before = (f.*c.dialog).Font();
    f.RE1.SelAttributes() = forms::TextAttributes{forms::clMaroon, "Courier New", 10, {}};
    backend.QueueFontCancel();
    ASSERT_TRUE(Choose(f.*c.item));
    EXPECT_EQ((f.*c.dialog).Font(), font_before);
    // RunLineFont copies size and style whatever the answer, but the face only on OK. So 10 and
    // plain become the dialog's 12, bold and italic, while Courier New stays instead of turning
    // into Tahoma.
    EXPECT_EQ(f.RE1.SelAttributes(),
              (forms::TextAttributes{forms::clMaroon, "Courier New", 12, {forms::fsBold, forms::fsItalic}}));
  }
}

TEST_F(AppearanceTest, InputFontItemOnOkSetsFaceAndStyleButNotSize) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  const forms::TextAttributes view_before = f.RE1.SelAttributes();
  backend.ClearRecords();
  // Size 20 and red are there to be ignored: Mystring1Click hands over only the face and the
  // style.
  backend.QueueFontOk(forms::Font{"Arial", 20, {forms::fsItalic}, forms::clRed, forms::DEFAULT_CHARSET});
  ASSERT_TRUE(Choose(f.Mystring1));
  ASSERT_EQ(backend.Dialogs().size(), 1u);
  EXPECT_EQ(backend.Dialogs()[0].kind, Dialog::kFont);
  // The input line's font dialog is opened with an upper size limit of 8, the size the input line
  // has.
  EXPECT_EQ(backend.Dialogs()[0].font.max_size, 8);
  EXPECT_EQ(f.Input.Font(),
            (forms::Font{"Arial", 8, {forms::fsItalic}, forms::clBlack, forms::RUSSIAN_CHARSET}));
  EXPECT_EQ(f.RE1.SelAttributes(), view_before);
}

TEST_F(AppearanceTest, InputFontItemOnCancelTakesTheDialogsStyleButKeepsTheFace) {
  // These rows give FontDialog3 a face and a style that the input line does not have, so it shows
  // which of the two a cancelled dialog still passes on.
  SetConfigRow(27, "Font 3=Tahoma");
  SetConfigRow(28, "Style 3=[fsBold,fsItalic]");
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  // The rows only preset the dialog.
  EXPECT_EQ(f.Input.Font().name, "MS Sans Serif");
  // Plain before the item is chosen, so the bold and italic seen afterwards come from the
  // cancelled dialog and not from the start.
  EXPECT_EQ(f.Input.Font().style, forms::FontStyles{});
  backend.QueueFontCancel();
  ASSERT_TRUE(Choose(f.Mystring1));
  EXPECT_EQ(
      f.Input.Font(),
      (forms::Font{
          "MS Sans Serif", 8, {forms::fsBold, forms::fsItalic}, forms::clBlack, forms::RUSSIAN_CHARSET}));
  EXPECT_FALSE(f.N13.Checked());
}

TEST_F(AppearanceTest, ColourAndFontChoicesAreNotWrittenToTheSettings) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  // Both the list in memory and the file's bytes are kept, because a handler could change the
  // first without the second, as the repeat option does.
  const std::vector<std::string> settings = SettingsLines();
  const std::string file = FileBytes("Config.ini");
  // N9 opens three colour dialogs, one per button, and User2, Cpu2 and Mystring1 open one font
  // dialog each; N13 opens none, so the six answers match the dialogs.
  for (int i = 0; i < 3; ++i) backend.QueueColorOk(forms::clRed);
  for (int i = 0; i < 3; ++i) {
    backend.QueueFontOk(forms::Font{"Arial", 12, {forms::fsBold, forms::fsItalic}});
  }
  for (forms::MenuItem* item : {&f.N9, &f.User2, &f.Cpu2, &f.Mystring1, &f.N13}) ASSERT_TRUE(Choose(*item));
  EXPECT_EQ(SettingsLines(), settings);
  EXPECT_EQ(FileBytes("Config.ini"), file);
}

// --- Defaults
// ---------------------------------------------------------------------------------------------------

TEST_F(AppearanceTest, DefaultsRestoreTheFixedAppearance) {
  // The rows move colours and fonts away from what N13Click sets; a property that already had its
  // default value would pass below without being restored.
  SetConfigRow(7, "Colour main background=101");
  SetConfigRow(8, "Colour background fields output Strings=102");
  SetConfigRow(9, "Colour background fields input Strings=103");
  SetConfigRow(12, "Colour fonts push buttons on panels \"To speak\"=112");
  SetConfigRow(13, "Colour fonts push buttons on panels \"Cansel\"=113");
  SetConfigRow(14, "Colour fonts push buttons on panels \"En/Rus\"=114");
  SetConfigRow(15, "Colour Strings \"User\"=115");
  SetConfigRow(16, "Colour Strings \"Cpu\"=116");
  SetConfigRow(17, "Colour Strings \"My String\"=117");
  SetConfigRow(19, "Font 1=Arial");
  SetConfigRow(20, "Style 1=[fsBold]");
  SetConfigRow(21, "Size 1=12");
  SetConfigRow(23, "Font 2=Courier New");
  SetConfigRow(24, "Style 2=[fsItalic]");
  SetConfigRow(25, "Size 2=14");
  SetConfigRow(27, "Font 3=Tahoma");
  SetConfigRow(28, "Style 3=[fsItalic]");
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  ASSERT_TRUE(ErrorBoxes().empty());
  backend.QueueColorOk(forms::clRed);
  ASSERT_TRUE(Choose(f.N6));  // takes the mark off and leaves red in the shared dialog
  backend.QueueFontOk(forms::Font{"Arial", 8, {forms::fsItalic}});
  ASSERT_TRUE(Choose(f.Mystring1));  // the input line's face becomes Arial
  // Any height other than the collapsed 179 would do; it makes the call to Collapse visible.
  form3().SetHeight(400);
  const forms::TextAttributes view_before = f.RE1.SelAttributes();
  const std::vector<std::string> settings = SettingsLines();
  // With the mark already on, the check for it after the item would say nothing.
  ASSERT_FALSE(f.N13.Checked());

  ASSERT_TRUE(Choose(f.N13));
  EXPECT_EQ(f.Color(), 12632256);
  EXPECT_EQ(f.RE1.Color(), 12632256);
  EXPECT_EQ(f.Input.Color(), 12632256);
  // Black and plain as designed, the face as the user left it and the size untouched (the dialog's italic
  // is gone).
  EXPECT_EQ(f.Input.Font(), (forms::Font{"Arial", 8, {}, forms::clBlack, forms::RUSSIAN_CHARSET}));
  EXPECT_EQ(f.Speak.Font().color, 0);
  EXPECT_EQ(f.Cancel.Font().color, 0);
  EXPECT_EQ(f.EnRus.Font().color, 0);
  EXPECT_EQ(f.ColorDialog1.Color(), 0);
  EXPECT_EQ(f.ColorDialog2.Color(), 0);
  EXPECT_EQ(f.ColorDialog3.Color(), 0);
  for (const forms::FontDialog* dialog : {&f.FontDialog1, &f.FontDialog2}) {
    EXPECT_EQ(dialog->Font().name, "MS Sans Serif");
    EXPECT_EQ(dialog->Font().size, 8);
    EXPECT_EQ(dialog->Font().style, forms::FontStyles{});
  }
  EXPECT_EQ(f.FontDialog3.Font().name, "MS Sans Serif");
  EXPECT_EQ(f.FontDialog3.Font().size, 8);
  // N13Click resets the face and size of FontDialog3 but not its style, so the italic chosen above
  // remains here, while the input line itself has become plain.
  EXPECT_EQ(f.FontDialog3.Font().style, forms::FontStyles{forms::fsItalic});
  EXPECT_EQ(U(form2().Edit1.Text()), "D:\\Txt.Dat");
  // One second, in the field and in force.
  EXPECT_EQ(form2().SpinEdit1.Value(), 1);
  // The interval is entered in seconds and kept in milliseconds, so 1 in the field is 1000 here.
  EXPECT_EQ(form2().PollInterval(), 1000);
  EXPECT_EQ(form3().Height(), 179);
  EXPECT_TRUE(f.N13.Checked());
  // Neither the view's current attributes nor the settings change.
  EXPECT_EQ(f.RE1.SelAttributes(), view_before);
  EXPECT_EQ(SettingsLines(), settings);
  EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_F(AppearanceTest, DefaultsAfterTheExchangeFieldsChangedRestoreThemAndShowTheMark) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  f.N13.SetChecked(false);
  form2().Edit1.SetText(W("/tmp/обмен.txt"));
  // Five seconds and the other path differ from the defaults, so both fields really change when
  // N13 is chosen. Their change handlers take the mark off, which is why N13Click sets it as its
  // last step; set earlier, it would be off again at the end of this test.
  form2().SetInterval(5);
  ASSERT_TRUE(Choose(f.N13));
  EXPECT_EQ(U(form2().Edit1.Text()), "D:\\Txt.Dat");
  // One second, in the field and in force.
  EXPECT_EQ(form2().SpinEdit1.Value(), 1);
  EXPECT_EQ(form2().PollInterval(), 1000);
  EXPECT_TRUE(f.N13.Checked());
}

TEST_F(AppearanceTest, DefaultsMakeTheNextLinesBlack) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  backend.QueueColorOk(forms::clRed);
  ASSERT_TRUE(Choose(f.User1));
  backend.QueueColorOk(forms::clBlue);
  ASSERT_TRUE(Choose(f.Cpu1));
  Say("привет");
  const int first = f.RE1.Lines().Count();
  ASSERT_GE(first, 2);
  // Turns ColorDialog2 and ColorDialog3 black but leaves the view's current attributes alone, so
  // the effect is first seen on the lines of the next exchange.
  ASSERT_TRUE(Choose(f.N13));
  // The view's current colour stays that of the last line until the next line sets it from its dialog.
  EXPECT_EQ(f.RE1.SelAttributes().color, forms::clBlue);
  Say("как дела");
  const int second = f.RE1.Lines().Count();
  ASSERT_EQ(second, first + 2);
  EXPECT_EQ(f.RE1.LineAttributes(first - 2).color, forms::clRed);
  EXPECT_EQ(f.RE1.LineAttributes(first - 1).color, forms::clBlue);
  EXPECT_EQ(f.RE1.LineAttributes(second - 2).color, forms::clBlack);
  EXPECT_EQ(f.RE1.LineAttributes(second - 1).color, forms::clBlack);
}

// --- Full screen
// ------------------------------------------------------------------------------------------------

// The layout the full-screen item's table gives, in its order.
struct Layout {
  int tab1_width, tab1_height, re1_width, re1_height, tab2_width, tab2_top, speak_left, enrus_left,
      cancel_left, input_width;
  // Lets a test compare all ten numbers in one expectation.
  friend bool operator==(const Layout&, const Layout&) = default;
};

Layout LayoutOf(const TForm1& f) {
  // The values fill the fields by position, so their order has to follow the declaration in
  // Layout.
  return {f.TabControl1.Width(), f.TabControl1.Height(), f.RE1.Width(),  f.RE1.Height(),
          f.TabControl2.Width(), f.TabControl2.Top(),    f.Speak.Left(), f.EnRus.Left(),
          f.Cancel.Left(),       f.Input.Width()};
}

// Used by GoogleTest to print both layouts as numbers when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Layout& l) {
  return out << l.tab1_width << "," << l.tab1_height << "," << l.re1_width << "," << l.re1_height << ","
             << l.tab2_width << "," << l.tab2_top << "," << l.speak_left << "," << l.enrus_left << ","
             << l.cancel_left << "," << l.input_width;
}

TEST_F(AppearanceTest, FullScreenSizesTheControlsFromTheMaximisedOuterSize) {
  // Has to be set before the item is chosen, since maximising takes its size from here.
  backend.SetMaximizedBounds({0, 0, 1024, 740});
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  ASSERT_TRUE(Choose(f.N40));
  EXPECT_EQ(f.WindowState(), forms::wsMaximized);
  EXPECT_EQ(f.Width(), 1024);
  EXPECT_EQ(f.Height(), 740);
  EXPECT_TRUE(f.N40.Checked());
  EXPECT_EQ(f.N40.Caption(), "Normal");
  // With the standard frame the formulas' w and h are the outer size, 1024 and 740. Widths: 1024 -
  // 4 = 1020, 1024 - 11 = 1013, 1024 - 5 = 1019 and 1024 - 167 = 857. Heights and top: 740 - 92 =
  // 648, 740 - 101 = 639 and 740 - 93 = 647. Button positions: 1024 - 93 = 931, 1024 - 136 = 888
  // and 1024 - 163 = 861.
  EXPECT_EQ(LayoutOf(f), (Layout{1020, 648, 1013, 639, 1019, 647, 931, 888, 861, 857}));
  // Nothing else moves.
  EXPECT_EQ(f.RE1.Left(), 3);
  EXPECT_EQ(f.RE1.Top(), 5);
  EXPECT_EQ(f.Input.BoundsRect(), (forms::Rect{3, 5, 857, 21}));
  EXPECT_EQ(f.TabControl2.Left(), 0);
  EXPECT_EQ(f.TabControl2.Height(), 30);
  // The full-screen switch leaves the defaults mark alone.
  EXPECT_TRUE(f.N13.Checked());
}

TEST_F(AppearanceTest, FullScreenFitsTheClientAreaOfABareWindow) {
  // No window manager: the menu bar alone above the client area, no frame. The lower panel still ends
  // where the status bar begins, and the upper one reaches the lower one, as with the standard frame.
  const forms::FrameExtents bare{0, 20, 0, 0};
  backend.SetFrameExtents(bare);
  backend.SetMaximizedBounds({0, 0, 1024, 740});
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  ASSERT_TRUE(Choose(f.N40));
  const int client_width = 1024;
  const int client_height = 740 - 20;
  EXPECT_EQ(f.ClientHeight(), client_height);
  // The client area is 1024 by 720, so N40Click works with w = 1030 and h = 764. The lower panel's
  // top is 764 - 93 = 671, and with its height of 30 it ends at 701, where the status bar starts.
  EXPECT_EQ(f.TabControl2.Top() + f.TabControl2.Height(), client_height - f.SB1.Height());
  // 764 - 92 = 672, one pixel past the lower panel's top at 671, so no gap opens between the
  // panels. The width below is 1030 - 4 = 1026, two more than the client area.
  EXPECT_EQ(f.TabControl1.Height(), f.TabControl2.Top() + 1);
  EXPECT_EQ(f.TabControl1.Width(), client_width + 2);
  EXPECT_EQ(f.RE1.Height(), f.TabControl1.Height() - 9);
}

TEST_F(AppearanceTest, FullScreenTwiceGivesBackTheNormalLayout) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  // Taken before the first switch, because the window has to return to this position and size and
  // not just to the normal state.
  const forms::Rect outer{f.Left(), f.Top(), f.Width(), f.Height()};
  ASSERT_TRUE(Choose(f.N40));
  ASSERT_TRUE(Choose(f.N40));
  EXPECT_EQ(f.WindowState(), forms::wsNormal);
  EXPECT_EQ((forms::Rect{f.Left(), f.Top(), f.Width(), f.Height()}), outer);
  EXPECT_FALSE(f.N40.Checked());
  EXPECT_EQ(f.N40.Caption(), "Full Screen");
  // The dialogue view comes back one pixel taller than designed.
  EXPECT_EQ(LayoutOf(f), (Layout{588, 313, 581, 305, 585, 312, 496, 453, 426, 422}));
  // And a third click is full screen again.
  ASSERT_TRUE(Choose(f.N40));
  EXPECT_EQ(f.N40.Caption(), "Normal");
  // The formula again, w - 11, with the outer width standing for w; the two are equal under the
  // standard frame.
  EXPECT_EQ(f.RE1.Width(), f.Width() - 11);
}

// --- Repeat option
// -------------------------------------------------------------------------------------------

TEST_F(AppearanceTest, RepeatOptionWritesRow33InMemoryOnly) {
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  const std::string file = FileBytes("Config.ini");
  const std::vector<std::string> before = SettingsLines();
  // Row 33 is the last one and has index 32 in this list, since rows are counted from 1.
  ASSERT_EQ(before.size(), 33u);
  // The loop's sequence No, Yes, No depends on the mark being on at the start.
  ASSERT_TRUE(f.N15.Checked());
  for (const char* expected : {"No", "Yes", "No"}) {
    SCOPED_TRACE(expected);
    ASSERT_TRUE(Choose(f.N15));
    EXPECT_EQ(f.N15.Checked(), std::string(expected) == "Yes");
    // Rebuilt from the first state on every pass, so the comparison also shows that the other 32
    // rows stay as they were.
    std::vector<std::string> rows = before;
    rows[32] = std::string("Repeat=") + expected;
    EXPECT_EQ(SettingsLines(), rows);
  }
  EXPECT_EQ(FileBytes("Config.ini"), file);
  EXPECT_TRUE(f.N13.Checked());
  EXPECT_TRUE(ErrorBoxes().empty());
}

TEST_F(AppearanceTest, RepeatOptionOnAShortListFailsAfterTheMarkChanged) {
  std::vector<std::string> rows = BundledConfig();
  // Rows 1 to 20 remain. The start fails at index 20, which is row 21, and reports it in the one
  // box expected below.
  rows.resize(20);
  SetConfig(rows);
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  ASSERT_EQ(ErrorBoxes(), std::vector<std::string>{"List index out of bounds (20)"});
  const std::vector<std::string> before = SettingsLines();
  ASSERT_TRUE(Choose(f.N15));
  // N15Click toggles the mark before it writes the row, and a failed write does not turn it back,
  // so the mark and the list disagree from here on.
  EXPECT_FALSE(f.N15.Checked());
  // The second box comes from the item: row 33 is index 32, past the end of a list of 20.
  EXPECT_EQ(ErrorBoxes(),
            (std::vector<std::string>{"List index out of bounds (20)", "List index out of bounds (32)"}));
  EXPECT_EQ(SettingsLines(), before);
}

TEST_F(AppearanceTest, RepeatOptionOnAnEmptyListAppendsTheValue) {
  SetConfig({});
  ASSERT_EQ(StartAndSettle(), 0);
  TForm1& f = form1();
  ASSERT_EQ(ErrorBoxes().size(), 1u);  // the empty row 7 is no integer
  ASSERT_TRUE(SettingsLines().empty());
  ASSERT_TRUE(Choose(f.N15));
  EXPECT_FALSE(f.N15.Checked());
  // An empty list is treated differently from a short one: instead of an index error, the write
  // adds a single line with the value and no name before the equals sign.
  EXPECT_EQ(SettingsLines(), std::vector<std::string>{"=No"});
  // Still just the box from the start, so the item itself raised no error.
  EXPECT_EQ(ErrorBoxes().size(), 1u);
  EXPECT_EQ(FileBytes("Config.ini"), "");
}

}  // namespace
}  // namespace conversation::testing
