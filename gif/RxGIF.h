#pragma once

#include "imaging/Image32.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace edgewise {

// (to be designed by the GIF writer: TGIFImage with SetFromBitmap, WriteToFile, WriteToStream)

} // namespace edgewise
