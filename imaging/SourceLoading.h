#pragma once

#include "Image32.h"

#include <cstdint>
#include <filesystem>

namespace edgewise {

// Reads the file and puts it into sourceImage: loading 0 draws it at the origin (cut), any other
// value stretches it over the whole image. Sets sourceLoaded. On any error (thrown as
// std::runtime_error, see ReadBitmapFile) sourceImage and sourceLoaded are unchanged.
void LoadSourcePicture(const std::filesystem::path& file, std::int32_t loading, Image32& sourceImage,
                       bool& sourceLoaded);

} // namespace edgewise
