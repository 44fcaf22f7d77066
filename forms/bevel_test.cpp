/*
 * Checks on a running form that a bevel reports each real change to its peer once and stays out of
 * the focus order.
 */
#include "forms/bevel.h"

#include <gtest/gtest.h>

#include <vector>

#include "forms/button.h"
#include "forms/headless_test_fixture.h"

namespace forms {
namespace {

class BevelForm : public Form {
 public:
  explicit BevelForm(Application& app) : Form(app) {}
  Bevel Bevel1{this};
  Button Button1{this};
};

class CountingPeer : public Peer {
 public:
  void Changed(Property property) override { changes.push_back(property); }
  void Destroyed() override {}
  std::vector<Property> changes;
};

using BevelTest = testing::RunningFormTest<BevelForm>;

TEST_F(BevelTest, ALoweredBoxByDefaultThatTellsItsPeerOfEachChangeOnce) {
  Bevel& bevel = form->Bevel1;
  EXPECT_EQ(bevel.Kind(), ControlKind::kBevel);
  EXPECT_EQ(bevel.Shape(), bsBox);
  EXPECT_EQ(bevel.Style(), bsLowered);
  CountingPeer peer;
  bevel.SetPeer(&peer);
  bevel.SetShape(bsFrame);
  bevel.SetShape(bsFrame);
  bevel.SetStyle(bsRaised);
  bevel.SetStyle(bsRaised);
  EXPECT_EQ(bevel.Shape(), bsFrame);
  EXPECT_EQ(bevel.Style(), bsRaised);
  // Four setter calls, two notices: each repeated value is dropped.
  EXPECT_EQ(peer.changes, (std::vector<Property>{Property::kBorder, Property::kBorder}));
  // The peer is a local that dies before the bevel, whose destructor would otherwise call
  // Destroyed on it.
  bevel.SetPeer(nullptr);
}

TEST_F(BevelTest, ABevelTakesNeitherTheFocusNorAClickAwayFromTheControls) {
  form->SelectNext();
  EXPECT_EQ(form->ActiveControl(), &form->Button1);
  // With the button as the one control that takes focus, moving on comes back to it.
  form->SelectNext();
  EXPECT_EQ(form->ActiveControl(), &form->Button1);
  EXPECT_FALSE(form->Bevel1.CanFocus());
}

}  // namespace
}  // namespace forms
