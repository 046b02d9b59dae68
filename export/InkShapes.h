#pragma once

#include "imaging/Image32.h"

#include <QPainterPath>
#include <QRect>
#include <cstdint>
#include <vector>

namespace edgewise {

// The line shapes of an outline: its ink (every pixel that is not white) in 8-connected pieces, as
// the game's fill sees them, since black that touches only at a corner still stops the colour. The
// white between them is in 4-connected areas.
struct InkShapes {
    int Width = 0;
    int Height = 0;
    std::vector<std::int32_t> Shape; // per pixel, row by row from the top: its shape, -1 for white
    std::vector<QRect> Bounds;       // per shape, in pixels
    std::vector<std::int32_t> Area;  // per pixel: its white 4-connected area, -1 for ink
    std::int32_t Areas = 0;

    std::int32_t shapeAt(int x, int y) const { return Shape[static_cast<std::size_t>(y * Width + x)]; }
    std::int32_t areaAt(int x, int y) const { return Area[static_cast<std::size_t>(y * Width + x)]; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < Width && y < Height; }
    std::size_t count() const { return Bounds.size(); }
};

InkShapes FindInkShapes(const Image32& outline);

// The exact outline of one shape's pixels in page pixels, one closed polygon per boundary (the outer
// one and one per hole), corners only where the boundary turns. Filled odd-even it covers exactly the
// shape's pixels at any scale.
QPainterPath PixelOutline(const InkShapes& shapes, std::int32_t shape);

} // namespace edgewise
