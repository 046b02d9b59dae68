#pragma once

#include "imaging/Image32.h"

#include <array>
#include <cstdint>
#include <random>
#include <span>
#include <string>
#include <vector>

namespace edgewise::test {

using Rgb = std::array<std::uint8_t, 3>; // red, green, blue

// A GIF file as giflib decodes it.
struct DecodedGif {
    bool ok = false;
    std::string error;
    int screenWidth = 0;
    int screenHeight = 0;
    int imageCount = 0;
    std::vector<Rgb> colors;           // global colour table
    std::vector<std::uint8_t> indices; // first image, rows from the top
    int width = 0;
    int height = 0;
};
DecodedGif DecodeWithGiflib(std::span<const std::uint8_t> file);

// A GIF87a file around LZW image data, with a grey 256-entry global colour table.
std::vector<std::uint8_t> WrapImageData(int width, int height, std::span<const std::uint8_t> imageData);

// An independent reading of GIF LZW image data (minimum code size, sub-blocks, terminator): every
// code with the width it was read in, and the decoded pixels.
struct LzwCode {
    int code;
    int width;
};
struct DecodedLzw {
    bool ok = false;
    std::string error;
    int minimumCodeSize = 0;
    std::vector<int> blockLengths;
    std::vector<LzwCode> codes;
    std::vector<std::uint8_t> pixels;
};
DecodedLzw DecodeLzw(std::span<const std::uint8_t> imageData);

// A plain transcription of the GIF LZW encoding (an ordered map for the string table, one bit at a
// time into the stream), without any of the encoder's shortcuts: the bytes the encoder must give.
// Takes the pixels already in encoding order (top row first, left to right), each below
// 2^bitsPerPixel.
std::vector<std::uint8_t> PlainEncodeLzw(int bitsPerPixel, std::span<const std::uint8_t> pixels);

// Reproducible pseudo-random numbers.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_(seed) {}
    std::uint32_t Next() { return static_cast<std::uint32_t>(engine_()); }

private:
    std::mt19937 engine_;
};

// A picture of random colours, each channel drawn from `levels` values spread over 0..255.
Image32 RandomPicture(int width, int height, std::uint32_t seed, int levels = 256);

// The colour of pixel (x, y).
inline Rgb ColorAt(const Image32& image, int x, int y) {
    return {image.red(x, y), image.green(x, y), image.blue(x, y)};
}

// The popularity reduction worked out the slow, obvious way, from its rules and without the hash
// table: drop low bits in the order blue, red, green until at most 2049 masked colours remain, rank
// them by count (ties: first in the scan, bottom row first), take the first 256, grey the rest of
// the palette, and give every other colour its nearest palette entry (ties: the lowest index).
struct ReductionReference {
    std::array<Rgb, 256> palette{};
    std::vector<std::uint8_t> indices; // per pixel, rows from the top
    Rgb masks{0xFF, 0xFF, 0xFF};       // red, green, blue after the widenings
    int distinctColours = 0;           // before any widening
};
ReductionReference ReduceReference(const Image32& picture);

} // namespace edgewise::test
