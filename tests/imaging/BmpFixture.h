/*
 * Assembles bitmap files byte by byte: a test fills a BmpParts, makeBmp derives the file header
 * and joins the pieces in file order, and writeFile puts the result on disk. bmp24 is the short
 * way for plain 24-bit pictures, using rows24 for the pixel data. Field values are not validated,
 * so contradictory headers can be produced on purpose by setting the parts accordingly.
 */
#pragma once

// Small Windows bitmap files made in memory, for tests of the loader.

#include "imaging/BmpLayout.h"
#include "imaging/Image32.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace edgewise::test {

using Bytes = std::vector<std::uint8_t>;

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline Rgb colourAt(const Image32& image, int x, int y) {
    return {image.red(x, y), image.green(x, y), image.blue(x, y)};
}

// Low byte first, as bitmap files store numbers: 0x1234 becomes 34 12. Bits above the low 16 are
// dropped.
inline void putU16(Bytes& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

inline void putU32(Bytes& out, std::uint32_t value) {
    putU16(out, value & 0xFFFF);
    putU16(out, value >> 16);
}

inline void setU32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    bmp::WriteU32(bytes, at, value);
}

// The parts of a bitmap file; the file header is worked out from them.
struct BmpParts {
    std::uint32_t headerSize = 40; // 12 writes the old core header
    std::int32_t width = 1;
    std::int32_t height = 1; // negative: rows stored top row first
    std::uint16_t planes = 1;
    std::uint16_t bitsPerPixel = 24;
    std::uint32_t compression = 0;
    std::uint32_t colorsUsed = 0;
    Bytes afterHeader;                    // bit-field masks, or fields of a header longer than 40 bytes
    Bytes palette;                        // raw entries: 4 bytes each, 3 under a core header
    Bytes pixels;                         // raw rows or run-length data
    std::optional<std::uint32_t> offBits; // default: right after the palette
};

inline Bytes makeBmp(const BmpParts& p) {
    // The block never exceeds 40 bytes, even when headerSize claims more. A header of 108 bytes
    // therefore needs its other 68 bytes in afterHeader.
    Bytes info(p.headerSize == bmp::CoreHeaderSize ? bmp::CoreHeaderSize : bmp::InfoHeaderSize);
    if (p.headerSize == bmp::CoreHeaderSize) {
        // Core headers have 16-bit sizes, so a negative height cannot be expressed there: -1 would
        // be written as 65535.
        bmp::WriteCoreHeader(info, {p.headerSize, static_cast<std::uint16_t>(p.width),
                                    static_cast<std::uint16_t>(p.height), p.planes, p.bitsPerPixel});
    } else {
        bmp::InfoHeader header;
        header.headerSize = p.headerSize;
        header.width = p.width;
        header.height = p.height;
        header.planes = p.planes;
        header.bitsPerPixel = p.bitsPerPixel;
        header.compression = p.compression;
        header.imageSize = static_cast<std::uint32_t>(p.pixels.size());
        header.xPixelsPerMetre = 2835;
        header.yPixelsPerMetre = 2835;
        header.colorsUsed = p.colorsUsed;
        bmp::WriteInfoHeader(info, header);
    }
    info.insert(info.end(), p.afterHeader.begin(), p.afterHeader.end());
    // For a default 24-bit file without a palette this is 14 + 40 = 54, which is also the default
    // pixel offset.
    const std::size_t headersSize = bmp::FileHeaderSize + info.size() + p.palette.size();
    bmp::FileHeader fileHeader;
    fileHeader.fileSize = static_cast<std::uint32_t>(headersSize + p.pixels.size());
    fileHeader.pixelOffset = p.offBits.value_or(static_cast<std::uint32_t>(headersSize));
    Bytes file(bmp::FileHeaderSize);
    bmp::WriteFileHeader(file, fileHeader);
    file.insert(file.end(), info.begin(), info.end());
    file.insert(file.end(), p.palette.begin(), p.palette.end());
    // A larger offBits leaves a gap, filled with zeros so the pixels really start there. A smaller
    // one moves nothing: the pixels still follow the palette and the offset points into the
    // headers. Without pixels the file simply ends after the palette.
    while (file.size() < fileHeader.pixelOffset && !p.pixels.empty()) {
        file.push_back(0);
    }
    file.insert(file.end(), p.pixels.begin(), p.pixels.end());
    return file;
}

// Uncompressed 24-bit rows, bottom row first, each padded to 4 bytes.
inline Bytes rows24(int width, int height, const std::function<Rgb(int x, int y)>& colour) {
    Bytes rows;
    for (int y = height - 1; y >= 0; --y) {
        for (int x = 0; x < width; ++x) {
            const Rgb c = colour(x, y);
            // Bitmap files store the channels as blue, green, red.
            rows.insert(rows.end(), {c.blue, c.green, c.red});
        }
        // Testing the total size works because each earlier row already ended on a multiple of 4.
        // Width 3 gives 9 bytes and 3 zeros.
        while (rows.size() % 4 != 0) {
            rows.push_back(0);
        }
    }
    return rows;
}

inline Bytes bmp24(int width, int height, const std::function<Rgb(int x, int y)>& colour) {
    BmpParts parts;
    parts.width = width;
    parts.height = height;
    parts.pixels = rows24(width, height, colour);
    return makeBmp(parts);
}

// Replaces a file of the same name. The folder must exist; if opening fails or fewer bytes are
// written, the returned path is empty, so callers can test for that. The file is closed before the
// caller gets the path.
inline std::filesystem::path writeFile(const QString& folder, const QString& name, const Bytes& bytes) {
    const QString path = folder + '/' + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size())) !=
            static_cast<qint64>(bytes.size())) {
        return {};
    }
    return std::filesystem::path(path.toStdString());
}

} // namespace edgewise::test
