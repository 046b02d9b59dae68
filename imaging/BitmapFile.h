#pragma once

#include "Image32.h"
#include "PictureSource.h"

#include <filesystem>

namespace edgewise {

// Every row of a picture, in one image of its size.
Image32 ReadWholePicture(PictureSource& picture);

// Reads a Windows bitmap file whole, into a picture of its own size; for tools and tests, since
// loading keeps only the pixels it places. The headers are checked before any large allocation.
// Throws std::runtime_error with the messages of OpenBitmapSource.
Image32 ReadBitmapFile(const std::filesystem::path& file);

} // namespace edgewise
