/*
 * Checks the rich-text view from both ends: lines are changed through the form's View, and the
 * QTextEdit behind it is then inspected for paragraphs, formats and scroll bars. The fixture
 * creates the form, runs the application and looks up the widget before each test. Where a test
 * depends on geometry or scroll bars, it calls Pump first so that pending events and layout are
 * done. Between them the tests take the append, rebuild and delete paths of the peer, including
 * deferred filling while hidden.
 */
#include "forms/qt/rich_view_peer.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

#include "forms/qt/qt_test_fixture.h"
#include "forms/qt/test_forms.h"

using namespace forms::literals;

namespace forms::qt {
namespace {

class RichViewPeerTest : public testing::QtTest {
 protected:
  // The widget is looked up after the application runs and events are pumped. A null result stops
  // the test here, because the helpers and tests use text without checking it.
  void SetUp() override {
    form = &app.CreateForm<testing::AllControlsForm>();
    app.Run();
    Pump();
    text = qobject_cast<QTextEdit*>(backend.WidgetOf(form->View));
    ASSERT_NE(text, nullptr);
  }
  // Adds a line in a colour and font, as the dialogue engine does.
  void AddLine(std::string_view line, Color color, std::string face, int size, FontStyles style) {
    // The attributes are set before Add because a line takes those in force when it is added.
    TextAttributes& a = form->View.SelAttributes();
    a.color = color;
    a.name = std::move(face);
    a.size = size;
    a.style = style;
    form->View.Lines().Add(line);
  }
  QTextBlock Block(int i) { return text->document()->findBlockByNumber(i); }
  // Reads the first run of characters in the paragraph, so the paragraph must not be empty.
  QTextCharFormat FormatOf(int i) { return Block(i).begin().fragment().charFormat(); }

  testing::AllControlsForm* form = nullptr;
  QTextEdit* text = nullptr;
};

// Sizes are given in points and checked in pixels, at 96 pixels for 72 points: 8 gives 10.67,
// rounded to 11, and 12 gives 16. The face "Courier New" is expected to arrive as another
// fixed-width family, so the check also covers the font substitution.
TEST_F(RichViewPeerTest, EachLineIsOneCentredParagraphInItsOwnColourAndFont) {
  AddLine("Привет"_cp1251, clRed, "MS Sans Serif", 8, {});
  AddLine("Как дела?"_cp1251, clBlue, "Courier New", 12, {fsBold, fsItalic});
  AddLine("Хорошо"_cp1251, clGreen, "Courier New", 12, {fsBold, fsItalic});
  ASSERT_EQ(text->document()->blockCount(), 3);
  EXPECT_EQ(Block(0).text(), QString::fromUtf8("Привет"));
  EXPECT_EQ(Block(1).text(), QString::fromUtf8("Как дела?"));
  EXPECT_EQ(FormatOf(0).foreground().color(), QColor(255, 0, 0));
  EXPECT_EQ(FormatOf(0).font().pixelSize(), 11);
  EXPECT_FALSE(FormatOf(0).font().bold());
  EXPECT_EQ(FormatOf(1).foreground().color(), QColor(0, 0, 255));
  EXPECT_EQ(FormatOf(1).font().family(), "DejaVu Sans Mono");
  EXPECT_EQ(FormatOf(1).font().pixelSize(), 16);
  EXPECT_TRUE(FormatOf(1).font().bold());
  EXPECT_TRUE(FormatOf(1).font().italic());
  EXPECT_EQ(FormatOf(2).foreground().color(), QColor(0, 128, 0));
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(Block(i).blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  // Centred within the view: a short line starts well inside it.
  Pump();
  const QTextLine first = Block(0).layout()->lineAt(0);
  // The view is 300 wide with a document margin of 1, so a left-aligned line would start near 1
  // and a centred short word far beyond 50.
  EXPECT_GT(first.naturalTextRect().left(), 50);
}

// Hidden views carry whole files through the program; their widgets are filled only when shown.
TEST_F(RichViewPeerTest, AHiddenViewIsFilledOnlyWhenShown) {
  form->View.SetVisible(false);
  AddLine("one", clRed, "MS Sans Serif", 8, {});
  AddLine("two", clBlue, "MS Sans Serif", 8, {});
  // Of two lines added while hidden one is taken away again, so the later fill must come from the
  // model's present state, not from the first line ever added.
  form->View.Lines().Delete(0);
  EXPECT_TRUE(text->document()->isEmpty());
  form->View.SetVisible(true);
  ASSERT_EQ(text->document()->blockCount(), 1);
  EXPECT_EQ(Block(0).text(), "two");
  EXPECT_EQ(FormatOf(0).foreground().color(), QColor(0, 0, 255));
  // With the view shown and one line in it, this add takes the append path again and must become
  // block 1.
  AddLine("three", clGreen, "MS Sans Serif", 8, {});
  EXPECT_EQ(Block(1).text(), "three");
}

TEST_F(RichViewPeerTest, ALongLineIsNotWrappedAndTheViewScrollsSideways) {
  EXPECT_EQ(text->lineWrapMode(), QTextEdit::NoWrap);
  EXPECT_FALSE(text->horizontalScrollBar()->isVisible());
  // 400 characters cannot fit a view 300 wide, so the line either wraps, which fails the line
  // count below, or makes the horizontal bar appear.
  AddLine(std::string(400, 'x'), clBlack, "MS Sans Serif", 8, {});
  Pump();
  EXPECT_EQ(Block(0).layout()->lineCount(), 1);
  EXPECT_TRUE(text->horizontalScrollBar()->isVisible());
  EXPECT_GT(text->horizontalScrollBar()->maximum(), 0);
}

TEST_F(RichViewPeerTest, DeletedLinesLeaveTheOthersWithTheirAttributes) {
  AddLine("one", clRed, "MS Sans Serif", 8, {});
  AddLine("two", clBlue, "MS Sans Serif", 8, {});
  AddLine("three", clGreen, "MS Sans Serif", 8, {});
  // The three deletions take the three branches of LineDeleted in turn: the last paragraph, one
  // with another after it, and the only one left.
  form->View.Lines().Delete(2);
  ASSERT_EQ(text->document()->blockCount(), 2);
  EXPECT_EQ(Block(1).text(), "two");
  EXPECT_EQ(FormatOf(1).foreground().color(), QColor(0, 0, 255));
  form->View.Lines().Delete(0);
  ASSERT_EQ(text->document()->blockCount(), 1);
  EXPECT_EQ(Block(0).text(), "two");
  form->View.Lines().Delete(0);
  EXPECT_TRUE(text->document()->isEmpty());
  AddLine("again", clRed, "MS Sans Serif", 8, {});
  // One block and not two: the new line must reuse the empty block that the emptied document
  // keeps.
  EXPECT_EQ(text->document()->blockCount(), 1);
  EXPECT_EQ(FormatOf(0).foreground().color(), QColor(255, 0, 0));
}

TEST_F(RichViewPeerTest, ClearingTheViewEmptiesItAndLinesInsertedInsideAreShownInPlace) {
  AddLine("a", clRed, "MS Sans Serif", 8, {});
  AddLine("c", clRed, "MS Sans Serif", 8, {});
  // Index 1 is not the end of the two lines shown, so this goes through the rebuild and not the
  // append.
  form->View.Lines().Insert(1, "b");
  ASSERT_EQ(text->document()->blockCount(), 3);
  EXPECT_EQ(Block(1).text(), "b");
  form->View.Lines().Clear();
  EXPECT_TRUE(text->document()->isEmpty());
}

// After a view tall enough for its scroll bar is emptied, a new short line is still centred in the
// view's width rather than laid out against a stale width from the scroll bar's time.
TEST_F(RichViewPeerTest, ALineAddedAfterEmptyingAScrolledViewIsStillCentred) {
  struct Case {
    const char* name;
    bool by_clear;  // Clear() rebuilds; else the lines are deleted one by one down to none
  };
  for (const Case& c : {Case{"clear", true}, Case{"delete", false}}) {
    SCOPED_TRACE(c.name);
    // Sixty lines are far taller than the view's 140, which brings up the vertical bar and narrows
    // the area that lines are laid out in.
    for (int i = 0; i < 60; ++i) AddLine("line " + std::to_string(i), clBlack, "MS Sans Serif", 8, {});
    Pump();
    ASSERT_TRUE(text->verticalScrollBar()->isVisible());
    if (c.by_clear) {
      form->View.Lines().Clear();
    } else {
      while (form->View.Lines().Count() > 0) form->View.Lines().Delete(form->View.Lines().Count() - 1);
    }
    AddLine("short", clBlack, "MS Sans Serif", 8, {});
    Pump();
    EXPECT_FALSE(text->verticalScrollBar()->isVisible());
    const QTextLine first = Block(0).layout()->lineAt(0);
    EXPECT_GT(first.naturalTextRect().left(), 50);
    // Empties the view so that the second case starts from the same state as the first.
    form->View.Lines().Clear();
  }
}

TEST_F(RichViewPeerTest, AddingALineKeepsTheParagraphsBeforeIt) {
  for (int i = 0; i < 10000; ++i) form->View.Lines().Add("line " + std::to_string(i));
  // The block handle is taken before the last line is added. A rebuild would clear the document
  // and create new blocks, so an unchanged fragment index shows that the append path was used.
  const QTextBlock first = Block(0);
  AddLine("last", clRed, "MS Sans Serif", 8, {});
  EXPECT_EQ(text->document()->blockCount(), 10001);
  // The first paragraph is the same object: nothing before the new line was rebuilt.
  EXPECT_EQ(Block(0).fragmentIndex(), first.fragmentIndex());
  EXPECT_EQ(Block(10000).text(), "last");
  // The view shows the end.
  Pump();
  EXPECT_EQ(text->verticalScrollBar()->value(), text->verticalScrollBar()->maximum());
}

}  // namespace
}  // namespace forms::qt
