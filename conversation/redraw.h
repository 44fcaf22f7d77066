// Draws repeated until they reach a floor, as the window effects take their random numbers: a draw
// over low..high is made again while it is below the floor, so the result is uniform over floor..high.
#pragma once

#include "conversation/random_generator.h"

namespace conversation {

// Draws over low..high again while the draw is below least (the generator goes on from its state).
int DrawAtLeast(RandomGenerator& random, int low, int high, int least);
// The same, reseeding the generator from the clock before every draw.
int DrawReseededAtLeast(RandomGenerator& random, int low, int high, int least);

}  // namespace conversation
