#pragma once

#include "PictureSource.h"

#include <filesystem>
#include <memory>

namespace edgewise {

// Opens a Windows bitmap file for reading by rows; its headers are read and checked here. Throws
// std::runtime_error with one of:
//   "Cannot open file %s"        the file cannot be opened (%s is the file name)
//   "Bitmap image is not valid"  not "BM", a header size, plane count, bit depth or compression
//                                that is not accepted
//   "Stream read error"          the file is shorter than its headers, palette or rows announce
//   "Cannot read the picture %s: the picture is too large (...)"
//                                the picture has more than 2^26 pixels, as the other readers say it
std::unique_ptr<PictureSource> OpenBitmapSource(const std::filesystem::path& file);

} // namespace edgewise
