/*
 * Tests the control base through a small form whose edit and button sit inside a tab control, so
 * the tab control's state reaches them as their parent's. The fixture supplies the application and
 * the running form. Where notifications matter, a recording peer is attached to a control, the
 * setters are called, and the recorded sequence is compared.
 */
#include "forms/control.h"

#include <gtest/gtest.h>

#include <vector>

#include "forms/button.h"
#include "forms/edit.h"
#include "forms/headless_test_fixture.h"
#include "forms/panel.h"

namespace forms {
namespace {

// Keeps the notifications in arrival order, so a comparison of the whole list catches duplicates
// and a wrong order as well as omissions.
class RecordingPeer : public Peer {
 public:
  void Changed(Property property) override { changes.push_back(property); }
  void Destroyed() override { destroyed = true; }
  std::vector<Property> changes;
  bool destroyed = false;
};

class TreeForm : public Form {
 public:
  explicit TreeForm(Application& app) : Form(app) {}
  // Members are built in declaration order, so the tab control must stay above the two controls
  // that take its address as their parent.
  TabControl TabControl2{this};
  Edit Input{&TabControl2};
  Button Speak{&TabControl2};
};

using ControlTest = testing::RunningFormTest<TreeForm>;

TEST_F(ControlTest, ThePeerHearsEachChangeOnceAndNothingForTheSameValue) {
  RecordingPeer peer;
  form->Input.SetPeer(&peer);
  form->Input.SetText("a");
  form->Input.SetText("a");
  form->Input.SetColor(clSilver);
  form->Input.SetColor(clSilver);
  form->Input.SetFontColor(clBlack);
  form->Input.SetReadOnly(true);
  form->Input.SetBounds(3, 5, 422, 21);
  form->Input.SetHint("hint");
  form->Input.SetCursor(crNo);
  // Nine setter calls give seven entries, because the repeated text and the repeated colour add
  // none.
  EXPECT_EQ(peer.changes,
            (std::vector<Property>{Property::kText, Property::kColor, Property::kFont, Property::kReadOnly,
                                   Property::kBounds, Property::kHint, Property::kCursor}));
  // The peer is local to this test while the edit belongs to the form, so it is detached before it
  // goes out of scope.
  form->Input.SetPeer(nullptr);
}

TEST_F(ControlTest, APeerHearsItsObjectGo) {
  RecordingPeer peer;
  {
    Button temporary(&form->TabControl2);
    temporary.SetPeer(&peer);
  }
  EXPECT_TRUE(peer.destroyed);
  // Only Input and Speak are left, so the destroyed button has also gone from its parent's list of
  // children.
  EXPECT_EQ(form->TabControl2.Controls().size(), 2u);
}

TEST_F(ControlTest, InputNeedsTheControlItsParentsAndTheFormVisibleAndEnabled) {
  EXPECT_TRUE(form->Speak.AcceptsInput());
  form->TabControl2.SetVisible(false);
  EXPECT_FALSE(form->Speak.AcceptsInput());
  // Visible reports the button's own flag, which hiding the parent leaves alone.
  EXPECT_TRUE(form->Speak.Visible());
  form->TabControl2.SetVisible(true);
  form->TabControl2.SetEnabled(false);
  EXPECT_FALSE(form->Speak.AcceptsInput());
  form->TabControl2.SetEnabled(true);
  form->Hide();
  EXPECT_FALSE(form->Speak.AcceptsInput());
}

TEST_F(ControlTest, ClickingAnEditFocusesIt) {
  EXPECT_TRUE(app.ClickControl(form->Input));
  EXPECT_TRUE(form->Input.Focused());
  EXPECT_EQ(&form->OwnerForm(), form);
  EXPECT_EQ(form->Input.Parent(), &form->TabControl2);
}

}  // namespace
}  // namespace forms
