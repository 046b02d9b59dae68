#include "RxGraph.h"

#include <algorithm>
#include <cstring>
#include <memory>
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
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* pixel = workingCopy.data() + static_cast<std::size_t>(row) * rowLength;
        for (int x = 0; x < width; ++x, pixel += 3) {
            const std::uint8_t blue = pixel[0] & histogram.MaskBlue;
            const std::uint8_t green = pixel[1] & histogram.MaskGreen;
            const std::uint8_t red = pixel[2] & histogram.MaskRed;
            const int slot = FindSlot(histogram, red, green, blue);
            std::uint16_t& number = histogram.Slots[static_cast<std::size_t>(slot)];
            if (number != EmptySlot) {
                ++histogram.Entries[number].PixelCount;
                continue;
            }
            if (histogram.EntryCount == HistogramCapacity) {
                return false;
            }
            HistogramEntry& entry = histogram.Entries[static_cast<std::size_t>(histogram.EntryCount)];
            entry = HistogramEntry{blue, green, red, 1, 0};
            number = static_cast<std::uint16_t>(histogram.EntryCount);
            ++histogram.EntryCount;
        }
    }
    return true;
}

void ChoosePopularColors(ColorHistogram& histogram, Palette palette) {
    const auto entries = std::span(histogram.Entries).first(static_cast<std::size_t>(histogram.EntryCount));
    int chosen = 0;
    for (; chosen < 256 && chosen < histogram.EntryCount; ++chosen) {
        // Strictly greater keeps the lowest-numbered entry among equal counts.
        HistogramEntry* best = nullptr;
        for (HistogramEntry& entry : entries) {
            if (entry.PixelCount > 0 && (best == nullptr || entry.PixelCount > best->PixelCount)) {
                best = &entry;
            }
        }
        best->PaletteIndex = static_cast<std::uint8_t>(chosen);
        best->PixelCount = 0;
        const auto at = static_cast<std::size_t>(chosen) * 4;
        palette[at] = best->Blue;
        palette[at + 1] = best->Green;
        palette[at + 2] = best->Red;
        palette[at + 3] = 0;
    }
    for (int index = chosen; index < 256; ++index) {
        const auto at = static_cast<std::size_t>(index) * 4;
        palette[at] = FillGrey;
        palette[at + 1] = FillGrey;
        palette[at + 2] = FillGrey;
        palette[at + 3] = 0;
    }
    // Colours left without an entry of their own take the nearest one, searched once per colour.
    for (HistogramEntry& entry : entries) {
        if (entry.PixelCount <= 0) {
            continue;
        }
        std::int32_t bestDistance = NoDistance;
        for (int index = 0; index < 256; ++index) {
            const auto at = static_cast<std::size_t>(index) * 4;
            const std::int32_t blue = entry.Blue - palette[at];
            const std::int32_t green = entry.Green - palette[at + 1];
            const std::int32_t red = entry.Red - palette[at + 2];
            const std::int32_t distance = red * red + green * green + blue * blue;
            if (distance < bestDistance) {
                bestDistance = distance;
                entry.PaletteIndex = static_cast<std::uint8_t>(index);
            }
        }
    }
}

void WriteIndexRows(const ColorHistogram& histogram, int width, int height,
                    std::span<const std::uint8_t> workingCopy, std::span<std::uint8_t> indexRows) {
    const std::size_t rowLength = WorkingRowLength(width);
    const std::size_t indexRowLength = IndexRowLength(width);
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* pixel = workingCopy.data() + static_cast<std::size_t>(row) * rowLength;
        std::uint8_t* index = indexRows.data() + static_cast<std::size_t>(row) * indexRowLength;
        for (int x = 0; x < width; ++x, pixel += 3, ++index) {
            // The pixel's bytes are read before its index byte is written, which keeps an index
            // row written over the working copy safe.
            const std::uint8_t blue = pixel[0] & histogram.MaskBlue;
            const std::uint8_t green = pixel[1] & histogram.MaskGreen;
            const std::uint8_t red = pixel[2] & histogram.MaskRed;
            const int slot = FindSlot(histogram, red, green, blue);
            *index = histogram.Entries[histogram.Slots[static_cast<std::size_t>(slot)]].PaletteIndex;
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
