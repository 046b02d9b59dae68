#pragma once

#include "Image32.h"
#include "PictureSource.h"

#include <cstdint>

namespace edgewise {

// Puts a picture onto the page (the 355 x 265 source image) in one way of loading. A placement
// writes only pixels it owns by its rule and leaves the others as they were.
using Placement = void (*)(PictureSource& picture, Image32& page);

// Loading 0: the picture at the origin, one to one; what falls outside is cut off, pixels of the
// page it does not cover keep their values.
void CutPlacement(PictureSource& picture, Image32& page);
// Loading 1 and any value without a placement of its own: the picture over the whole page, nearest pixel,
// with Image32::stretchDraw's mapping (page pixel d takes picture pixel d * pictureSize / pageSize on each
// axis).
void StretchPlacement(PictureSource& picture, Image32& page);
// Loading 2: the whole picture, proportions kept, as large as fits, centred on white.
void FitPlacement(PictureSource& picture, Image32& page);
// Loading 3: proportions kept, as small as covers the page, centred, the overflow cut equally from
// both sides.
void FillPlacement(PictureSource& picture, Image32& page);

// The placement for a Loading value.
Placement PlacementFor(std::int32_t loading);

} // namespace edgewise
