/*
 * Checks that a RichEdit gives each line the attributes that were current when the line was added,
 * working through the public interface on a headless form. The tests set SelAttributes first, then
 * edit Lines(), then read LineAttributes, because it is the edit that captures the current
 * attributes. Short cases cover adding, inserting, deleting and clearing; a long pseudo-random
 * sequence compares the view with a plain vector of colours. The remaining tests look at the calls
 * a peer receives and at the values set by the form's constructor.
 */
#include "forms/rich_edit.h"

#include <gtest/gtest.h>

#include <vector>

#include "forms/headless_test_fixture.h"

namespace forms {
namespace {

class ViewForm : public Form {
 public:
  // RE1 is built by its member initialiser before this body runs, so its setters can be called
  // here.
  explicit ViewForm(Application& app) : Form(app) {
    RE1.SetAlignment(taCenter);
    RE1.SetScrollBars(ssBoth);
    RE1.SetWordWrap(false);
  }
  RichEdit RE1{this};
};

// A peer that records the line callbacks.
class LinePeer : public Peer {
 public:
  void Changed(Property) override {}
  void Destroyed() override {}
  void LineAdded(int index) override { events.push_back(index + 1); }
  void LineDeleted(int index) override { events.push_back(-(index + 1)); }
  void LinesReset() override { events.push_back(0); }
  std::vector<int> events;
};

class RichEditTest : public testing::HeadlessTest {
 protected:
  void SetUp() override { view = &app.CreateForm<ViewForm>().RE1; }
  // Changes the current attributes in place, so they stay in force for lines that a test later
  // adds directly. The character set is left as it was.
  void AddLine(Color color, const char* face, int size, FontStyles style, const char* text) {
    TextAttributes& a = view->SelAttributes();
    a.color = color;
    a.name = face;
    a.size = size;
    a.style = style;
    view->Lines().Add(text);
  }
  RichEdit* view = nullptr;
};

TEST_F(RichEditTest, EachLineKeepsTheAttributesItWasAddedWith) {
  AddLine(clRed, "Arial", 10, {fsBold}, "user");
  AddLine(clBlue, "Times New Roman", 12, {fsItalic}, "cpu");
  view->SelAttributes().color = clTeal;  // colour only: face, size and style stay
  view->Lines().Add("service");
  // Set after the last line is added; that line must still report teal below.
  view->SelAttributes().color = clBlack;
  ASSERT_EQ(view->Lines().Count(), 3);
  EXPECT_EQ(view->LineAttributes(0), (TextAttributes{clRed, "Arial", 10, {fsBold}, DEFAULT_CHARSET}));
  EXPECT_EQ(view->LineAttributes(1),
            (TextAttributes{clBlue, "Times New Roman", 12, {fsItalic}, DEFAULT_CHARSET}));
  EXPECT_EQ(view->LineAttributes(2),
            (TextAttributes{clTeal, "Times New Roman", 12, {fsItalic}, DEFAULT_CHARSET}));
}

TEST_F(RichEditTest, DeletedAndClearedLinesKeepTheRestAligned) {
  AddLine(clRed, "A", 8, {}, "0");
  AddLine(clGreen, "B", 8, {}, "1");
  AddLine(clBlue, "C", 8, {}, "2");
  view->Lines().Delete(1);
  EXPECT_EQ(view->LineAttributes(0).color, clRed);
  EXPECT_EQ(view->LineAttributes(1).color, clBlue);
  // Removes the last line and appends another at the same index, which must show the new colour
  // and not the deleted line's blue.
  view->Lines().Delete(view->Lines().Count() - 1);
  AddLine(clOlive, "D", 8, {}, "3");
  EXPECT_EQ(view->LineAttributes(1).color, clOlive);
  view->Lines().Clear();
  AddLine(clNavy, "E", 8, {}, "4");
  ASSERT_EQ(view->Lines().Count(), 1);
  EXPECT_EQ(view->LineAttributes(0).color, clNavy);
}

TEST_F(RichEditTest, InsertedLinesShiftTheAttributesAfterThem) {
  AddLine(clRed, "A", 8, {}, "0");
  AddLine(clBlue, "B", 8, {}, "1");
  view->SelAttributes().color = clLime;
  // Falls exactly between two runs: red at 0 and blue at 1 become red at 0, lime at 1, blue at 2.
  view->Lines().Insert(1, "between");
  EXPECT_EQ(view->LineAttributes(0).color, clRed);
  EXPECT_EQ(view->LineAttributes(1).color, clLime);
  EXPECT_EQ(view->LineAttributes(2).color, clBlue);
}

// Lines that share attributes are stored together; every edit in the middle, at the ends, of a line
// alone or of a whole block must still give each line the attributes it was added with. Checked against
// a plain record of one attribute set per line, over a long mixed sequence of edits.
TEST_F(RichEditTest, AttributesStayWithTheirLinesThroughAnySequenceOfEdits) {
  std::vector<Color> expected;
  auto check = [&](int step) {
    ASSERT_EQ(view->Lines().Count(), static_cast<int>(expected.size())) << "step " << step;
    for (int i = 0; i < static_cast<int>(expected.size()); ++i) {
      ASSERT_EQ(view->LineAttributes(i).color, expected[i]) << "step " << step << ", line " << i;
    }
    // The index one past the end and a negative one fall back to the current attributes.
    EXPECT_EQ(view->LineAttributes(static_cast<int>(expected.size())), view->SelAttributes());
    EXPECT_EQ(view->LineAttributes(-1), view->SelAttributes());
  };
  // A fixed seed with its own generator repeats the same edits on each run, so a failing step
  // number can be reproduced.
  unsigned seed = 12345;
  auto next = [&seed](unsigned n) {
    seed = seed * 1103515245u + 12345u;
    // The upper bits are used because the low bits of such a generator repeat after short periods.
    return (seed >> 16) % n;
  };
  for (int step = 0; step < 3000; ++step) {
    // Few colours, so that neighbours often share theirs and runs join and split.
    view->SelAttributes().color = static_cast<Color>(next(3));
    const Color sel = view->SelAttributes().color;
    const int count = static_cast<int>(expected.size());
    // Case 5 can come up only at steps 499, 999 and so on, six times in all; more often, it would
    // keep flattening the list to a single run.
    switch (next(step % 500 == 499 ? 6 : 5)) {
      case 0:
      case 1:
        view->Lines().Add("a");
        expected.push_back(sel);
        break;
      case 2: {
        // The extra one allows an index equal to the count, which inserts at the end.
        const int at = static_cast<int>(next(static_cast<unsigned>(count) + 1));
        view->Lines().Insert(at, "i");
        expected.insert(expected.begin() + at, sel);
        break;
      }
      case 3:
        // An empty list has nothing to delete, and next(0) would divide by zero.
        if (count > 0) {
          const int at = static_cast<int>(next(static_cast<unsigned>(count)));
          view->Lines().Delete(at);
          expected.erase(expected.begin() + at);
        }
        break;
      case 4:
        if (count > 0) {
          const int at = static_cast<int>(next(static_cast<unsigned>(count)));
          view->Lines().Put(at, "p");
          // A replaced line counts as newly added: it takes the current colour and does not keep
          // the old line's.
          expected[static_cast<std::size_t>(at)] = sel;
        }
        break;
      case 5: {
        // A load or an assignment: every line takes the current attributes.
        view->Lines().Assign(LineList::Storage(next(40), "x"));
        // The length is read back from the list, so this step tests the colours. The assigned list
        // may also be empty, as next(40) can give 0.
        expected.assign(static_cast<std::size_t>(view->Lines().Count()), sel);
        break;
      }
    }
    check(step);
  }
}

TEST_F(RichEditTest, ThePeerHearsEachLine) {
  LinePeer peer;
  view->SetPeer(&peer);
  view->Lines().Add("a");
  view->Lines().Add("b");
  view->Lines().Delete(0);
  view->Lines().Clear();
  // The peer is a local that ends before the fixture's view does, so it is detached first.
  view->SetPeer(nullptr);
  EXPECT_EQ(peer.events, (std::vector<int>{1, 2, -1, 0}));
}

TEST_F(RichEditTest, DesignValuesOfTheDialogueView) {
  EXPECT_EQ(view->Alignment(), taCenter);
  EXPECT_EQ(view->ScrollBars(), ssBoth);
  // Wrapping is on by default in RichEdit, so this shows that the form's own setting took effect.
  EXPECT_FALSE(view->WordWrap());
  EXPECT_TRUE(view->WantsReturn());
}

}  // namespace
}  // namespace forms
