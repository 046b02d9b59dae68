/*
 * Thickens black lines by growing them on a mask and then painting the result into the outline.
 * The mask holds one word per pixel, nonzero for white, row by row from the top.
 */
#include "LineWidening.h"

#include "AreaCounting.h"

#include <algorithm>
#include <vector>

namespace edgewise {

namespace {

constexpr std::int32_t WidestLine = 3;

// One step: every white pixel with a black 4-neighbour turns black.
void GrowBlack(std::vector<std::uint32_t>& white, int width, int height) {
    // Neighbours are read from this copy: in place, a pixel just blackened would blacken the next,
    // and one step could run across a whole row.
    const std::vector<std::uint32_t> before = white;
    const auto at = [width](int x, int y) { return static_cast<std::size_t>(y * width + x); };
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!before[at(x, y)]) {
                continue;
            }
            const bool blackNeighbour =
                (x > 0 && !before[at(x - 1, y)]) || (x + 1 < width && !before[at(x + 1, y)]) ||
                (y > 0 && !before[at(x, y - 1)]) || (y + 1 < height && !before[at(x, y + 1)]);
            if (blackNeighbour) {
                white[at(x, y)] = 0;
            }
        }
    }
}

} // namespace

void WidenLines(Image32& outline, std::int32_t lineWidth) {
    // Width 2 gives one step, 3 or more gives two; a line one pixel thick becomes 3, then 5 pixels
    // thick.
    const int steps = std::min(lineWidth, WidestLine) - 1;
    if (steps <= 0) {
        return;
    }
    std::vector<std::uint32_t> white = WhiteMask(outline);
    for (int step = 0; step < steps; ++step) {
        GrowBlack(white, outline.width(), outline.height());
    }
    for (int y = 0; y < outline.height(); ++y) {
        for (int x = 0; x < outline.width(); ++x) {
            if (!white[static_cast<std::size_t>(y * outline.width() + x)]) {
                outline.setPixel(x, y, 0, 0, 0);
            }
        }
    }
}

} // namespace edgewise
