#include "BmpSource.h"

#include "BitmapFile.h"
#include "ImageSource.h"

namespace edgewise {

std::unique_ptr<PictureSource> OpenBitmapSource(const std::filesystem::path& file) {
    return std::make_unique<ImageSource>(ReadBitmapFile(file));
}

} // namespace edgewise
