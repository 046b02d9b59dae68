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

// The whole picture scaled with its proportions kept and centred on the page: as large as fits
// (cover false, Fit), or as small as covers the page (cover true, Fill), what overflows cut equally
// from both sides (one pixel more from the right or the bottom when the overflow is odd).
void PlaceProportional(PictureSource& picture, Image32& page, bool cover);

} // namespace edgewise
