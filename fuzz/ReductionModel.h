#pragma once

#include "imaging/Image32.h"

#include <array>
#include <cstdint>
#include <vector>

namespace edgewise::fuzz {

// The popularity reduction worked out the slow, obvious way: widen the masks until at most 2049
// masked colours remain, rank them by count (ties: first in the scan, bottom row first), take the
// first 256, grey the rest of the palette, and give every other colour its nearest palette entry
// (ties: the lowest index).
struct ReductionModel {
    std::array<std::array<std::uint8_t, 3>, 256> palette{}; // red, green, blue
    std::vector<std::uint8_t> indices;                      // per pixel, rows from the top
    int distinctColours = 0;                                // before any widening

    static ReductionModel Of(const Image32& picture);
};

} // namespace edgewise::fuzz
