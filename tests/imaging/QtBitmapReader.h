#pragma once

#include "imaging/Image32.h"

#include <filesystem>

namespace edgewise::testing {

// The whole picture of a bitmap file by the earlier reader (whole file in memory, Qt's decoder for
// palette and 24-bit pictures), with the same messages as ReadBitmapFile.
Image32 ReadBitmapFileThroughQt(const std::filesystem::path& file);

} // namespace edgewise::testing
