#include "RxGraph.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <numeric>
#include <stdexcept>

namespace edgewise {

namespace {

// Above the largest squared distance between two colours (3 * 255^2 = 195,075).
constexpr std::int32_t NoDistance = 196608;
constexpr std::uint8_t FillGrey = 128;

std::uint8_t Widened(std::uint8_t mask) {
    return static_cast<std::uint8_t>(mask << 1);
}

// Slot of the entry holding this masked colour, or the first empty slot on its probe path.
int FindSlot(const ColorHistogram& histogram, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    int slot = ColorHash(red, green, blue);
    for (;;) {
        const std::uint16_t number = histogram.Slots[static_cast<std::size_t>(slot)];
        if (number == EmptySlot) {
            return slot;
        }
        const HistogramEntry& entry = histogram.Entries[number];
        if (entry.Red == red && entry.Green == green && entry.Blue == blue) {
            return slot;
        }
        slot = slot + 1 == HistogramSlotCount ? 0 : slot + 1;
    }
}

std::uint32_t PackedColor(std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    return static_cast<std::uint32_t>(red) << 16 | static_cast<std::uint32_t>(green) << 8 | blue;
}

// The palette split into channels, so that distances to all 256 entries are computed side by side.
struct PlanarPalette {
    std::array<std::int32_t, 256> Red;
    std::array<std::int32_t, 256> Green;
    std::array<std::int32_t, 256> Blue;

    explicit PlanarPalette(Palette palette) {
        for (std::size_t index = 0; index < 256; ++index) {
            Blue[index] = palette[index * 4];
            Green[index] = palette[index * 4 + 1];
            Red[index] = palette[index * 4 + 2];
        }
    }
};

// The palette index with the smallest squared distance to the entry's colour, the lowest index
// among equal distances.
std::uint8_t NearestPaletteIndex(const PlanarPalette& palette, const HistogramEntry& entry) {
    std::array<std::int32_t, 256> distances;
    for (std::size_t index = 0; index < 256; ++index) {
        const std::int32_t red = entry.Red - palette.Red[index];
        const std::int32_t green = entry.Green - palette.Green[index];
        const std::int32_t blue = entry.Blue - palette.Blue[index];
        distances[index] = red * red + green * green + blue * blue;
    }
    // The smallest distance first (a reduction the compiler vectorises), then its first index.
    std::int32_t bestDistance = NoDistance;
    for (const std::int32_t distance : distances) {
        bestDistance = std::min(bestDistance, distance);
    }
    const auto best = std::find(distances.begin(), distances.end(), bestDistance);
    return static_cast<std::uint8_t>(best - distances.begin());
}

void PutLittleEndian32(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

void PutLittleEndian16(std::span<std::uint8_t> bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Blue, green, red per pixel in scan order (bottom row first); the picture's rows are already
// stored bottom-up, so this is a plain copy that drops the fourth byte.
std::vector<std::uint8_t> ReadWorkingCopy(const Image32& bitmap) {
    const int width = bitmap.width();
    const int height = bitmap.height();
    const std::size_t rowLength = WorkingRowLength(width);
    std::vector<std::uint8_t> copy(rowLength * static_cast<std::size_t>(height));
    const std::span<const std::uint8_t> pixels = bitmap.bytes();
    std::size_t from = 0;
    for (int row = 0; row < height; ++row) {
        std::uint8_t* to = copy.data() + static_cast<std::size_t>(row) * rowLength;
        for (int x = 0; x < width; ++x, from += Image32::BytesPerPixel, to += 3) {
            to[0] = pixels[from];
            to[1] = pixels[from + 1];
            to[2] = pixels[from + 2];
        }
    }
    return copy;
}

void FillInfoHeader(std::span<std::uint8_t> header, int width, int height, std::size_t imageSize) {
    PutLittleEndian32(header, 14, 40);
    PutLittleEndian32(header, 18, static_cast<std::uint32_t>(width));
    PutLittleEndian32(header, 22, static_cast<std::uint32_t>(height));
    PutLittleEndian16(header, 26, 1);
    PutLittleEndian16(header, 28, 8);
    PutLittleEndian32(header, 34, static_cast<std::uint32_t>(imageSize));
}

void FillFileHeader(std::span<std::uint8_t> header, std::size_t fileSize) {
    header[0] = 'B';
    header[1] = 'M';
    PutLittleEndian32(header, 2, static_cast<std::uint32_t>(fileSize));
    PutLittleEndian32(header, 10, static_cast<std::uint32_t>(IndexedHeaderSize));
}

} // namespace

void ColorHistogram::Reset() {
    EntryCount = 0;
    Slots.fill(EmptySlot);
}

void ColorHistogram::WidenMask() {
    if (MaskRed < MaskGreen) {
        MaskGreen = Widened(MaskGreen);
    } else if (MaskRed > MaskBlue) {
        MaskRed = Widened(MaskRed);
    } else {
        MaskBlue = Widened(MaskBlue);
    }
}

bool FillHistogram(ColorHistogram& histogram, int width, int height,
                   std::span<const std::uint8_t> workingCopy) {
    const std::size_t rowLength = WorkingRowLength(width);
    // Neighbouring pixels often share a colour; the entry of the previous pixel is then reused
    // without probing (entries never move while the table fills).
    std::uint32_t previousColor = 0xFFFFFFFF;
    HistogramEntry* previousEntry = nullptr;
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* pixel = workingCopy.data() + static_cast<std::size_t>(row) * rowLength;
        for (int x = 0; x < width; ++x, pixel += 3) {
            const std::uint8_t blue = pixel[0] & histogram.MaskBlue;
            const std::uint8_t green = pixel[1] & histogram.MaskGreen;
            const std::uint8_t red = pixel[2] & histogram.MaskRed;
            const std::uint32_t color = PackedColor(red, green, blue);
            if (color == previousColor) {
                ++previousEntry->PixelCount;
                continue;
            }
            const int slot = FindSlot(histogram, red, green, blue);
            std::uint16_t& number = histogram.Slots[static_cast<std::size_t>(slot)];
            if (number == EmptySlot) {
                if (histogram.EntryCount == HistogramCapacity) {
                    return false;
                }
                number = static_cast<std::uint16_t>(histogram.EntryCount);
                histogram.Entries[number] = HistogramEntry{blue, green, red, 0, 0};
                ++histogram.EntryCount;
            }
            previousEntry = &histogram.Entries[number];
            ++previousEntry->PixelCount;
            previousColor = color;
        }
    }
    return true;
}

void ChoosePopularColors(ColorHistogram& histogram, Palette palette) {
    const auto entries = std::span(histogram.Entries).first(static_cast<std::size_t>(histogram.EntryCount));
    // Most pixels first; among equal counts the lowest entry number, i.e. the colour first seen.
    std::vector<std::uint16_t> order(entries.size());
    std::iota(order.begin(), order.end(), std::uint16_t{0});
    const std::size_t chosen = std::min<std::size_t>(256, order.size());
    std::partial_sort(order.begin(), order.begin() + static_cast<std::ptrdiff_t>(chosen), order.end(),
                      [&entries](std::uint16_t a, std::uint16_t b) {
                          const std::int32_t countA = entries[a].PixelCount;
                          const std::int32_t countB = entries[b].PixelCount;
                          return countA != countB ? countA > countB : a < b;
                      });
    for (std::size_t index = 0; index < chosen; ++index) {
        HistogramEntry& entry = entries[order[index]];
        entry.PaletteIndex = static_cast<std::uint8_t>(index);
        entry.PixelCount = 0;
        palette[index * 4] = entry.Blue;
        palette[index * 4 + 1] = entry.Green;
        palette[index * 4 + 2] = entry.Red;
        palette[index * 4 + 3] = 0;
    }
    for (std::size_t index = chosen; index < 256; ++index) {
        palette[index * 4] = FillGrey;
        palette[index * 4 + 1] = FillGrey;
        palette[index * 4 + 2] = FillGrey;
        palette[index * 4 + 3] = 0;
    }
    // Colours left without an entry of their own take the nearest one, searched once per colour.
    if (order.size() > chosen) {
        const PlanarPalette planar(palette);
        for (HistogramEntry& entry : entries) {
            if (entry.PixelCount > 0) {
                entry.PaletteIndex = NearestPaletteIndex(planar, entry);
            }
        }
    }
}

void WriteIndexRows(const ColorHistogram& histogram, int width, int height,
                    std::span<const std::uint8_t> workingCopy, std::span<std::uint8_t> indexRows) {
    const std::size_t rowLength = WorkingRowLength(width);
    const std::size_t indexRowLength = IndexRowLength(width);
    std::uint32_t previousColor = 0xFFFFFFFF;
    std::uint8_t previousIndex = 0;
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* pixel = workingCopy.data() + static_cast<std::size_t>(row) * rowLength;
        std::uint8_t* index = indexRows.data() + static_cast<std::size_t>(row) * indexRowLength;
        for (int x = 0; x < width; ++x, pixel += 3, ++index) {
            // The pixel's bytes are read before its index byte is written, which keeps an index
            // row written over the working copy safe.
            const std::uint8_t blue = pixel[0] & histogram.MaskBlue;
            const std::uint8_t green = pixel[1] & histogram.MaskGreen;
            const std::uint8_t red = pixel[2] & histogram.MaskRed;
            const std::uint32_t color = PackedColor(red, green, blue);
            if (color != previousColor) {
                const int slot = FindSlot(histogram, red, green, blue);
                previousIndex =
                    histogram.Entries[histogram.Slots[static_cast<std::size_t>(slot)]].PaletteIndex;
                previousColor = color;
            }
            *index = previousIndex;
        }
    }
}

void ReduceByPopularity(int width, int height, std::span<const std::uint8_t> workingCopy, Palette palette,
                        std::span<std::uint8_t> indexRows) {
    const auto histogram = std::make_unique<ColorHistogram>();
    while (!FillHistogram(*histogram, width, height, workingCopy)) {
        histogram->WidenMask();
        histogram->Reset();
    }
    ChoosePopularColors(*histogram, palette);
    WriteIndexRows(*histogram, width, height, workingCopy, indexRows);
}

std::vector<std::uint8_t> BitmapToIndexedStream(const Image32& bitmap, int bitsPerPixel,
                                                ReductionMethod method) {
    if (bitmap.isEmpty()) {
        throw std::runtime_error("Bitmap image is not valid");
    }
    if (bitsPerPixel != 8 || method != ReductionMethod::Popularity) {
        throw std::invalid_argument("Only the 8-bit popularity reduction is supported");
    }
    const int width = bitmap.width();
    const int height = bitmap.height();
    const std::size_t imageSize = IndexRowLength(width) * static_cast<std::size_t>(height);

    std::vector<std::uint8_t> stream(IndexedHeaderSize + imageSize, 0);
    const std::span<std::uint8_t> header = std::span(stream).first(IndexedHeaderSize);
    FillInfoHeader(header, width, height, imageSize);

    // The index rows go over the start of the working copy, as they are never longer.
    std::vector<std::uint8_t> workingCopy = ReadWorkingCopy(bitmap);
    ReduceByPopularity(width, height, workingCopy, header.subspan<IndexedPaletteOffset, IndexedPaletteSize>(),
                       workingCopy);
    FillFileHeader(header, stream.size());
    // Row by row, so that the padding of each index row stays zero rather than leftover pixel bytes.
    const std::size_t indexRowLength = IndexRowLength(width);
    for (int row = 0; row < height; ++row) {
        const std::size_t at = static_cast<std::size_t>(row) * indexRowLength;
        std::memcpy(stream.data() + IndexedHeaderSize + at, workingCopy.data() + at,
                    static_cast<std::size_t>(width));
    }
    return stream;
}

} // namespace edgewise
