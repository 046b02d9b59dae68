#include "CornerSealing.h"

#include "AreaCounting.h"

#include <vector>

namespace edgewise {

namespace {

// One sweep over every 2 x 2 block with the areas as they were at its start; true if a pixel turned
// black. A turned pixel may split its area and so leave a new corner for the next sweep.
bool SealSweep(std::vector<std::uint32_t>& white, int width, int height) {
    const Components areas = LabelComponents(white, width, height);
    const auto sizeOf = [&](std::size_t at) { return areas.size[static_cast<std::size_t>(areas.label[at])]; };
    // Of two pixels, first before second in the page: the one of the smaller area, else second.
    const auto sealAt = [&](std::size_t first, std::size_t second) {
        white[sizeOf(first) < sizeOf(second) ? first : second] = 0;
    };
    bool sealed = false;
    for (int y = 0; y + 1 < height; ++y) {
        for (int x = 0; x + 1 < width; ++x) {
            const auto topLeft = static_cast<std::size_t>(y * width + x);
            const std::size_t topRight = topLeft + 1;
            const std::size_t bottomLeft = topLeft + static_cast<std::size_t>(width);
            const std::size_t bottomRight = bottomLeft + 1;
            const bool a = white[topLeft] != 0;
            const bool b = white[topRight] != 0;
            const bool c = white[bottomLeft] != 0;
            const bool d = white[bottomRight] != 0;
            if (a && d && !b && !c && areas.label[topLeft] != areas.label[bottomRight]) {
                sealAt(topLeft, bottomRight);
                sealed = true;
            } else if (b && c && !a && !d && areas.label[topRight] != areas.label[bottomLeft]) {
                sealAt(topRight, bottomLeft);
                sealed = true;
            }
        }
    }
    return sealed;
}

} // namespace

void SealCorners(Image32& outline) {
    const int width = outline.width();
    const int height = outline.height();
    std::vector<std::uint32_t> white = WhiteMask(outline);
    const std::vector<std::uint32_t> before = white;
    while (SealSweep(white, width, height)) {
    }
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto at = static_cast<std::size_t>(y * width + x);
            if (before[at] && !white[at]) {
                outline.setPixel(x, y, 0, 0, 0);
            }
        }
    }
}

} // namespace edgewise
