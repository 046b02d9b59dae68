#pragma once

#include "imaging/Image32.h"

// A page whose lines leave one area over most of the page, where the picture has several things
// there (a subject run into its background), gets the borders of the picture's big shapes drawn
// inside that area.
namespace edgewise::shapes {

// White areas over this share of the white page are flooded, unless the picture is one shape there.
inline constexpr double FloodedShare = 0.6;

// Within each flooded area of page (an outline of picture), the borders of picture's regions at the
// fewest-areas detail level turn to ink, unless one region covers nearly all of the area (a sky);
// the page is then tidied so that every area can be coloured. Pages without such an area are left
// as they are.
void CloseFloodedAreas(const Image32& picture, Image32& page);

} // namespace edgewise::shapes
