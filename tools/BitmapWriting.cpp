#include "BitmapWriting.h"

#include "files/SafeReplace.h"

#include <stdexcept>

namespace edgewise {

namespace {

constexpr std::uint32_t FileHeaderSize = 14;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t PixelsPerMetre = 2835; // 72 dots per inch

void PutU16(std::vector<std::uint8_t>& out, std::uint32_t value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    PutU16(out, value & 0xFFFFu);
    PutU16(out, value >> 16);
}

} // namespace

std::vector<std::uint8_t> BitmapFileImage24(const Image32& picture) {
    const auto width = static_cast<std::uint64_t>(picture.width());
    const auto height = static_cast<std::uint64_t>(picture.height());
    const std::uint64_t rowBytes = (width * 3 + 3) / 4 * 4;
    const std::uint64_t pixelBytes = rowBytes * height;
    const std::uint64_t fileBytes = FileHeaderSize + InfoHeaderSize + pixelBytes;
    if (fileBytes > 0xFFFFFFFFu) {
        throw std::runtime_error("Picture too large for a bitmap file");
    }

    std::vector<std::uint8_t> file;
    file.reserve(static_cast<std::size_t>(fileBytes));
    file.push_back('B');
    file.push_back('M');
    PutU32(file, static_cast<std::uint32_t>(fileBytes));
    PutU32(file, 0); // reserved
    PutU32(file, FileHeaderSize + InfoHeaderSize);

    PutU32(file, InfoHeaderSize);
    PutU32(file, static_cast<std::uint32_t>(width));
    PutU32(file, static_cast<std::uint32_t>(height)); // positive: bottom row first
    PutU16(file, 1);                                  // planes
    PutU16(file, 24);                                 // bits per pixel
    PutU32(file, 0);                                  // no compression
    PutU32(file, static_cast<std::uint32_t>(pixelBytes));
    PutU32(file, PixelsPerMetre);
    PutU32(file, PixelsPerMetre);
    PutU32(file, 0); // colours used
    PutU32(file, 0); // important colours

    const std::uint64_t padding = rowBytes - width * 3;
    for (int y = picture.height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.width(); ++x) {
            file.push_back(picture.blue(x, y));
            file.push_back(picture.green(x, y));
            file.push_back(picture.red(x, y));
        }
        file.insert(file.end(), static_cast<std::size_t>(padding), 0);
    }
    return file;
}

void WriteBitmapFile24(const std::filesystem::path& file, const Image32& picture) {
    ReplaceFileContents(file, BitmapFileImage24(picture));
}

} // namespace edgewise
