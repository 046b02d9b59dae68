#pragma once

#include "imaging/Image32.h"

#include <string>
#include <vector>

namespace edgewise {

// One picture drawn for the demo game folder, with the file name it is saved under.
struct DemoPicture {
    std::string FileName;
    Image32 Picture;
};

// The pictures of the three built-in pairs, 355 x 265, flat colours that give clean outlines with
// the built-in settings: a house, a fish and a flower pot.
std::vector<DemoPicture> DrawBuiltInPictures();

// The game's title picture, 355 x 265, saved as images/main.gif.
Image32 DrawTitlePicture();

// Pictures to try in the program: a flat-coloured cartoon (for "Strong"), a photo-like picture with
// gradients and noise (for smoothing on) and one larger than 355 x 265 (for cut and stretch).
std::vector<DemoPicture> DrawSamplePictures();

} // namespace edgewise
