#include "DecoderChoice.h"
#include "LoadingErrors.h"

namespace edgewise {

// Only Windows bitmaps are read, so anything else is refused as a bitmap would be.
std::unique_ptr<PictureSource> OpenOtherPicture(const std::filesystem::path&) {
    ThrowInvalidBitmap();
}

} // namespace edgewise
