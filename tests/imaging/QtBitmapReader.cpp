// The bitmap reader as it was before rows were decoded straight from the file: the whole file read,
// rebuilt as a plain bitmap and decoded by Qt's reader. Kept as the oracle the streaming reader is
// compared with.
#include "QtBitmapReader.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <QImageReader>
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <fstream>
#include <span>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace edgewise::testing {

namespace {

constexpr char InvalidBitmap[] = "Bitmap image is not valid";
constexpr char StreamReadError[] = "Stream read error";
constexpr char OutOfMemory[] = "Out of memory";

constexpr std::int64_t FileHeaderSize = 14;
constexpr std::int64_t CoreHeaderSize = 12;
constexpr std::int64_t InfoHeaderSize = 40;
// Enough of the headers for every field we read: the file header, the first 56 bytes of an info
// header (masks included) and the 12 mask bytes that may follow a 40-byte header.
constexpr std::int64_t PrefixSize = FileHeaderSize + 56 + 12;

// Compression codes of the info header.
constexpr std::uint32_t CompressionNone = 0;
constexpr std::uint32_t CompressionRle8 = 1;
constexpr std::uint32_t CompressionRle4 = 2;
constexpr std::uint32_t CompressionBitFields = 3;

// Largest picture we decode: 256 MB as 32-bit pixels (e.g. 8192 x 8192).
constexpr std::int64_t MaxPixels = std::int64_t{1} << 26;
// An honest run-length encoding needs at least two bytes per 255 pixels; allow some slack, and
// let small pictures through whatever their data length (their allocation is harmless).
constexpr std::int64_t MaxPixelsPerRleByte = 128;
constexpr std::int64_t RlePixelsAlwaysAllowed = std::int64_t{1} << 20;

[[noreturn]] void fail(const char* message) {
    throw std::runtime_error(message);
}

std::uint16_t readU16(std::span<const std::uint8_t> bytes, std::int64_t at) {
    const auto i = static_cast<std::size_t>(at);
    return static_cast<std::uint16_t>(bytes[i] | (bytes[i + 1] << 8));
}

std::uint32_t readU32(std::span<const std::uint8_t> bytes, std::int64_t at) {
    const auto i = static_cast<std::size_t>(at);
    return static_cast<std::uint32_t>(bytes[i]) | (static_cast<std::uint32_t>(bytes[i + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[i + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[i + 3]) << 24);
}

void writeU16(QByteArray& out, std::uint32_t value) {
    out.append(static_cast<char>(value & 0xFF));
    out.append(static_cast<char>((value >> 8) & 0xFF));
}

void writeU32(QByteArray& out, std::uint32_t value) {
    writeU16(out, value & 0xFFFF);
    writeU16(out, value >> 16);
}

// Everything the headers say about where and how the pixels are stored.
struct BitmapLayout {
    std::int64_t width = 0;
    std::int64_t height = 0; // always positive; topDown gives the row order
    bool topDown = false;
    int bitsPerPixel = 0;
    std::uint32_t compression = CompressionNone;
    std::array<std::uint32_t, 3> masks{}; // red, green, blue; 16 and 32 bits per pixel only
    std::int64_t paletteStart = 0;
    std::int64_t paletteEntries = 0;
    std::int64_t paletteEntrySize = 4;
    std::int64_t pixelStart = 0;
    std::int64_t pixelBytes = 0; // bytes of pixel data we read from pixelStart

    bool isRunLength() const { return compression == CompressionRle8 || compression == CompressionRle4; }
    std::int64_t pixelCount() const { return width * height; }
    std::int64_t rowBytes() const { return (width * bitsPerPixel + 31) / 32 * 4; }
};

// Takes one colour channel out of a 16- or 32-bit pixel and scales it to 0..255.
class ChannelScale {
public:
    explicit ChannelScale(std::uint32_t mask)
        : mask_(mask), shift_(mask == 0 ? 0 : std::countr_zero(mask)), max_(mask >> shift_) {}

    std::uint8_t operator()(std::uint32_t pixel) const {
        if (max_ == 0) {
            return 0;
        }
        const std::uint64_t value = (pixel & mask_) >> shift_;
        return static_cast<std::uint8_t>((value * 255 + max_ / 2) / max_);
    }

private:
    std::uint32_t mask_;
    int shift_;
    std::uint64_t max_;
};

class BitmapFileReader {
public:
    explicit BitmapFileReader(const std::filesystem::path& file) : file_(file) {}

    Image32 read() {
        open();
        const std::vector<std::uint8_t> prefix = readBytes(std::min(fileSize_, PrefixSize));
        BitmapLayout layout = parseHeaders(prefix);
        checkLengths(layout);
        checkPictureSize(file_, layout);
        const std::vector<std::uint8_t> bytes = readBytes(layout.pixelStart + layout.pixelBytes);
        if (layout.bitsPerPixel == 16 || layout.bitsPerPixel == 32) {
            return decodeDirectColour(layout, bytes);
        }
        return decodeWithQt(layout, bytes);
    }

private:
    void open() {
        std::error_code error;
        if (!std::filesystem::is_regular_file(file_, error)) {
            throwCannotOpen();
        }
        stream_.open(file_, std::ios::binary);
        if (!stream_) {
            throwCannotOpen();
        }
        stream_.seekg(0, std::ios::end);
        const std::streamoff size = stream_.tellg();
        if (size < 0) {
            throwCannotOpen();
        }
        fileSize_ = size;
    }

    [[noreturn]] void throwCannotOpen() const {
        const std::u8string name = file_.u8string();
        throw std::runtime_error("Cannot open file " + std::string(name.begin(), name.end()));
    }

    std::vector<std::uint8_t> readBytes(std::int64_t count) {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count));
        stream_.clear();
        stream_.seekg(0);
        if (!stream_.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count))) {
            fail(StreamReadError);
        }
        return bytes;
    }

    // The header fields, checked in the order a reader meets them.
    BitmapLayout parseHeaders(std::span<const std::uint8_t> prefix) const {
        if (prefix.size() < 2 || prefix[0] != 'B' || prefix[1] != 'M') {
            fail(InvalidBitmap);
        }
        if (fileSize_ < FileHeaderSize + 4) {
            fail(StreamReadError);
        }
        const std::int64_t offBits = readU32(prefix, 10);
        const std::int64_t headerSize = readU32(prefix, FileHeaderSize);
        if (headerSize != CoreHeaderSize && headerSize < InfoHeaderSize) {
            fail(InvalidBitmap);
        }
        if (fileSize_ < FileHeaderSize + headerSize) {
            fail(StreamReadError);
        }
        const std::int64_t h = FileHeaderSize;
        BitmapLayout layout;
        int planes = 0;
        if (headerSize == CoreHeaderSize) {
            layout.width = readU16(prefix, h + 4);
            layout.height = readU16(prefix, h + 6);
            planes = readU16(prefix, h + 8);
            layout.bitsPerPixel = readU16(prefix, h + 10);
            layout.paletteEntrySize = 3;
        } else {
            layout.width = static_cast<std::int32_t>(readU32(prefix, h + 4));
            const std::int64_t height = static_cast<std::int32_t>(readU32(prefix, h + 8));
            layout.topDown = height < 0;
            layout.height = height < 0 ? -height : height;
            planes = readU16(prefix, h + 12);
            layout.bitsPerPixel = readU16(prefix, h + 14);
            layout.compression = readU32(prefix, h + 16);
        }
        if (planes != 1) {
            fail(InvalidBitmap);
        }
        const int bpp = layout.bitsPerPixel;
        if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 16 && bpp != 24 && bpp != 32) {
            fail(InvalidBitmap);
        }
        if (!compressionFits(layout)) {
            fail(InvalidBitmap);
        }
        if (layout.width <= 0 || layout.height <= 0) {
            fail(InvalidBitmap);
        }
        // A top-down picture must not be run-length encoded.
        if (layout.topDown && layout.isRunLength()) {
            fail(InvalidBitmap);
        }

        std::int64_t masksEnd = FileHeaderSize + headerSize;
        if (bpp == 16) {
            layout.masks = {0x7C00, 0x03E0, 0x001F};
        } else if (bpp == 32) {
            layout.masks = {0xFF0000, 0x00FF00, 0x0000FF};
        }
        if (layout.compression == CompressionBitFields) {
            // Headers of 52 bytes or more hold the three masks; shorter ones are followed by them.
            std::int64_t masksAt = h + InfoHeaderSize;
            if (headerSize < InfoHeaderSize + 12) {
                masksAt = masksEnd;
                masksEnd += 12;
                if (fileSize_ < masksEnd) {
                    fail(StreamReadError);
                }
            }
            layout.masks = {readU32(prefix, masksAt), readU32(prefix, masksAt + 4),
                            readU32(prefix, masksAt + 8)};
        }

        std::int64_t announcedEntries = 0;
        if (headerSize == CoreHeaderSize) {
            announcedEntries = bpp <= 8 ? (std::int64_t{1} << bpp) : 0;
        } else {
            const std::int64_t colorsUsed = readU32(prefix, h + 32);
            announcedEntries = colorsUsed != 0 ? colorsUsed : (bpp <= 8 ? (std::int64_t{1} << bpp) : 0);
        }
        layout.paletteStart = masksEnd;
        if (offBits >= layout.paletteStart) {
            // The pixels start at offBits; a palette cut short by them has the entries that fit.
            layout.paletteEntries =
                std::min(announcedEntries, (offBits - layout.paletteStart) / layout.paletteEntrySize);
            layout.pixelStart = offBits;
        } else {
            layout.paletteEntries = announcedEntries;
            layout.pixelStart = layout.paletteStart + announcedEntries * layout.paletteEntrySize;
        }
        if (bpp > 8) {
            layout.paletteEntries = 0; // an optional palette for other devices; not used here
        } else {
            layout.paletteEntries = std::min(layout.paletteEntries, std::int64_t{1} << bpp);
        }
        return layout;
    }

    static bool compressionFits(const BitmapLayout& layout) {
        switch (layout.compression) {
        case CompressionNone:
            return true;
        case CompressionRle8:
            return layout.bitsPerPixel == 8;
        case CompressionRle4:
            return layout.bitsPerPixel == 4;
        case CompressionBitFields:
            return layout.bitsPerPixel == 16 || layout.bitsPerPixel == 32;
        default:
            return false;
        }
    }

    // The file must hold everything the headers announce before anything large is allocated.
    void checkLengths(BitmapLayout& layout) const {
        if (layout.pixelStart > fileSize_) {
            fail(StreamReadError);
        }
        const std::int64_t available = fileSize_ - layout.pixelStart;
        if (layout.isRunLength()) {
            // The encoded length cannot be known in advance; a picture far larger than its data
            // could describe counts as a file cut short.
            if (layout.height > RlePixelsAlwaysAllowed / layout.width &&
                layout.height > available * MaxPixelsPerRleByte / layout.width) {
                fail(StreamReadError);
            }
            // Two bytes per pixel and an end of line per row bound any honest encoding.
            const std::int64_t longest = 2 * layout.pixelCount() + 4 * layout.height + 2;
            layout.pixelBytes = std::min(available, longest);
            return;
        }
        const std::int64_t rowBytes = layout.rowBytes();
        if (layout.height > available / rowBytes) {
            fail(StreamReadError);
        }
        layout.pixelBytes = rowBytes * layout.height;
    }

    // Refused with the words every reader uses for a picture over the limit.
    static void checkPictureSize(const std::filesystem::path& file, const BitmapLayout& layout) {
        if (layout.height > MaxPixels / layout.width) {
            const std::u8string name = file.u8string();
            throw std::runtime_error("Cannot read the picture " + std::string(name.begin(), name.end()) +
                                     ": the picture is too large (" + std::to_string(layout.width) +
                                     " \u00d7 " + std::to_string(layout.height) + " pixels; at most " +
                                     std::to_string(MaxPixels) + " pixels are read)");
        }
    }

    // 16- and 32-bit pixels: each channel is taken through its mask and scaled to the full 0..255
    // range, so a 5-bit 31 becomes 255 (a plain shift would give 248).
    static Image32 decodeDirectColour(const BitmapLayout& layout, std::span<const std::uint8_t> bytes) {
        const int width = static_cast<int>(layout.width);
        const int height = static_cast<int>(layout.height);
        const ChannelScale red(layout.masks[0]);
        const ChannelScale green(layout.masks[1]);
        const ChannelScale blue(layout.masks[2]);
        const std::int64_t rowBytes = layout.rowBytes();
        Image32 picture(width, height);
        for (int row = 0; row < height; ++row) {
            const int y = layout.topDown ? row : height - 1 - row;
            const std::int64_t rowStart = layout.pixelStart + row * rowBytes;
            for (int x = 0; x < width; ++x) {
                const std::uint32_t value = layout.bitsPerPixel == 16 ? readU16(bytes, rowStart + 2 * x)
                                                                      : readU32(bytes, rowStart + 4 * x);
                picture.setPixel(x, y, red(value), green(value), blue(value));
            }
        }
        return picture;
    }

    // Palette pictures (plain or run-length encoded) and 24-bit pictures go through Qt's reader.
    // It is handed a plain copy with a 40-byte header and a full palette (missing entries black),
    // so that every header variant we accept reads the same way and no index points past the table.
    static Image32 decodeWithQt(const BitmapLayout& layout, std::span<const std::uint8_t> bytes) {
        QByteArray plain;
        if (layout.isRunLength()) {
            // Expanded here, so that pixels the encoding skips get a defined colour (palette entry 0)
            // rather than whatever memory the decoder's picture happened to hold.
            const std::vector<std::uint8_t> indices = expandRunLength(layout, bytes);
            BitmapLayout expanded = layout;
            expanded.bitsPerPixel = 8;
            expanded.compression = CompressionNone;
            expanded.pixelBytes = static_cast<std::int64_t>(indices.size());
            plain = plainBitmap(expanded, bytes, indices);
        } else {
            plain = plainBitmap(layout, bytes,
                                bytes.subspan(static_cast<std::size_t>(layout.pixelStart),
                                              static_cast<std::size_t>(layout.pixelBytes)));
        }
        QBuffer buffer(&plain);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer, "bmp");
        reader.setDecideFormatFromContent(false);
        reader.setAllocationLimit(static_cast<int>(MaxPixels * 4 / (1024 * 1024)) * 2);
        QImage read = reader.read();
        buffer.close();
        plain = QByteArray();
        if (read.isNull() || read.width() != layout.width || read.height() != layout.height) {
            fail(InvalidBitmap);
        }
        const QImage decoded = std::move(read).convertToFormat(QImage::Format_RGB32);
        if (decoded.isNull()) {
            fail(OutOfMemory);
        }
        Image32 picture(decoded.width(), decoded.height());
        for (int y = 0; y < decoded.height(); ++y) {
            const auto* line = reinterpret_cast<const QRgb*>(decoded.constScanLine(y));
            for (int x = 0; x < decoded.width(); ++x) {
                picture.setPixel(x, y, static_cast<std::uint8_t>(qRed(line[x])),
                                 static_cast<std::uint8_t>(qGreen(line[x])),
                                 static_cast<std::uint8_t>(qBlue(line[x])));
            }
        }
        return picture;
    }

    // Run-length encoded pixels (bottom row first) as uncompressed 8-bit rows. Pixels that the
    // encoding skips (a delta, an early end of line or of the picture, data that stops short) take
    // index 0; runs that reach past the end of a row or of the picture are cut off there.
    static std::vector<std::uint8_t> expandRunLength(const BitmapLayout& layout,
                                                     std::span<const std::uint8_t> bytes) {
        const std::int64_t width = layout.width;
        const std::int64_t height = layout.height;
        const std::int64_t rowBytes = (width + 3) / 4 * 4;
        std::vector<std::uint8_t> rows(static_cast<std::size_t>(rowBytes * height), 0);
        const bool fourBits = layout.compression == CompressionRle4;
        const auto data = bytes.subspan(static_cast<std::size_t>(layout.pixelStart),
                                        static_cast<std::size_t>(layout.pixelBytes));
        std::size_t at = 0;
        std::int64_t x = 0;
        std::int64_t row = 0;
        const auto put = [&](std::uint8_t index) {
            if (x < width && row < height) {
                rows[static_cast<std::size_t>(row * rowBytes + x)] = index;
            }
            ++x;
        };
        while (row < height && at + 2 <= data.size()) {
            const std::uint8_t count = data[at];
            const std::uint8_t value = data[at + 1];
            at += 2;
            if (count > 0) {
                for (int i = 0; i < count; ++i) {
                    put(fourBits ? static_cast<std::uint8_t>(i % 2 == 0 ? value >> 4 : value & 0x0F) : value);
                }
            } else if (value == 0) { // end of line
                x = 0;
                ++row;
            } else if (value == 1) { // end of picture
                break;
            } else if (value == 2) { // delta: right and up
                if (at + 2 > data.size()) {
                    break;
                }
                x += data[at];
                row += data[at + 1];
                at += 2;
            } else { // absolute run of `value` pixels, padded to a 16-bit boundary
                const std::size_t length = fourBits ? (value + 1u) / 2 : value;
                if (at + length > data.size()) {
                    break;
                }
                for (int i = 0; i < value; ++i) {
                    const std::uint8_t byte = data[at + static_cast<std::size_t>(fourBits ? i / 2 : i)];
                    put(fourBits ? static_cast<std::uint8_t>(i % 2 == 0 ? byte >> 4 : byte & 0x0F) : byte);
                }
                at += length + length % 2;
            }
        }
        return rows;
    }

    static QByteArray plainBitmap(const BitmapLayout& layout, std::span<const std::uint8_t> bytes,
                                  std::span<const std::uint8_t> pixels) {
        const std::int64_t tableEntries =
            layout.bitsPerPixel <= 8 ? (std::int64_t{1} << layout.bitsPerPixel) : 0;
        const auto pixelStart =
            static_cast<std::uint32_t>(FileHeaderSize + InfoHeaderSize + tableEntries * 4);
        const auto fileSize = static_cast<std::uint32_t>(pixelStart + layout.pixelBytes);
        // Built in place: for a large picture a second full copy would double the peak memory.
        QByteArray out;
        out.reserve(static_cast<qsizetype>(fileSize));
        out.append("BM", 2);
        writeU32(out, fileSize);
        writeU32(out, 0);
        writeU32(out, pixelStart);
        writeU32(out, static_cast<std::uint32_t>(InfoHeaderSize));
        writeU32(out, static_cast<std::uint32_t>(layout.width));
        writeU32(out, static_cast<std::uint32_t>(layout.topDown ? -layout.height : layout.height));
        writeU16(out, 1);
        writeU16(out, static_cast<std::uint32_t>(layout.bitsPerPixel));
        writeU32(out, layout.compression);
        writeU32(out, static_cast<std::uint32_t>(layout.pixelBytes));
        writeU32(out, 2835); // 72 dpi; the density is not used
        writeU32(out, 2835);
        writeU32(out, static_cast<std::uint32_t>(tableEntries));
        writeU32(out, 0);
        for (std::int64_t i = 0; i < tableEntries; ++i) {
            if (i < layout.paletteEntries) {
                const std::int64_t at = layout.paletteStart + i * layout.paletteEntrySize;
                out.append(reinterpret_cast<const char*>(bytes.data() + at), 3);
            } else {
                out.append(3, '\0');
            }
            out.append('\0');
        }
        out.append(reinterpret_cast<const char*>(pixels.data()), static_cast<qsizetype>(pixels.size()));
        return out;
    }

    std::filesystem::path file_;
    std::ifstream stream_;
    std::int64_t fileSize_ = 0;
};

} // namespace

Image32 ReadBitmapFileThroughQt(const std::filesystem::path& file) {
    return BitmapFileReader(file).read();
}

} // namespace edgewise::testing
