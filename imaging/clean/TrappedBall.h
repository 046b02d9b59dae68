#pragma once

#include "InkPage.h"

#include <cstdint>
#include <vector>

// Gaps too narrow for a ball: wherever the paper narrows to less than a ball of the given radius can
// pass, the two sides become areas of their own with a line between them.
namespace edgewise::clean {

// Region of each paper pixel: the ball centres' 4-connected pieces, numbered by their first pixel,
// grown over the paper one 4-step at a time, a pixel reached by several at once taking the lowest
// number. Paper no ball reaches, and ink, is -1.
std::vector<std::int32_t> BallRegions(const InkPage& page, int radius);

// A paper pixel whose 4-neighbour lies in a region of a lower number turns to ink.
void CloseWithTrappedBall(InkPage& page, int radius);

} // namespace edgewise::clean
