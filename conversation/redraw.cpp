// Draws repeated until they reach a floor.
#include "conversation/redraw.h"

namespace conversation {

// Both functions throw a draw below least away whole rather than raising it to least. They return
// only once the generator yields least or more.
int DrawAtLeast(RandomGenerator& random, int low, int high, int least) {
  int value = random.Random(low, high);
  while (value < least) value = random.Random(low, high);
  return value;
}

int DrawReseededAtLeast(RandomGenerator& random, int low, int high, int least) {
  int value;
  do {
    random.Seed();
    value = random.Random(low, high);
  } while (value < least);
  return value;
}

}  // namespace conversation
