#pragma once

#include "imaging/BmpLayout.h"
#include "imaging/Image32.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace edgewise {

enum class ReductionMethod { Popularity };

// Layout of the stream BitmapToIndexedStream returns.
inline constexpr std::size_t IndexedHeaderSize = 1078;
inline constexpr std::size_t IndexedPaletteOffset = 54;
inline constexpr std::size_t IndexedPaletteSize = 256 * 4;

// Bytes of one padded row of 8-bit indices.
constexpr std::size_t IndexRowLength(int width) {
    return static_cast<std::size_t>(bmp::RowStride(width, 8));
}

// A picture reduced to 256 colours: the palette entries (blue, green, red, 0) and one index per
// pixel, in rows of IndexRowLength(Width) bytes, bottom row first, padding 0. This is what the GIF
// writer encodes; the 8-bit bitmap stream is the same data behind two headers.
struct IndexedPicture {
    int Width = 0;
    int Height = 0;
    std::array<std::uint8_t, IndexedPaletteSize> Palette{};
    std::vector<std::uint8_t> Rows;
};

// Reduces a 32-bit picture to 256 colours. Deterministic. Throws std::runtime_error "Bitmap image is
// not valid" for a picture without pixels.
IndexedPicture ReduceToIndexedPicture(const Image32& bitmap);

// The same as an 8-bit Windows BMP file image: 14-byte file header, 40-byte info header, the
// palette at byte 54, then the index rows. Only 8 bits per pixel is supported; another value throws
// std::invalid_argument.
std::vector<std::uint8_t> BitmapToIndexedStream(const Image32& bitmap, int bitsPerPixel = 8,
                                                ReductionMethod method = ReductionMethod::Popularity);

// The popularity reduction and its pieces. Every pass scans the picture's pixels bottom row first,
// left to right, which is the order an Image32 stores them in, so the passes read the picture
// itself; only the blue, green and red bytes of a pixel count.
inline constexpr int HistogramCapacity = 2049;
inline constexpr int HistogramSlotCount = 5191;
inline constexpr std::uint16_t EmptySlot = 0xFFFF;

struct HistogramEntry {
    std::uint8_t Blue = 0;
    std::uint8_t Green = 0;
    std::uint8_t Red = 0;
    // Set to 0 once the colour has its own palette entry.
    std::int32_t PixelCount = 0;
    std::uint8_t PaletteIndex = 0;
};

struct ColorHistogram {
    std::int32_t EntryCount = 0;
    std::uint8_t MaskRed = 0xFF;
    std::uint8_t MaskGreen = 0xFF;
    std::uint8_t MaskBlue = 0xFF;
    // Entries are numbered in the order their colours first occur in the scan.
    std::array<HistogramEntry, HistogramCapacity> Entries{};
    // Open addressing with linear probing; an entry number or EmptySlot.
    std::array<std::uint16_t, HistogramSlotCount> Slots{};

    ColorHistogram() { Reset(); }
    // Forgets every entry; the masks stay.
    void Reset();

    struct Masks {
        std::uint8_t Red = 0xFF;
        std::uint8_t Green = 0xFF;
        std::uint8_t Blue = 0xFF;
        // Drops the lowest kept bit of one channel: green when red keeps fewer bits than green,
        // else red when red keeps more bits than blue, else blue.
        void Widen();
    };
};

// Slot of a masked colour, 0..5190; symmetric in the three channels.
constexpr int ColorHash(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    const std::uint32_t r = red;
    const std::uint32_t g = green;
    const std::uint32_t b = blue;
    return static_cast<int>((r + g) * (g + b) * (b + r) % HistogramSlotCount);
}

using PaletteBytes = std::span<std::uint8_t, IndexedPaletteSize>;

// Counts every pixel's masked colour; false (and stops) when a 2050th distinct colour turns up.
bool FillHistogram(ColorHistogram& histogram, const Image32& picture);
// Fills all 256 palette entries from the most frequent colours (ties: first in the scan), greys the
// rest, and gives every entry its palette index (the nearest colour for those left out).
void ChoosePopularColors(ColorHistogram& histogram, PaletteBytes palette);
// For a picture on which FillHistogram fails with the full masks: the histogram as it is after
// widening and refilling until FillHistogram succeeds, masks included.
void FillWithFirstFittingMasks(ColorHistogram& histogram, const Image32& picture);
// Writes each pixel's palette index into rows padded to IndexRowLength, bottom row first; the
// padding bytes are left as they are.
void WriteIndexRows(const ColorHistogram& histogram, const Image32& picture,
                    std::span<std::uint8_t> indexRows);
// Fills the palette and writes the index rows (padded to IndexRowLength, bottom row first).
void ReduceByPopularity(const Image32& picture, PaletteBytes palette, std::span<std::uint8_t> indexRows);

} // namespace edgewise
