#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace edgewise {

// Bytes of one stored row of a picture with the given bits per pixel (rows padded to 32 bits).
constexpr std::size_t PackedRowLength(int width, int bitsPerPixel) {
    return (static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel) + 31) / 32 * 4;
}

// Compresses a picture of palette indices with the GIF variant of LZW and appends the GIF image
// data to out: the minimum code size byte, data sub-blocks of at most 255 bytes (all but the last
// full), and the block terminator 0.
// rows: the picture as stored in a BMP file, bottom row first, PackedRowLength bytes per row; with
// 4 bits the high half of a byte is the left pixel, with 1 bit the most significant bit. Pixels are
// encoded from the top row down, left to right. bitsPerPixel is 1, 4 or 8.
// Throws std::invalid_argument for another bits-per-pixel value or rows shorter than the picture.
void EncodeLzw(int width, int height, int bitsPerPixel, std::span<const std::uint8_t> rows,
               std::vector<std::uint8_t>& out);

} // namespace edgewise
