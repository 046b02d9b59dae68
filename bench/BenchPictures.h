#pragma once

#include "imaging/Image32.h"

namespace edgewise::bench {

// A 355 x 265 picture that behaves like a photograph for the pipeline: smooth gradients, a few
// coloured shapes with hard edges and some sensor-like noise. The same picture on every call.
Image32 PhotoLikePicture();

// The outline the program writes: pure black and white, from the photo-like picture.
Image32 OutlinePicture();

// A 72 x 51 picture with exactly 256 distinct colours, spread the way a small photograph spreads
// them (large smooth areas, few rare colours).
Image32 SmallPicture256();

} // namespace edgewise::bench
