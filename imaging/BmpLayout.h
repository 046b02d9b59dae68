#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

// The layout of a Windows bitmap file: its two headers with named fields, read from and written to
// little-endian bytes, and the length of a stored row. Every reader and writer of bitmap files uses
// these; none spells out offsets of its own.
namespace edgewise::bmp {

inline constexpr std::size_t FileHeaderSize = 14;
inline constexpr std::size_t CoreHeaderSize = 12; // the old OS/2 header
inline constexpr std::size_t InfoHeaderSize = 40;
inline constexpr std::uint16_t Signature = 0x4D42; // "BM"

// Compression codes of the info header.
inline constexpr std::uint32_t CompressionNone = 0;
inline constexpr std::uint32_t CompressionRle8 = 1;
inline constexpr std::uint32_t CompressionRle4 = 2;
inline constexpr std::uint32_t CompressionBitFields = 3;

struct FileHeader {
    std::uint16_t type = Signature;
    std::uint32_t fileSize = 0;
    std::uint16_t reserved1 = 0;
    std::uint16_t reserved2 = 0;
    std::uint32_t pixelOffset = 0; // where the pixel rows start, from the start of the file
};

// The 40-byte header; the larger versions begin with the same fields.
struct InfoHeader {
    std::uint32_t headerSize = InfoHeaderSize;
    std::int32_t width = 0;
    std::int32_t height = 0; // negative: the top row comes first
    std::uint16_t planes = 1;
    std::uint16_t bitsPerPixel = 0;
    std::uint32_t compression = CompressionNone;
    std::uint32_t imageSize = 0;
    std::int32_t xPixelsPerMetre = 0;
    std::int32_t yPixelsPerMetre = 0;
    std::uint32_t colorsUsed = 0;
    std::uint32_t colorsImportant = 0;
};

// The 12-byte header of the old OS/2 form.
struct CoreHeader {
    std::uint32_t headerSize = CoreHeaderSize;
    std::uint16_t width = 0;
    std::uint16_t height = 0;
    std::uint16_t planes = 1;
    std::uint16_t bitsPerPixel = 0;
};

// Bytes of one stored row: whole 32-bit words.
constexpr std::int64_t RowStride(std::int64_t width, int bitsPerPixel) {
    return (width * bitsPerPixel + 31) / 32 * 4;
}

inline std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint16_t>(bytes[at] | (bytes[at + 1] << 8));
}

inline std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | (static_cast<std::uint32_t>(bytes[at + 1]) << 8) |
           (static_cast<std::uint32_t>(bytes[at + 2]) << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

inline void WriteU16(std::span<std::uint8_t> bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

inline void WriteU32(std::span<std::uint8_t> bytes, std::size_t at, std::uint32_t value) {
    WriteU16(bytes, at, static_cast<std::uint16_t>(value));
    WriteU16(bytes, at + 2, static_cast<std::uint16_t>(value >> 16));
}

// bytes holds at least FileHeaderSize bytes.
inline FileHeader ReadFileHeader(std::span<const std::uint8_t> bytes) {
    return {ReadU16(bytes, 0), ReadU32(bytes, 2), ReadU16(bytes, 6), ReadU16(bytes, 8), ReadU32(bytes, 10)};
}

inline void WriteFileHeader(std::span<std::uint8_t> bytes, const FileHeader& header) {
    WriteU16(bytes, 0, header.type);
    WriteU32(bytes, 2, header.fileSize);
    WriteU16(bytes, 6, header.reserved1);
    WriteU16(bytes, 8, header.reserved2);
    WriteU32(bytes, 10, header.pixelOffset);
}

// bytes starts at the info header and holds at least InfoHeaderSize bytes.
inline InfoHeader ReadInfoHeader(std::span<const std::uint8_t> bytes) {
    InfoHeader header;
    header.headerSize = ReadU32(bytes, 0);
    header.width = static_cast<std::int32_t>(ReadU32(bytes, 4));
    header.height = static_cast<std::int32_t>(ReadU32(bytes, 8));
    header.planes = ReadU16(bytes, 12);
    header.bitsPerPixel = ReadU16(bytes, 14);
    header.compression = ReadU32(bytes, 16);
    header.imageSize = ReadU32(bytes, 20);
    header.xPixelsPerMetre = static_cast<std::int32_t>(ReadU32(bytes, 24));
    header.yPixelsPerMetre = static_cast<std::int32_t>(ReadU32(bytes, 28));
    header.colorsUsed = ReadU32(bytes, 32);
    header.colorsImportant = ReadU32(bytes, 36);
    return header;
}

inline void WriteInfoHeader(std::span<std::uint8_t> bytes, const InfoHeader& header) {
    WriteU32(bytes, 0, header.headerSize);
    WriteU32(bytes, 4, static_cast<std::uint32_t>(header.width));
    WriteU32(bytes, 8, static_cast<std::uint32_t>(header.height));
    WriteU16(bytes, 12, header.planes);
    WriteU16(bytes, 14, header.bitsPerPixel);
    WriteU32(bytes, 16, header.compression);
    WriteU32(bytes, 20, header.imageSize);
    WriteU32(bytes, 24, static_cast<std::uint32_t>(header.xPixelsPerMetre));
    WriteU32(bytes, 28, static_cast<std::uint32_t>(header.yPixelsPerMetre));
    WriteU32(bytes, 32, header.colorsUsed);
    WriteU32(bytes, 36, header.colorsImportant);
}

inline void WriteCoreHeader(std::span<std::uint8_t> bytes, const CoreHeader& header) {
    WriteU32(bytes, 0, header.headerSize);
    WriteU16(bytes, 4, header.width);
    WriteU16(bytes, 6, header.height);
    WriteU16(bytes, 8, header.planes);
    WriteU16(bytes, 10, header.bitsPerPixel);
}

// bytes starts at the core header and holds at least CoreHeaderSize bytes.
inline CoreHeader ReadCoreHeader(std::span<const std::uint8_t> bytes) {
    return {ReadU32(bytes, 0), ReadU16(bytes, 4), ReadU16(bytes, 6), ReadU16(bytes, 8), ReadU16(bytes, 10)};
}

} // namespace edgewise::bmp
