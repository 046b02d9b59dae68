#include "Placement.h"
#include "ScaledPlacement.h"

namespace edgewise {

// Loading 2: the whole picture, proportions kept, as large as fits, centred on white.
void FitPlacement(PictureSource& picture, Image32& page) {
    const std::int64_t width = picture.width();
    const std::int64_t height = picture.height();
    const std::int64_t pageWidth = page.width();
    const std::int64_t pageHeight = page.height();
    if (width <= 0 || height <= 0 || pageWidth <= 0 || pageHeight <= 0) {
        return;
    }
    const bool wider = width * pageHeight >= height * pageWidth;
    const std::int64_t scaledWidth = wider ? pageWidth : ProportionalSide(width, height, pageHeight);
    const std::int64_t scaledHeight = wider ? ProportionalSide(height, width, pageWidth) : pageHeight;
    PlaceScaled(picture, page, scaledWidth, scaledHeight, -((pageWidth - scaledWidth) / 2),
                -((pageHeight - scaledHeight) / 2));
}

} // namespace edgewise
