#pragma once

#include "InkShapes.h"

#include <QPainterPath>
#include <vector>

namespace edgewise {

// The page's line shapes traced into smooth curves, one path per shape (its outer boundary and its
// holes, filled odd-even), in page pixels. The ink is first drawn Factor times finer, each point as
// dark as the page's pixel centres around it make it (cubic interpolation, which keeps every pixel
// centre as it is) and a little more readily ink than paper, so that lines meeting at a corner stay
// joined; Potrace then traces that into Bézier curves. Ink that meets the page's edge goes on past it
// and is cut off by the page. Throws std::bad_alloc when the tracer runs out of memory.
std::vector<QPainterPath> SmoothShapes(const InkShapes& page);

// Tracing's fineness: its pixels per page pixel.
inline constexpr int TracingFactor = 4;

} // namespace edgewise
