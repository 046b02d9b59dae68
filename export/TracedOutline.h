#pragma once

#include "imaging/Image32.h"

#include <QPainterPath>
#include <cstdint>
#include <vector>

namespace edgewise {

// How a page's lines go on paper: traced into smooth curves, or every pixel a square as in the game.
enum class LineStyle { Smooth, Pixels };
LineStyle LineStyleOf(std::int32_t printLines);

// The printed line is never thinner than this, in millimetres: what a home printer still prints
// solidly. A page pixel on A4 or Letter is about 0.8 mm, so only small paper needs it.
inline constexpr double ThinnestLineMm = 0.3;

// The pen, in page pixels, that thickens the traced lines to ThinnestLineMm where a page pixel is
// mmPerPixel millimetres: a one-pixel line running on a slant is the thinnest, 0.7 of a pixel.
double PenForThinLines(double mmPerPixel);

// The page's line shapes as closed paths in page pixels (0, 0 to width, height), one per 8-connected
// piece of ink, each with its holes, filled odd-even; with a pen of Pen page pixels to be stroked
// along them as well, round (smooth shapes only: pixels stay exact squares). Smooth shapes may reach past the
// page: the page cuts them off.
struct TracedOutline {
    std::vector<QPainterPath> Shapes;
    double Pen = 0;
    bool Smooth = false; // false also when the smooth curves would change an area (never seen)
};

// Smooth when asked, as long as the curves drawn back at the page's size (pixel centres, and
// coverage as a renderer that smooths edges gives it) and at twice that size give exactly the page's
// white 4-connected areas; otherwise the pixels' own outlines, which always do.
TracedOutline TraceOutline(const Image32& outline, LineStyle style, double pen);

} // namespace edgewise
