#pragma once

#include "InkPage.h"

#include <vector>

// Gaps in the lines: each stroke end reaches for the nearest line ahead of it.
namespace edgewise::clean {

struct Bridge {
    int fromX, fromY; // the stroke end
    int toX, toY;     // the ink it reaches

    friend bool operator==(const Bridge&, const Bridge&) = default;
};

// The ends of the one-pixel strokes of page (ink with exactly one ink neighbour of eight), row by
// row from the top, and the bridge of each that has one: to the nearest ink within maxLength pixels
// whose direction lies within 35 degrees of the direction the stroke runs in at its end (from the
// mean of its pixels within 4 of the end, to the end). Ink of the same stroke within 3 of the end
// (in x and y) is not a target. Among equally near targets, the first row by row. All bridges are
// found on the page as given, so the order in which they are drawn does not matter.
std::vector<Bridge> FindBridges(const InkPage& page, int maxLength);

// Draws each bridge as an 8-connected straight line of ink.
void DrawBridges(InkPage& page, const std::vector<Bridge>& bridges);

// Both.
void BridgeStrokeEnds(InkPage& page, int maxLength);

} // namespace edgewise::clean
