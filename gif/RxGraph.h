#pragma once

#include "imaging/Image32.h"

#include <cstdint>
#include <vector>

namespace edgewise {

enum class ReductionMethod { Popularity };

// Reduces a 32-bit picture to 256 colours and returns an 8-bit Windows BMP file image: 14-byte file
// header, 40-byte info header, 256 palette entries (blue, green, red, 0) at byte 54, index rows
// bottom row first, each padded to a multiple of 4 bytes. Deterministic. Throws std::runtime_error
// "Bitmap image is not valid" for a picture without pixels.
std::vector<std::uint8_t> BitmapToIndexedStream(const Image32& bitmap, int bitsPerPixel = 8,
                                                ReductionMethod method = ReductionMethod::Popularity);

} // namespace edgewise
