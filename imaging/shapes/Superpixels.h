#pragma once

#include "RegionMap.h"

// Superpixels: small, compact regions of like colour that follow the picture's edges (simple linear
// iterative clustering), the pieces that the regions of the page are merged from.
namespace edgewise::shapes {

// Cells seeded on a grid of step pixels; each pixel joins the nearest seed within a step of it, by
// colour distance plus compactness times the distance on the page in steps; seeds move to the mean
// of their pixels, iterations times. Integer arithmetic: the same map on every machine. The result is
// split into 4-connected pieces, and pieces under a quarter of a cell join the piece to their left or
// above.
RegionMap Superpixels(const LabPlanes& lab, int step, int compactness, int iterations);

} // namespace edgewise::shapes
