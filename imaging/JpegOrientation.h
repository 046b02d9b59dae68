#pragma once

#include <cstdint>
#include <span>

namespace edgewise {

// How a picture as stored is turned to be shown: mirrored left to right and flipped top to bottom
// first, then turned a quarter clockwise. The eight Exif orientations are the eight combinations.
struct Orientation {
    bool mirror = false;
    bool flip = false;
    bool quarterTurn = false;

    bool operator==(const Orientation&) const = default;
};

// The orientation an Exif segment records (its bytes from "Exif\0\0" on); none for a segment that
// records no valid orientation.
Orientation OrientationFromExif(std::span<const std::uint8_t> exif);

// The stored pixel shown at (x, y) of a picture stored storedWidth x storedHeight.
struct StoredPixel {
    int x = 0;
    int y = 0;
};
StoredPixel StoredPixelOf(Orientation orientation, int storedWidth, int storedHeight, int x, int y);

} // namespace edgewise
