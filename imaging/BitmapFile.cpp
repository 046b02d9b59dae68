#include "BitmapFile.h"

#include "BmpSource.h"
#include "Placement.h"

namespace edgewise {

Image32 ReadWholePicture(PictureSource& picture) {
    // Cut onto a page of the picture's own size: every pixel, one to one.
    Image32 whole(picture.width(), picture.height());
    CutPlacement(picture, whole);
    return whole;
}

Image32 ReadBitmapFile(const std::filesystem::path& file) {
    const std::unique_ptr<PictureSource> picture = OpenBitmapSource(file);
    return ReadWholePicture(*picture);
}

} // namespace edgewise
