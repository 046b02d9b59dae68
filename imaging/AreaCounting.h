#pragma once

#include "Image32.h"

#include <cstdint>
#include <span>
#include <vector>

// The areas of a page: which pixels hang together, how big each area is, and the figures that tell
// whether a page can be coloured.
namespace edgewise {

// The 4-connected components of a grid of keys: neighbours with equal keys belong together.
// Numbered 0, 1, ... in the order their first pixel comes in the grid (index = row * width + column).
struct Components {
    std::vector<std::int32_t> label; // one per pixel
    std::vector<std::int32_t> size;  // one per component, in pixels
};
Components LabelComponents(std::span<const std::uint32_t> keys, int width, int height);

// A pixel of an outline is white only when all three colour bytes are 255.
bool IsWhitePixel(const Image32& outline, int x, int y);
// 1 for a white pixel, 0 for any other, row by row from the top.
std::vector<std::uint32_t> WhiteMask(const Image32& outline);

// White areas of at least this many pixels are big enough to aim a fill at.
inline constexpr int SmallestAreaToColour = 40;
// Black 4-connected pieces under this many pixels are specks rather than lines.
inline constexpr int LargestSpeck = 9;

struct PageFigures {
    int areasToColour = 0; // white 4-connected areas of SmallestAreaToColour pixels or more
    int tooSmall = 0;      // white 4-connected areas under SmallestAreaToColour pixels
    int specks = 0;        // black 4-connected pieces of LargestSpeck pixels or fewer
    int blackPixels = 0;
    int pixels = 0;
};
PageFigures CountPageAreas(const Image32& outline);

// The outline with every white area in a light colour of its own and the areas too small to colour
// in red, so that a leak or a cluttered corner shows at a glance. Black stays black.
Image32 TintedAreas(const Image32& outline);

} // namespace edgewise
