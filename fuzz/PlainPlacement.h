#pragma once

#include "imaging/Image32.h"

#include <cstdint>

namespace edgewise::fuzz {

// The page that loading puts a picture onto, worked out pixel by pixel from the definitions: cut
// (0) one to one over the earlier page, fit (2) and fill (3) by the exact area average (shrinking)
// or the pixel under each centre (growing), every other value stretched to the nearest pixel.
Image32 PlainPlacement(const Image32& picture, std::int32_t loading, const Image32& earlierPage);

} // namespace edgewise::fuzz
