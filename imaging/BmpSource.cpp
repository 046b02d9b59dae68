#include "BmpSource.h"

#include "BmpLayout.h"
#include "LoadingErrors.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <fstream>
#include <span>
#include <system_error>
#include <vector>

namespace edgewise {

namespace {

using bmp::CompressionBitFields;
using bmp::CompressionNone;
using bmp::CompressionRle4;
using bmp::CompressionRle8;

constexpr std::int64_t FileHeaderSize = bmp::FileHeaderSize;
constexpr std::int64_t CoreHeaderSize = bmp::CoreHeaderSize;
constexpr std::int64_t InfoHeaderSize = bmp::InfoHeaderSize;
// Enough of the headers for every field we read: the file header, the first 56 bytes of an info
// header (masks included) and the 12 mask bytes that may follow a 40-byte header.
constexpr std::int64_t PrefixSize = FileHeaderSize + 56 + 12;

// Largest picture we accept: 256 MB as 32-bit pixels (e.g. 8192 x 8192).
constexpr std::int64_t MaxPixels = std::int64_t{1} << 26;
// An honest run-length encoding needs at least two bytes per 255 pixels; allow some slack, and
// let small pictures through whatever their data length.
constexpr std::int64_t MaxPixelsPerRleByte = 128;
constexpr std::int64_t RlePixelsAlwaysAllowed = std::int64_t{1} << 20;

enum class Refusal { Invalid, Short };

// One check of the headers: refused files end here with the message for the reason.
void RefuseIf(bool refused, Refusal reason) {
    if (!refused) {
        return;
    }
    switch (reason) {
    case Refusal::Invalid:
        ThrowInvalidBitmap();
    case Refusal::Short:
        ThrowStreamReadError();
    }
}

// Everything the headers say about where and how the pixels are stored.
struct BitmapFormat {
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
    std::int64_t rowBytes() const { return bmp::RowStride(width, bitsPerPixel); }
};

bool CompressionFits(std::uint32_t compression, int bitsPerPixel) {
    switch (compression) {
    case CompressionNone:
        return true;
    case CompressionRle8:
        return bitsPerPixel == 8;
    case CompressionRle4:
        return bitsPerPixel == 4;
    case CompressionBitFields:
        return bitsPerPixel == 16 || bitsPerPixel == 32;
    default:
        return false;
    }
}

bool AcceptedDepth(int bitsPerPixel) {
    return bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8 || bitsPerPixel == 16 ||
           bitsPerPixel == 24 || bitsPerPixel == 32;
}

// The header fields, checked in the order a reader meets them. prefix holds the first PrefixSize
// bytes of the file, zeros past its end; fileSize says how many of them are real.
BitmapFormat ParseHeaders(std::span<const std::uint8_t> prefix, std::int64_t fileSize) {
    const bmp::FileHeader file = bmp::ReadFileHeader(prefix);
    RefuseIf(fileSize < 2 || file.type != bmp::Signature, Refusal::Invalid);
    RefuseIf(fileSize < FileHeaderSize + 4, Refusal::Short); // no room for the header's size
    const std::int64_t offBits = file.pixelOffset;
    const auto headerBytes = prefix.subspan(FileHeaderSize);
    const std::int64_t headerSize = bmp::ReadU32(headerBytes, 0);
    RefuseIf(headerSize != CoreHeaderSize && headerSize < InfoHeaderSize, Refusal::Invalid); // unknown header
    RefuseIf(fileSize < FileHeaderSize + headerSize, Refusal::Short); // header cut short

    BitmapFormat format;
    int planes = 0;
    std::int64_t announcedEntries = 0;
    if (headerSize == CoreHeaderSize) {
        const bmp::CoreHeader core = bmp::ReadCoreHeader(headerBytes);
        format.width = core.width;
        format.height = core.height;
        planes = core.planes;
        format.bitsPerPixel = core.bitsPerPixel;
        format.paletteEntrySize = 3;
        announcedEntries = format.bitsPerPixel <= 8 ? (std::int64_t{1} << format.bitsPerPixel) : 0;
    } else {
        const bmp::InfoHeader info = bmp::ReadInfoHeader(headerBytes);
        format.width = info.width;
        format.topDown = info.height < 0;
        format.height = format.topDown ? -std::int64_t{info.height} : info.height;
        planes = info.planes;
        format.bitsPerPixel = info.bitsPerPixel;
        format.compression = info.compression;
        announcedEntries = info.colorsUsed != 0 ? info.colorsUsed
                                                : (format.bitsPerPixel <= 8 ? (1 << format.bitsPerPixel) : 0);
    }
    const int bpp = format.bitsPerPixel;
    RefuseIf(planes != 1, Refusal::Invalid);         // one colour plane only
    RefuseIf(!AcceptedDepth(bpp), Refusal::Invalid); // 1, 4, 8, 16, 24, 32 bits
    RefuseIf(!CompressionFits(format.compression, bpp),
             Refusal::Invalid);                                          // code unknown or for another depth
    RefuseIf(format.width <= 0 || format.height <= 0, Refusal::Invalid); // no pixels
    RefuseIf(format.topDown && format.isRunLength(), Refusal::Invalid);  // run lengths go bottom-up

    std::int64_t masksEnd = FileHeaderSize + headerSize;
    if (bpp == 16) {
        format.masks = {0x7C00, 0x03E0, 0x001F};
    } else if (bpp == 32) {
        format.masks = {0xFF0000, 0x00FF00, 0x0000FF};
    }
    if (format.compression == CompressionBitFields) {
        // Headers of 52 bytes or more hold the three masks; shorter ones are followed by them.
        std::int64_t masksAt = FileHeaderSize + InfoHeaderSize;
        if (headerSize < InfoHeaderSize + 12) {
            masksAt = masksEnd;
            masksEnd += 12;
            RefuseIf(fileSize < masksEnd, Refusal::Short); // masks cut short
        }
        const auto at = static_cast<std::size_t>(masksAt);
        format.masks = {bmp::ReadU32(prefix, at), bmp::ReadU32(prefix, at + 4), bmp::ReadU32(prefix, at + 8)};
    }

    format.paletteStart = masksEnd;
    if (offBits >= format.paletteStart) {
        // The pixels start at offBits; a palette cut short by them has the entries that fit.
        format.paletteEntries =
            std::min(announcedEntries, (offBits - format.paletteStart) / format.paletteEntrySize);
        format.pixelStart = offBits;
    } else {
        format.paletteEntries = announcedEntries;
        format.pixelStart = format.paletteStart + announcedEntries * format.paletteEntrySize;
    }
    // Above 8 bits a palette is only a hint for other devices; it is not used here.
    format.paletteEntries = bpp > 8 ? 0 : std::min(format.paletteEntries, std::int64_t{1} << bpp);
    return format;
}

// The file must hold everything the headers announce before any pixel is read.
void CheckLengths(BitmapFormat& format, std::int64_t fileSize) {
    RefuseIf(format.pixelStart > fileSize, Refusal::Short); // pixels start past the end
    const std::int64_t available = fileSize - format.pixelStart;
    if (format.isRunLength()) {
        // The encoded length cannot be known in advance; a picture far larger than its data
        // could describe counts as a file cut short.
        RefuseIf(format.height > RlePixelsAlwaysAllowed / format.width &&
                     format.height > available * MaxPixelsPerRleByte / format.width,
                 Refusal::Short);
        // Two bytes per pixel and an end of line per row bound any honest encoding.
        const std::int64_t longest = 2 * format.width * format.height + 4 * format.height + 2;
        format.pixelBytes = std::min(available, longest);
        return;
    }
    RefuseIf(format.height > available / format.rowBytes(), Refusal::Short); // rows cut short
    format.pixelBytes = format.rowBytes() * format.height;
}

// Takes one colour channel out of a 16- or 32-bit pixel and scales it to 0..255, so that a 5-bit
// 31 becomes 255 (a plain shift would give 248).
class ChannelScale {
public:
    explicit ChannelScale(std::uint32_t mask)
        : mask_(mask), shift_(mask == 0 ? 0 : std::countr_zero(mask)), max_(mask >> shift_) {}

    std::uint32_t operator()(std::uint32_t pixel) const {
        if (max_ == 0) {
            return 0;
        }
        const std::uint64_t value = (pixel & mask_) >> shift_;
        return static_cast<std::uint32_t>((value * 255 + max_ / 2) / max_);
    }

private:
    std::uint32_t mask_;
    int shift_;
    std::uint64_t max_;
};

// Reads forward from one position through a small buffer, never past a limit.
class ForwardReader {
public:
    ForwardReader(std::ifstream& stream, std::int64_t start, std::int64_t length)
        : stream_(stream), remaining_(length) {
        stream_.clear();
        stream_.seekg(start);
    }

    // False when fewer than count bytes are left; then nothing is taken.
    bool take(std::span<std::uint8_t> out) {
        if (static_cast<std::int64_t>(out.size()) > available()) {
            return false;
        }
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] = buffer_[at_++];
        }
        return true;
    }

    // Bytes left before the limit, filling the buffer so that up to its size can be taken.
    std::int64_t available() {
        if (at_ == end_ || end_ - at_ < Minimum) {
            refill();
        }
        return static_cast<std::int64_t>(end_ - at_) + remaining_;
    }

private:
    static constexpr std::size_t Minimum = 512; // the longest piece taken at once: an absolute run

    void refill() {
        std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(at_),
                  buffer_.begin() + static_cast<std::ptrdiff_t>(end_), buffer_.begin());
        end_ -= at_;
        at_ = 0;
        const auto count = static_cast<std::size_t>(
            std::min<std::int64_t>(remaining_, static_cast<std::int64_t>(buffer_.size() - end_)));
        if (count == 0) {
            return;
        }
        if (!stream_.read(reinterpret_cast<char*>(buffer_.data() + end_),
                          static_cast<std::streamsize>(count))) {
            ThrowStreamReadError(); // the file shrank after its length was checked
        }
        end_ += count;
        remaining_ -= static_cast<std::int64_t>(count);
    }

    std::ifstream& stream_;
    std::int64_t remaining_;
    std::vector<std::uint8_t> buffer_ = std::vector<std::uint8_t>(64 * 1024);
    std::size_t at_ = 0;
    std::size_t end_ = 0;
};

// Collects the pixels of one row of a run-length encoded picture in the order the encoding gives
// them (left to right, rows bottom first) and hands over the pieces of the rows that are wanted.
// Pixels the encoding skips take palette entry 0.
class RunLengthRows {
public:
    RunLengthRows(const BitmapFormat& format, std::span<const std::uint32_t> palette,
                  std::span<const int> rows, const PictureSource::RowPiece& take)
        : width_(format.width), height_(format.height), palette_(palette), rows_(rows), take_(take),
          next_(static_cast<std::ptrdiff_t>(rows.size()) - 1) {
        startRow();
    }

    bool done() const { return row_ >= height_; }

    // Pixel at the current position; runs that reach past the end of a row or of the picture
    // are cut off there.
    void put(std::uint8_t index) {
        if (x_ < width_ && wanted_) {
            fillTo(x_);
            piece_[static_cast<std::size_t>(filled_ - pieceStart_)] = palette_[index];
            advance(filled_ + 1);
        }
        ++x_;
    }

    void endOfLine() {
        nextRows(1);
        x_ = 0;
    }

    // Right and up; the column is kept.
    void delta(int right, int up) {
        x_ += right;
        if (up > 0) {
            nextRows(up);
        }
    }

    // The rest of the picture is palette entry 0.
    void finish() {
        while (!done()) {
            nextRows(1);
        }
    }

private:
    void nextRows(int count) {
        for (int i = 0; i < count && !done(); ++i) {
            if (wanted_) {
                fillTo(width_);
            }
            ++row_;
            startRow();
        }
    }

    void startRow() {
        filled_ = 0;
        pieceStart_ = 0;
        const std::int64_t y = height_ - 1 - row_;
        while (next_ >= 0 && rows_[static_cast<std::size_t>(next_)] > y) {
            --next_;
        }
        wanted_ = !done() && next_ >= 0 && rows_[static_cast<std::size_t>(next_)] == y;
    }

    // Fills the row with palette entry 0 up to column x.
    void fillTo(std::int64_t x) {
        while (filled_ < x) {
            const std::int64_t until = std::min(x, pieceStart_ + PictureSource::PieceLength);
            std::fill(piece_.begin() + (filled_ - pieceStart_), piece_.begin() + (until - pieceStart_),
                      palette_[0]);
            advance(until);
        }
    }

    // The row is collected up to column filled; a full piece, or the end of the row, is handed over.
    void advance(std::int64_t filled) {
        filled_ = filled;
        if (filled_ - pieceStart_ == PictureSource::PieceLength || filled_ == width_) {
            take_(static_cast<int>(height_ - 1 - row_), static_cast<int>(pieceStart_),
                  std::span<const std::uint32_t>(piece_.data(),
                                                 static_cast<std::size_t>(filled_ - pieceStart_)));
            pieceStart_ = filled_;
        }
    }

    std::int64_t width_;
    std::int64_t height_;
    std::span<const std::uint32_t> palette_;
    std::span<const int> rows_;
    const PictureSource::RowPiece& take_;
    std::ptrdiff_t next_;  // the wanted rows are met from the bottom, so they are taken from the end
    std::int64_t row_ = 0; // rows from the bottom
    std::int64_t x_ = 0;
    bool wanted_ = false;
    std::int64_t filled_ = 0;     // pixels of the row collected so far
    std::int64_t pieceStart_ = 0; // column of piece_[0]
    std::array<std::uint32_t, PictureSource::PieceLength> piece_{};
};

class BmpSource : public PictureSource {
public:
    explicit BmpSource(const std::filesystem::path& file) : file_(file) {
        open();
        std::array<std::uint8_t, PrefixSize> prefix{};
        readAt(0, std::span(prefix).first(static_cast<std::size_t>(std::min(fileSize_, PrefixSize))));
        format_ = ParseHeaders(prefix, fileSize_);
        CheckLengths(format_, fileSize_);
        if (format_.height > MaxPixels / format_.width) {
            ThrowTooLarge(file_, format_.width, format_.height, MaxPixels);
        }
        readPalette();
    }

    int width() const override { return static_cast<int>(format_.width); }
    int height() const override { return static_cast<int>(format_.height); }

    void readRows(std::span<const int> rows, const RowPiece& take) override {
        if (format_.isRunLength()) {
            readRunLength(rows, take);
            return;
        }
        // Rows in the order they lie in the file.
        if (format_.topDown) {
            for (const int y : rows) {
                readStoredRow(y, y, take);
            }
        } else {
            for (auto y = rows.rbegin(); y != rows.rend(); ++y) {
                readStoredRow(*y, height() - 1 - *y, take);
            }
        }
    }

private:
    void open() {
        std::error_code error;
        if (!std::filesystem::is_regular_file(file_, error)) {
            ThrowCannotOpen(file_);
        }
        stream_.open(file_, std::ios::binary);
        if (!stream_) {
            ThrowCannotOpen(file_);
        }
        stream_.seekg(0, std::ios::end);
        const std::streamoff size = stream_.tellg();
        if (size < 0) {
            ThrowCannotOpen(file_);
        }
        fileSize_ = size;
    }

    void readAt(std::int64_t at, std::span<std::uint8_t> out) {
        stream_.clear();
        stream_.seekg(at);
        if (!stream_.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()))) {
            ThrowStreamReadError();
        }
    }

    // Entries the file does not hold stay black, so that no index points past the table.
    void readPalette() {
        std::vector<std::uint8_t> bytes(
            static_cast<std::size_t>(format_.paletteEntries * format_.paletteEntrySize));
        readAt(format_.paletteStart, bytes);
        for (std::size_t i = 0; i < static_cast<std::size_t>(format_.paletteEntries); ++i) {
            const std::uint8_t* entry = bytes.data() + i * static_cast<std::size_t>(format_.paletteEntrySize);
            palette_[i] = std::uint32_t{entry[2]} << 16 | std::uint32_t{entry[1]} << 8 | entry[0];
        }
    }

    // Row y of the picture, stored as row number `stored` of the file, in pieces.
    void readStoredRow(int y, int stored, const RowPiece& take) {
        const int bpp = format_.bitsPerPixel;
        const std::int64_t rowStart = format_.pixelStart + stored * format_.rowBytes();
        for (int x = 0; x < width(); x += PieceLength) {
            const int length = std::min(PieceLength, width() - x);
            // Pieces start on whole bytes: PieceLength is a multiple of 8.
            const std::int64_t byteStart = std::int64_t{x} * bpp / 8;
            const std::int64_t byteCount = (std::int64_t{length} * bpp + 7) / 8;
            const auto bytes = std::span(raw_).first(static_cast<std::size_t>(byteCount));
            readAt(rowStart + byteStart, bytes);
            decodePiece(bytes, std::span(piece_).first(static_cast<std::size_t>(length)));
            take(y, x, std::span<const std::uint32_t>(piece_.data(), static_cast<std::size_t>(length)));
        }
    }

    void decodePiece(std::span<const std::uint8_t> bytes, std::span<std::uint32_t> out) const {
        switch (format_.bitsPerPixel) {
        case 1:
        case 4:
        case 8:
            decodeIndexed(bytes, out);
            return;
        case 24:
            for (std::size_t i = 0; i < out.size(); ++i) {
                out[i] = std::uint32_t{bytes[3 * i + 2]} << 16 | std::uint32_t{bytes[3 * i + 1]} << 8 |
                         bytes[3 * i];
            }
            return;
        default:
            decodeMasked(bytes, out);
            return;
        }
    }

    void decodeIndexed(std::span<const std::uint8_t> bytes, std::span<std::uint32_t> out) const {
        const int bpp = format_.bitsPerPixel;
        const int perByte = 8 / bpp;
        const unsigned mask = (1u << bpp) - 1;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const std::uint8_t byte = bytes[i / static_cast<std::size_t>(perByte)];
            // The leftmost pixel is in the highest bits.
            const int shift = 8 - bpp * (1 + static_cast<int>(i % static_cast<std::size_t>(perByte)));
            out[i] = palette_[(byte >> shift) & mask];
        }
    }

    // 16- and 32-bit pixels: each channel taken through its mask.
    void decodeMasked(std::span<const std::uint8_t> bytes, std::span<std::uint32_t> out) const {
        const ChannelScale red(format_.masks[0]);
        const ChannelScale green(format_.masks[1]);
        const ChannelScale blue(format_.masks[2]);
        const bool sixteen = format_.bitsPerPixel == 16;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const std::uint32_t value = sixteen ? bmp::ReadU16(bytes, 2 * i) : bmp::ReadU32(bytes, 4 * i);
            out[i] = red(value) << 16 | green(value) << 8 | blue(value);
        }
    }

    // The whole encoding is walked once, from the bottom row up; only wanted rows are collected.
    void readRunLength(std::span<const int> rows, const RowPiece& take) {
        const bool fourBits = format_.compression == CompressionRle4;
        ForwardReader data(stream_, format_.pixelStart, format_.pixelBytes);
        RunLengthRows out(format_, palette_, rows, take);
        std::array<std::uint8_t, 2> pair{};
        std::array<std::uint8_t, 256> run{};
        // Pixel i of a run whose bytes hold byte: two pixels a byte at 4 bits, high half first.
        const auto index = [fourBits](std::uint8_t byte, int i) {
            return fourBits ? static_cast<std::uint8_t>(i % 2 == 0 ? byte >> 4 : byte & 0x0F) : byte;
        };
        while (!out.done() && data.take(pair)) {
            const std::uint8_t count = pair[0];
            const std::uint8_t value = pair[1];
            if (count > 0) {
                for (int i = 0; i < count; ++i) {
                    out.put(index(value, i));
                }
            } else if (value == 0) {
                out.endOfLine();
            } else if (value == 1) {
                break; // end of picture
            } else if (value == 2) {
                if (!data.take(pair)) {
                    break;
                }
                out.delta(pair[0], pair[1]);
            } else { // absolute run of `value` pixels, padded to a 16-bit boundary
                const std::size_t length = fourBits ? (value + 1u) / 2 : value;
                const auto bytes = std::span(run).first(length);
                if (!data.take(bytes)) {
                    break;
                }
                for (int i = 0; i < value; ++i) {
                    const std::uint8_t byte = bytes[static_cast<std::size_t>(fourBits ? i / 2 : i)];
                    out.put(index(byte, i));
                }
                // The padding byte may be missing at the very end; the next pair then ends the walk.
                std::array<std::uint8_t, 1> padding{};
                data.take(std::span(padding).first(length % 2));
            }
        }
        out.finish();
    }

    std::filesystem::path file_;
    std::ifstream stream_;
    std::int64_t fileSize_ = 0;
    BitmapFormat format_;
    std::array<std::uint32_t, 256> palette_{};
    std::array<std::uint8_t, PieceLength * 4> raw_{};
    std::array<std::uint32_t, PieceLength> piece_{};
};

} // namespace

std::unique_ptr<PictureSource> OpenBitmapSource(const std::filesystem::path& file) {
    return std::make_unique<BmpSource>(file);
}

} // namespace edgewise
