#pragma once

#include "Image32.h"

#include <filesystem>

namespace edgewise {

// Reads a Windows bitmap file into a picture of its own size. The headers are checked before any
// large allocation. Throws std::runtime_error with one of:
//   "Cannot open file %s"        the file cannot be opened (%s is the file name)
//   "Bitmap image is not valid"  not "BM", a header size, plane count or bit depth that is not
//                                accepted, or pixel data that cannot be decoded
//   "Stream read error"          the file is shorter than its headers, palette or rows announce
//   "Out of memory"              the picture is too large to hold (more than 2^26 pixels)
Image32 ReadBitmapFile(const std::filesystem::path& file);

} // namespace edgewise
