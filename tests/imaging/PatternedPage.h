#pragma once

#include "imaging/Image32.h"
#include "settings/OutlineSettings.h"

#include <cstdint>

namespace edgewise {

// A page whose every pixel differs from its neighbours, so that a pixel left alone (Cut's untouched
// ones) or taken from the wrong place shows.
inline Image32 PatternedPage() {
    Image32 page(PictureWidth, PictureHeight);
    for (int y = 0; y < PictureHeight; ++y) {
        for (int x = 0; x < PictureWidth; ++x) {
            page.setPixel(x, y, static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y),
                          static_cast<std::uint8_t>(x * 7 + y * 3));
        }
    }
    return page;
}

} // namespace edgewise
