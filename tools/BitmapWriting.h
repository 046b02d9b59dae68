#pragma once

#include "imaging/Image32.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace edgewise {

// The file header and 40-byte info header of a 24-bit bitmap of the given size, rows bottom-up,
// no palette: what comes before the rows. Throws std::runtime_error when the file would pass 4 GB.
std::array<std::uint8_t, 54> BitmapHeaders24(int width, int height);

// The Windows bitmap file image of picture with 24 bits per pixel: file header, 40-byte info
// header, no palette, rows bottom-up, each padded to a multiple of 4 bytes.
std::vector<std::uint8_t> BitmapFileImage24(const Image32& picture);

// Writes BitmapFileImage24(picture) to file, replacing it only once the whole image is written.
// Throws std::runtime_error "Cannot create file %s" or "Stream write error".
void WriteBitmapFile24(const std::filesystem::path& file, const Image32& picture);

} // namespace edgewise
