#pragma once

#include "PictureSource.h"

#include <filesystem>
#include <memory>

namespace edgewise {

// Opens a picture file for reading by rows, choosing the decoder by the file's first bytes: "BM"
// is a Windows bitmap; anything else goes to OpenOtherPicture. Throws std::runtime_error
// "Cannot open file %s" when the file cannot be opened, else the decoder's own messages.
std::unique_ptr<PictureSource> OpenPicture(const std::filesystem::path& file);

// Opens a file that is not a Windows bitmap.
std::unique_ptr<PictureSource> OpenOtherPicture(const std::filesystem::path& file);

} // namespace edgewise
