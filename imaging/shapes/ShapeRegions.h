#pragma once

#include "RegionMap.h"
#include "imaging/clean/InkPage.h"

#include <cstdint>

// The regions of a shapes page: the picture split into superpixels, merged to a detail level's band,
// their borders moved onto the picture's edges and smoothed, slivers and crumbs joined to a neighbour.
namespace edgewise::shapes {

// What a detail level asks of the page: the band of areas the merging stops in, and the smallest
// area (in pixels of the 355 x 265 page) that a region may keep.
struct DetailLevel {
    std::int32_t fewestAreas;
    std::int32_t mostAreas;
    std::int32_t smallestArea;
};

// Main/Detail 1, 2 or 3; any other value reads as the nearest of them.
DetailLevel DetailLevelOf(std::int32_t detail);

// The regions of the picture lab (in CIELAB) at level.
RegionMap ShapeRegions(const LabPlanes& lab, const DetailLevel& level);

// Ink wherever a pixel's region differs from the one to its right, below, or below and to the right:
// one line between every two regions, a pixel wide where it runs straight and 4-connected where it
// steps, so that no fill slips through it diagonally.
clean::InkPage Borders(const RegionMap& map);

} // namespace edgewise::shapes
