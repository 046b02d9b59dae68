#pragma once

#include "RegionMap.h"

#include <cstdint>
#include <vector>

// Borders without a pixel staircase: the region map is smoothed before its borders are drawn.
namespace edgewise::shapes {

// Each pixel takes the region most pixels of the disc of radius around it belong to (the pixel's own
// region among equals, then the lowest number), rounds times. Corners and one-pixel teeth of a
// border round off; a border that runs straight stays where it is. The map is then split into
// pieces again, since a thin neck may part a region.
void SmoothBorders(RegionMap& map, int radius, int rounds);

// For each region, how far in its deepest pixel lies: the largest chessboard distance from one of its
// pixels to a pixel of another region or the page's edge (1 for a region one pixel wide).
std::vector<std::int32_t> RegionDepths(const RegionMap& map);

// For each pixel, the chessboard distance to the nearest pixel of another region or outside the
// page (1 on a border).
std::vector<std::int32_t> PixelDepths(const RegionMap& map);

} // namespace edgewise::shapes
