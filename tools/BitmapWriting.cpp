/*
 * Turns a picture into the bytes of a 24-bit Windows bitmap and writes them to disk.
 * BitmapHeaders24 works out the sizes and produces the two headers, BitmapFileImage24 appends the
 * pixel rows in the order those headers promise, and WriteBitmapFile24 hands the finished bytes to
 * ReplaceFileContents.
 */
#include "BitmapWriting.h"

#include "files/SafeReplace.h"
#include "imaging/BmpLayout.h"

#include <span>
#include <stdexcept>

namespace edgewise {

namespace {

constexpr std::int32_t PixelsPerMetre = 2835; // 72 dots per inch
constexpr std::size_t HeadersSize = bmp::FileHeaderSize + bmp::InfoHeaderSize;
// Ties the literal 54 in the function's return type to the sum of the header sizes; decltype does
// not call the function.
static_assert(HeadersSize == std::tuple_size_v<decltype(BitmapHeaders24(0, 0))>);

} // namespace

std::array<std::uint8_t, 54> BitmapHeaders24(int width, int height) {
    const auto pixelBytes =
        static_cast<std::uint64_t>(bmp::RowStride(width, 24)) * static_cast<std::uint64_t>(height);
    const std::uint64_t fileBytes = HeadersSize + pixelBytes;
    // The size field has 32 bits, so the sum is made in 64 bits and checked before it is narrowed.
    if (fileBytes > 0xFFFFFFFFu) {
        throw std::runtime_error("Picture too large for a bitmap file");
    }
    bmp::FileHeader file;
    file.fileSize = static_cast<std::uint32_t>(fileBytes);
    file.pixelOffset = HeadersSize;
    bmp::InfoHeader info;
    info.width = width;
    info.height = height; // positive: bottom row first
    info.bitsPerPixel = 24;
    info.imageSize = static_cast<std::uint32_t>(pixelBytes);
    info.xPixelsPerMetre = PixelsPerMetre;
    info.yPixelsPerMetre = PixelsPerMetre;
    std::array<std::uint8_t, HeadersSize> headers{};
    bmp::WriteFileHeader(headers, file);
    bmp::WriteInfoHeader(std::span(headers).subspan(bmp::FileHeaderSize), info);
    return headers;
}

std::vector<std::uint8_t> BitmapFileImage24(const Image32& picture) {
    const std::array<std::uint8_t, HeadersSize> headers = BitmapHeaders24(picture.width(), picture.height());
    const auto rowBytes = static_cast<std::size_t>(bmp::RowStride(picture.width(), 24));
    std::vector<std::uint8_t> file(headers.begin(), headers.end());
    file.reserve(HeadersSize + rowBytes * static_cast<std::size_t>(picture.height()));
    // A row of 5 pixels takes 15 bytes and is stored in 16, so 1 zero byte follows it.
    const std::size_t padding = rowBytes - static_cast<std::size_t>(picture.width()) * 3;
    // Starts with the last row, to match the positive height in the header.
    for (int y = picture.height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width(); ++x) {
            file.push_back(picture.blue(x, y));
            file.push_back(picture.green(x, y));
            file.push_back(picture.red(x, y));
        }
        file.insert(file.end(), padding, 0);
    }
    return file;
}

void WriteBitmapFile24(const std::filesystem::path& file, const Image32& picture) {
    ReplaceFileContents(file, BitmapFileImage24(picture));
}

} // namespace edgewise
