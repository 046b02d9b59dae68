#pragma once

#include "Image32.h"
#include "settings/OutlineSettings.h"

namespace edgewise {

// The game's fixed picture sizes; the page's, PictureWidth x PictureHeight, is in OutlineSettings.h.
inline constexpr int ThumbWidth = 72;
inline constexpr int ThumbHeight = 51;

// The three images the program keeps for its whole run; all white at creation.
struct WorkingImages {
    Image32 SourceImage{PictureWidth, PictureHeight};
    Image32 ResultImage{PictureWidth, PictureHeight};
    Image32 ThumbImage{ThumbWidth, ThumbHeight};
};

} // namespace edgewise
