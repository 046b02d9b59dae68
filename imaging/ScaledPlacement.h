#pragma once

#include "Image32.h"
#include "PictureSource.h"

#include <cstdint>

namespace edgewise {

// The whole picture scaled, proportions kept, to scaledWidth x scaledHeight, with the page's
// top-left pixel at (left, top) of the scaled picture (negative: the picture starts inside the
// page). Page pixels the picture does not cover become white. Reads only the rows it needs, and
// lets a reducible source decode at a smaller size when the scaled picture is at most half as large.
void PlaceScaled(PictureSource& picture, Image32& page, std::int64_t scaledWidth, std::int64_t scaledHeight,
                 std::int64_t left, std::int64_t top);

// Side length of the picture's other side when one side of `from` pixels becomes `to` pixels,
// rounded to nearest, at least 1.
std::int64_t ProportionalSide(std::int64_t other, std::int64_t from, std::int64_t to);

} // namespace edgewise
