#pragma once

#include "RegionMap.h"
#include "imaging/Image32.h"

namespace edgewise::shapes {

// The picture in CIELAB, from tables and single-precision steps in a fixed order: the same planes on
// every processor.
LabPlanes LabOf(const Image32& picture);

// The planes smoothed with an edge-preserving filter: each pixel becomes the mean of the pixels
// within radius whose colour lies within range of its own, so that texture flattens while the
// borders between shapes stay where they are. Integer arithmetic; rounds times.
LabPlanes SmoothKeepingEdges(const LabPlanes& lab, int radius, int range, int rounds);

} // namespace edgewise::shapes
