// The about box: its design, its picture, the history text with the window's folding, and its closing
// steps.
#include "conversation/unit3.h"

#include <gtest/gtest.h>

#include "conversation/zorvtalk_test_fixture.h"

namespace conversation::testing {
namespace {

class AboutBoxTest : public ZorvtalkTest {
 protected:
  // Starts, lets the first passes run and opens the about box from the menu.
  void StartAndOpen() {
    // An ASSERT that fails inside a helper ends the helper only, and the calling test goes on with
    // its next line.
    ASSERT_EQ(StartAndSettle(), 0);
    ASSERT_TRUE(Choose(form1().N12));
    ASSERT_TRUE(form3().Visible());
  }
  // The user clicks "История"; false when the click was refused.
  bool ClickHistory() { return app->ClickControl(form3().Button1); }
  // The memo holds Windows-1251 bytes; they are converted so that tests can compare them with the
  // UTF-8 literals of this file.
  std::vector<std::string> MemoLines() const { return Utf8(form3().Memo1.Lines()); }
};

TEST_F(AboutBoxTest, Design) {
  ASSERT_EQ(StartProgram(), 0);
  TForm3& a = form3();
  EXPECT_EQ(U(a.Caption()), "О программе");
  EXPECT_EQ(a.BorderStyle(), forms::bsDialog);
  EXPECT_FALSE(a.HasCloseBox());
  EXPECT_FALSE(a.Resizable());
  EXPECT_EQ(a.Color(), forms::clSilver);
  EXPECT_EQ(a.Position(), forms::poScreenCenter);
  EXPECT_EQ(a.Cursor(), forms::crArrow);
  EXPECT_EQ(a.ClientWidth(), 377);
  // The test frame has the classic metrics, 22 above and 3 below, so the outer height is 179 and
  // leaves 154 for the client area, enough for the upper panel of 153.
  EXPECT_EQ(a.Height(), 179);
  EXPECT_FALSE(a.Visible());
  EXPECT_EQ(a.TabControl1.BoundsRect(), (forms::Rect{0, 0, 377, 153}));
  EXPECT_EQ(a.TabControl2.BoundsRect(), (forms::Rect{0, 153, 376, 148}));

  EXPECT_EQ(U(a.Label2.Caption()), "АВТОР ПРОДУКТА:");
  EXPECT_EQ(a.Label2.Font().name, "Courier New");
  EXPECT_EQ(a.Label2.Font().style, (forms::FontStyles{forms::fsBold, forms::fsItalic}));
  EXPECT_EQ(a.Inform.Width(), 179);
  EXPECT_EQ(a.Inform.Height(), 108);
  EXPECT_TRUE(a.Inform.Stretch());
  EXPECT_EQ(U(a.Inform.Hint()), "Здесь мне 5 лет.");
  EXPECT_TRUE(a.Inform.ShowHint());
  // A search from position 0 backwards can match only at the start, so this checks the prefix and
  // leaves the rest of the text free.
  EXPECT_EQ(U(a.Label3.Caption()).rfind("Email: ", 0), 0u);
  for (const forms::Button* b : {&a.Button1, &a.Button2}) {
    EXPECT_EQ(b->Width(), 185);
    EXPECT_EQ(b->Height(), 25);
    EXPECT_EQ(b->Cursor(), forms::crHandPoint);
  }
  EXPECT_EQ(U(a.Button1.Caption()), "История");
  EXPECT_EQ(U(a.Button2.Caption()), "Закрыть");
  EXPECT_GT(a.Button2.Top(), a.Button1.Top());
  EXPECT_TRUE(a.Memo1.ReadOnly());
  EXPECT_EQ(a.Memo1.ScrollBars(), forms::ssBoth);
  EXPECT_EQ(a.Memo1.Font().name, "Courier New");
  EXPECT_EQ(a.Memo1.Color(), forms::clSilver);
  EXPECT_EQ(a.Memo1.Cursor(), forms::crNo);
  // The history is not loaded with the window, only by a click on "История".
  EXPECT_EQ(a.Memo1.Lines().Count(), 0);
}

TEST_F(AboutBoxTest, LoadsItsPictureAsItIsBuilt) {
  ASSERT_EQ(StartProgram(), 0);
  const forms::Picture& picture = form3().Inform.Picture();
  ASSERT_FALSE(picture.Empty());
  EXPECT_EQ(picture.FileName(), "Images\\Foto.bmp");
  // The picture keeps the file's bytes unchanged, so it can be compared with the file directly.
  EXPECT_EQ(picture.Bytes(), FileBytes("Images\\Foto.bmp"));
}

TEST_F(AboutBoxTest, APictureThatIsNoBitmapIsReported) {
  // Replaced before the start, because the picture is loaded while the window is being built. The
  // file exists and can be read, but its content begins like a GIF.
  WriteBytes("Images\\Foto.bmp", "GIF89a");
  ASSERT_EQ(StartProgram(), 0);
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{"Bitmap image is not valid."});
  EXPECT_TRUE(form3().Inform.Picture().Empty());
  // The failed load does not take the window with it: all four forms exist and only the picture is
  // empty.
  EXPECT_EQ(app->Forms().size(), 4u);
}

TEST_F(AboutBoxTest, AMissingPictureIsReportedAndTheStartGoesOn) {
  RemoveFile("Images\\Foto.bmp");
  ASSERT_EQ(StartAndSettle(), 0);
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{"Cannot open file Images\\Foto.bmp."});
  EXPECT_TRUE(form3().Inform.Picture().Empty());
  // The keyboard window after it is still built, and the program runs.
  ASSERT_EQ(app->Forms().size(), 4u);
  EXPECT_NE(form1().Form4, nullptr);
  EXPECT_TRUE(form1().Visible());
  EXPECT_EQ(Panel(2), "Режим Cpu\\User");
  // The box opens all the same, without a picture.
  ASSERT_TRUE(Choose(form1().N12));
  EXPECT_TRUE(form3().Visible());
  EXPECT_TRUE(form3().Inform.Picture().Empty());
}

TEST_F(AboutBoxTest, ThePictureIsNotLoadedAgainDuringTheRun) {
  ASSERT_EQ(StartAndSettle(), 0);
  // Kept before the file is removed, as there is nothing on disk to compare with afterwards.
  const std::string loaded = FileBytes("Images\\Foto.bmp");
  RemoveFile("Images\\Foto.bmp");
  ASSERT_TRUE(Choose(form1().N12));
  ASSERT_TRUE(ClickHistory());
  // With the file gone, any second attempt to load it, at the opening or at the click, would have
  // left an error box.
  EXPECT_TRUE(ErrorBoxes().empty());
  EXPECT_EQ(form3().Inform.Picture().Bytes(), loaded);
}

TEST_F(AboutBoxTest, HistoryShowsReadMeAndFoldsOpenThenShut) {
  StartAndOpen();
  TForm3& a = form3();
  EXPECT_EQ(a.Height(), 179);
  EXPECT_TRUE(MemoLines().empty()) << "empty until the first load";
  // The click first makes the window one pixel taller and then compares: 179 becomes 180, the
  // collapsed height plus one, so the window goes to 327. The next click makes 327 into 328 and
  // sends it back to 179.
  ASSERT_TRUE(ClickHistory());
  EXPECT_EQ(MemoLines(), (std::vector<std::string>{"История программы.", "Версия для проверки."}));
  EXPECT_EQ(a.Height(), 327);
  // Expanded, the client area holds both panels; collapsed, the upper one.
  EXPECT_GE(a.ClientHeight(), a.TabControl2.Top() + a.TabControl2.Height());
  // Collapsed, the client area is 179 - 25 = 154 high: more than the 153 of the upper panel and
  // less than the 301 at which the lower one ends. Expanded, it was 327 - 25 = 302.
  ASSERT_TRUE(ClickHistory());
  EXPECT_EQ(a.Height(), 179);
  EXPECT_GE(a.ClientHeight(), a.TabControl1.Height());
  EXPECT_LT(a.ClientHeight(), a.TabControl2.Top() + a.TabControl2.Height());
  ASSERT_TRUE(ClickHistory());
  EXPECT_EQ(a.Height(), 327);
  // The client width plus the 3-pixel frame on each side.
  EXPECT_EQ(a.Width(), 377 + 3 + 3) << "the width never changes";
  EXPECT_TRUE(ErrorBoxes().empty());
}

// The texts differ in their number of lines, so lines left over from an earlier load would show.
// The second click folds the window shut and must still read the new text.
TEST_F(AboutBoxTest, HistoryReadsTheFileAtEveryClick) {
  StartAndOpen();
  const std::vector<std::string> texts[] = {
      {"Первая редакция."},
      {"Вторая редакция,", "в две строки."},
      {"Третья."},
  };
  int expected_height = 179;
  for (const auto& text : texts) {
    WritePlain("ReadMe.Txt", text);
    ASSERT_TRUE(ClickHistory());
    // Starting from 179, the three clicks give 327, 179 and 327.
    expected_height = expected_height == 179 ? 327 : 179;
    EXPECT_EQ(MemoLines(), text) << "the folding click reads the file too";
    EXPECT_EQ(form3().Height(), expected_height);
  }
}

TEST_F(AboutBoxTest, HistoryKeepsTheWindowsOwnCodePage) {
  StartAndOpen();
  // Every letter of the file is one Windows-1251 byte, taken as it stands.
  const std::string bytes = W("Ёлка, ёж, «кавычки» — тире; Latin.") + "\r\n";
  WriteBytes("ReadMe.Txt", bytes);
  ASSERT_TRUE(ClickHistory());
  // The line end at the close of the file does not add an empty second line.
  ASSERT_EQ(form3().Memo1.Lines().Count(), 1);
  // The memo's line comes without its line end, which is put back before the bytes are compared.
  EXPECT_EQ(form3().Memo1.Lines().Strings(0) + "\r\n", bytes);
}

struct MissingHistoryCase {
  const char* name;
  int clicks_before;  // successful clicks of "История" before the file goes
};

class MissingHistoryTest : public AboutBoxTest, public ::testing::WithParamInterface<MissingHistoryCase> {};

// The file is loaded before anything else in the click, so a failure leaves both the memo and the
// height alone. This has to hold in either state of the window, whether or not the memo already
// has text.
TEST_P(MissingHistoryTest, IsReportedAndChangesNothing) {
  StartAndOpen();
  for (int i = 0; i < GetParam().clicks_before; ++i) ASSERT_TRUE(ClickHistory());
  const int height = form3().Height();
  const std::vector<std::string> memo = MemoLines();
  RemoveFile("ReadMe.Txt");
  // The click itself is taken, so this is true even though loading the file fails.
  ASSERT_TRUE(ClickHistory());
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{"Cannot open file ReadMe.Txt."});
  EXPECT_EQ(form3().Height(), height);
  EXPECT_EQ(MemoLines(), memo);
  EXPECT_TRUE(form3().Visible());
  EXPECT_FALSE(form1().Enabled());
  // Once the file is back, the next click loads it and folds.
  WritePlain("ReadMe.Txt", {"Снова на месте."});
  ASSERT_TRUE(ClickHistory());
  EXPECT_EQ(MemoLines(), std::vector<std::string>{"Снова на месте."});
  // The failed click did not count as a fold: the next good one moves the window from the height
  // it had before.
  EXPECT_NE(form3().Height(), height);
}

// No click leaves 179 and an empty memo, one click 327 with text, and two clicks 179 with the text
// still in the memo.
INSTANTIATE_TEST_SUITE_P(States, MissingHistoryTest,
                         ::testing::Values(MissingHistoryCase{"CollapsedWithEmptyMemo", 0},
                                           MissingHistoryCase{"ExpandedWithFilledMemo", 1},
                                           MissingHistoryCase{"CollapsedAgain", 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AboutBoxTest, AHistoryThatIsAFolderIsReported) {
  StartAndOpen();
  RemoveFile("ReadMe.Txt");
  // The name exists but cannot be read as a file; the message is the same as for a missing one.
  std::filesystem::create_directory("ReadMe.Txt");
  ASSERT_TRUE(ClickHistory());
  EXPECT_EQ(ErrorBoxes(), std::vector<std::string>{"Cannot open file ReadMe.Txt."});
  EXPECT_EQ(form3().Height(), 179);
  EXPECT_TRUE(MemoLines().empty());
}

TEST_F(AboutBoxTest, HistoryFindsTheFileWhateverItsLetterCase) {
  StartAndOpen();
  // Removed first, so that the upper-case name is the only one left to find, also where the file
  // system tells letter cases apart.
  RemoveFile("ReadMe.Txt");
  WritePlain("README.TXT", {"Заглавными."});
  ASSERT_TRUE(ClickHistory());
  EXPECT_EQ(MemoLines(), std::vector<std::string>{"Заглавными."});
}

TEST_F(AboutBoxTest, ClosingKeepsHeightAndMemoUntilTheNextOpening) {
  StartAndOpen();
  ASSERT_TRUE(ClickHistory());
  ASSERT_TRUE(app->ClickControl(form3().Button2));
  EXPECT_FALSE(form3().Visible());
  // Closing only hides the window. The collapsed height is set by the next opening, and the memo
  // is cleared by neither.
  EXPECT_EQ(form3().Height(), 327);
  EXPECT_EQ(MemoLines().size(), 2u);
  ASSERT_TRUE(Choose(form1().N12));
  EXPECT_EQ(form3().Height(), 179);
  EXPECT_EQ(MemoLines().size(), 2u) << "opening does not clear the history";
}

TEST_F(AboutBoxTest, CloseAndTheWindowSystemsCloseRestoreTheMainWindow) {
  ASSERT_EQ(StartAndSettle(), 0);
  // Both rounds use the same window, so the second also shows that it can be opened again after a
  // close.
  for (bool by_button : {true, false}) {
    form1().OpenAuxiliaryWindow(form3());
    if (by_button) {
      EXPECT_TRUE(app->ClickControl(form3().Button2));
    } else {
      EXPECT_TRUE(CloseByWindowSystem(form3()));
    }
    EXPECT_FALSE(form3().Visible());
    EXPECT_TRUE(form1().Enabled());
    EXPECT_TRUE(form1().T1.Enabled());
  }
}

// A window system whose frames are taller than the classic ones.
class TallFrameBackend : public forms::HeadlessBackend {
 public:
  // 5 + 30 above and 8 below make 43, against 25 for the classic frame, so a window that used the
  // fixed heights 179 and 327 would lose 18 pixels of its client area.
  forms::FrameExtents FrameExtentsFor(const forms::Form&) const override { return {5, 5 + 30, 5, 8}; }
};

TEST_F(AboutBoxTest, OtherFrameMetricsKeepTheClientAreaOfBothStates) {
  ASSERT_EQ(StartProgram(), 0);
  const int collapsed_client = form3().ClientHeight();
  // The two states differ by 148 pixels whatever the frame, here 154 and 302.
  const int expanded_client = collapsed_client + (327 - 179);
  // Declared before the application that uses it, and therefore destroyed after it.
  TallFrameBackend tall;
  forms::Application other(tall);
  TForm3& a = other.CreateForm<TForm3>(form1());
  EXPECT_EQ(a.ClientWidth(), 377);
  EXPECT_EQ(a.ClientHeight(), collapsed_client);
  // With this frame the collapsed outer height is 179 - 25 + 43 = 197.
  EXPECT_EQ(a.Height(), collapsed_client + 5 + 30 + 8);
  // Called directly because the window is hidden and would refuse a click. The height goes from
  // 197 to 198 and then to 327 - 25 + 43 = 345, which leaves 302 for the client area.
  a.Button1Click();
  EXPECT_EQ(a.ClientHeight(), expanded_client);
  a.Button1Click();
  EXPECT_EQ(a.ClientHeight(), collapsed_client);
  // The window is put into the expanded state without a click, so that Collapse has something to
  // undo.
  a.SetHeight(a.ExpandedHeight());
  a.Collapse();
  EXPECT_EQ(a.ClientHeight(), collapsed_client);
}

TEST_F(AboutBoxTest, TheBoxTakesNoClicksWhileHidden) {
  ASSERT_EQ(StartAndSettle(), 0);
  // The refused click must not reach the handler: the height and the empty memo show that no file
  // was loaded and nothing folded.
  EXPECT_FALSE(ClickHistory());
  EXPECT_EQ(form3().Height(), 179);
  EXPECT_TRUE(MemoLines().empty());
}

}  // namespace
}  // namespace conversation::testing
