#pragma once

#include "Image32.h"
#include "OutlinePasses.h"

#include <cstdint>

namespace edgewise {

// The source row or column that cell d of a small picture takes: the one under the cell's centre,
// (2d + 1) * sourceSize / (2 * smallSize). Sampling cell corners instead (d * sourceSize /
// smallSize) always takes row 0 and column 0, which the smoothing darkens, and framed the small
// picture in grey.
constexpr int CellCentre(int d, int sourceSize, int smallSize) {
    return static_cast<int>((2 * std::int64_t{d} + 1) * sourceSize / (2 * std::int64_t{smallSize}));
}

// The small picture of the planes: each pixel of image takes the pixel under its cell's centre.
// The unused byte is left alone.
void SampleSmallPicture(const PlanarPicture& planes, Image32& image);

} // namespace edgewise
