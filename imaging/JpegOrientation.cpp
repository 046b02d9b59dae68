/*
 * Turns the orientation recorded in an Exif segment into a mirror, a flip and a quarter turn, and
 * maps shown pixels back to stored ones. RecordedOrientation walks the first directory through
 * TiffReader, whose byte order must be read before any number. OrientationFromExif translates the
 * value found, and StoredPixelOf applies the result to one pixel.
 */
#include "JpegOrientation.h"

#include <optional>

namespace edgewise {

namespace {

constexpr std::size_t TiffStart = 6; // after "Exif\0\0"
constexpr std::uint16_t OrientationTag = 0x0112;
constexpr std::uint16_t ShortType = 3;
constexpr std::size_t EntrySize = 12;

// The Exif segment's TIFF structure, read in its own byte order; nothing outside the segment.
class TiffReader {
public:
    explicit TiffReader(std::span<const std::uint8_t> tiff) : tiff_(tiff) {}

    bool readByteOrder() {
        if (tiff_.size() < 8) {
            return false;
        }
        if (tiff_[0] == 'I' && tiff_[1] == 'I') {
            bigEndian_ = false;
        } else if (tiff_[0] == 'M' && tiff_[1] == 'M') {
            bigEndian_ = true;
        } else {
            return false;
        }
        // Read in the order just set, so a wrong byte order mark fails here too.
        return u16(2) == 42;
    }

    std::optional<std::uint16_t> u16(std::size_t at) const {
        if (at + 2 > tiff_.size()) {
            return std::nullopt;
        }
        const unsigned a = tiff_[at];
        const unsigned b = tiff_[at + 1];
        return static_cast<std::uint16_t>(bigEndian_ ? a << 8 | b : b << 8 | a);
    }

    // The high half comes first only in big-endian data: 00 00 00 08 and little-endian 08 00 00 00
    // both give 8.
    std::optional<std::uint32_t> u32(std::size_t at) const {
        const auto high = u16(bigEndian_ ? at : at + 2);
        const auto low = u16(bigEndian_ ? at + 2 : at);
        if (!high || !low) {
            return std::nullopt;
        }
        return std::uint32_t{*high} << 16 | *low;
    }

private:
    std::span<const std::uint8_t> tiff_;
    bool bigEndian_ = false;
};

// The first orientation entry of the first directory: one short of 1 to 8.
std::optional<int> RecordedOrientation(std::span<const std::uint8_t> exif) {
    if (exif.size() <= TiffStart) {
        return std::nullopt;
    }
    TiffReader tiff(exif.subspan(TiffStart));
    if (!tiff.readByteOrder()) {
        return std::nullopt;
    }
    const auto directory = tiff.u32(4);
    if (!directory) {
        return std::nullopt;
    }
    const auto entries = tiff.u16(*directory);
    if (!entries) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < *entries; ++i) {
        // Offsets count from the TIFF header: with the directory at 8, its entry count is at 8 and
        // entries start at 10, 22, 34.
        const std::size_t entry = *directory + 2 + i * EntrySize;
        const auto tag = tiff.u16(entry);
        const auto type = tiff.u16(entry + 2);
        const auto count = tiff.u32(entry + 4);
        // A short fills the first two bytes of the four-byte value field in either byte order.
        const auto value = tiff.u16(entry + 8);
        if (!tag || !type || !count || !value) {
            return std::nullopt;
        }
        if (*tag == OrientationTag) {
            if (*type != ShortType || *count != 1 || *value < 1 || *value > 8) {
                return std::nullopt;
            }
            return *value;
        }
    }
    return std::nullopt;
}

} // namespace

Orientation OrientationFromExif(std::span<const std::uint8_t> exif) {
    // A missing or invalid record counts as 1, which leaves the picture as stored.
    switch (RecordedOrientation(exif).value_or(1)) {
    case 2:
        return {true, false, false};
    case 3:
        return {true, true, false};
    case 4:
        return {false, true, false};
    case 5:
        return {false, true, true};
    case 6:
        return {false, false, true};
    case 7:
        return {true, false, true};
    case 8:
        return {true, true, true};
    default:
        return {};
    }
}

// With a quarter turn x runs to storedHeight - 1 and y to storedWidth - 1. Orientation 6 stored 4
// x 3 is shown 3 x 4, and shown (0, 0) comes from stored (0, 2), the bottom-left pixel.
StoredPixel StoredPixelOf(Orientation orientation, int storedWidth, int storedHeight, int x, int y) {
    // Undo the quarter turn first: shown (x, y) came from (y, height - 1 - x) before it.
    const int beforeTurnX = orientation.quarterTurn ? y : x;
    const int beforeTurnY = orientation.quarterTurn ? storedHeight - 1 - x : y;
    return {orientation.mirror ? storedWidth - 1 - beforeTurnX : beforeTurnX,
            orientation.flip ? storedHeight - 1 - beforeTurnY : beforeTurnY};
}

} // namespace edgewise
