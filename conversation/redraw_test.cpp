// Draws repeated until they reach a floor: which draws are made again, and where the generator is
// reseeded.
#include "conversation/redraw.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "conversation/engine_test_support.h"

namespace conversation::testing {
namespace {

struct RedrawCase {
  std::vector<int> draws;
  int result;
};

TEST(RedrawTest, DrawsAgainWhileBelowTheFloor) {
  for (const RedrawCase& c :
       {RedrawCase{{125}, 125}, RedrawCase{{250}, 250}, RedrawCase{{1, 124, 200}, 200}}) {
    Events events;
    ScriptedRandom random(events);
    for (int value : c.draws) random.Expect(1, 250, value);
    EXPECT_EQ(DrawAtLeast(random, 1, 250, 125), c.result);
    // No reseeding: the generator goes on from its state.
    EXPECT_EQ(events, Events(c.draws.size(), "draw 1..250"));
  }
}

TEST(RedrawTest, ReseededDrawReseedsBeforeEveryDraw) {
  for (const RedrawCase& c : {RedrawCase{{60}, 60}, RedrawCase{{90}, 90}, RedrawCase{{1, 59, 75}, 75}}) {
    Events events;
    ScriptedRandom random(events);
    for (int value : c.draws) random.Expect(1, 90, value);
    EXPECT_EQ(DrawReseededAtLeast(random, 1, 90, 60), c.result);
    Events expected;
    for (std::size_t i = 0; i < c.draws.size(); ++i) {
      expected.push_back("seed");
      expected.push_back("draw 1..90");
    }
    EXPECT_EQ(events, expected);
  }
}

}  // namespace
}  // namespace conversation::testing
