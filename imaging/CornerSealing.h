#pragma once

#include "Image32.h"

namespace edgewise {

// Pages no fill can leak out of, also a fill that steps diagonally: wherever two different white
// 4-connected areas touch only at a corner (a 2 x 2 block of white, black / black, white), the pixel
// of the smaller area there turns black; of two areas of one size, the pixel later in the page
// (row by row from the top). Repeated until no such corner is left, so afterwards the white areas
// under an 8-connected fill are exactly those under a 4-connected one. Only ever turns white to
// black, so it never joins two areas.
void SealCorners(Image32& outline);

} // namespace edgewise
