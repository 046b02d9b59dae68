#pragma once

#include "RegionMap.h"

// Merged superpixels keep the superpixels' coarse borders; the borders move onto the picture's edges.
namespace edgewise::shapes {

// rounds times: every pixel on a border goes to whichever of its own and its 4-neighbours' regions
// has the mean colour nearest its own (its own among equals, then the lowest number); the means are
// taken afresh each round. The map is then split into pieces again.
void PullBordersToEdges(RegionMap& map, const LabPlanes& lab, int rounds);

} // namespace edgewise::shapes
