#pragma once

#include "Image32.h"

namespace edgewise {

// The game's fixed picture sizes.
inline constexpr int PictureWidth = 355;
inline constexpr int PictureHeight = 265;
inline constexpr int ThumbWidth = 72;
inline constexpr int ThumbHeight = 51;
// The largest tidy-areas value that means anything: no patch is larger than the page.
inline constexpr int LargestMinPatch = PictureWidth * PictureHeight;

// The three images the program keeps for its whole run; all white at creation.
struct WorkingImages {
    Image32 SourceImage{PictureWidth, PictureHeight};
    Image32 ResultImage{PictureWidth, PictureHeight};
    Image32 ThumbImage{ThumbWidth, ThumbHeight};
};

} // namespace edgewise
