#pragma once

#include "InkPage.h"

#include <cstdint>
#include <vector>

// Strokes are the 8-connected pieces of ink.
namespace edgewise::clean {

// The strokes of page numbered 0, 1, ... in the order of their first pixel (row by row from the
// top); -1 on paper. sizes holds each stroke's pixel count.
struct StrokeLabels {
    std::vector<std::int32_t> label;
    std::vector<std::int32_t> sizes;
};
StrokeLabels LabelStrokes(const InkPage& page);

// Strokes under minLength pixels turn to paper: texture, not lines.
void DropShortStrokes(InkPage& page, int minLength);

// Thins every stroke to a line one pixel wide that keeps its shape and its connections
// (two-step parallel thinning), so that stroke ends are single pixels.
void ThinStrokes(InkPage& page);

// Where two ink pixels touch only at a corner, the paper pixel below the upper one turns to ink, so
// that every stroke is also 4-connected and no fill slips through its diagonal steps.
void FourConnectStrokes(InkPage& page);

} // namespace edgewise::clean
