#pragma once

#include "Image32.h"

#include <cstdint>
#include <filesystem>

namespace edgewise {

// The size of a loaded picture, as its file gives it (after a JPEG's recorded orientation).
struct PictureSize {
    int width = 0;
    int height = 0;
};

// Reads the file and puts it into sourceImage as Loading says (see Placement.h: 0 cut, 2 fit,
// 3 fill, any other value stretch). Sets sourceLoaded and returns the picture's size. On any error
// (thrown as std::runtime_error with the reader's message) sourceImage and sourceLoaded are
// unchanged.
PictureSize LoadSourcePicture(const std::filesystem::path& file, std::int32_t loading, Image32& sourceImage,
                              bool& sourceLoaded);

// How much of a picture of this size Cut keeps on a page of pageWidth x pageHeight, in whole per
// cent rounded to nearest: 100 for a picture that fits.
int CutKeptPercent(PictureSize picture, int pageWidth, int pageHeight);

} // namespace edgewise
