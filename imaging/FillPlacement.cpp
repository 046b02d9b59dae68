#include "Placement.h"
#include "ScaledPlacement.h"

namespace edgewise {

// Loading 3: proportions kept, as small as covers the page, centred; what overflows is cut equally
// from both sides (one pixel more from the right or the bottom when the overflow is odd).
void FillPlacement(PictureSource& picture, Image32& page) {
    const std::int64_t width = picture.width();
    const std::int64_t height = picture.height();
    const std::int64_t pageWidth = page.width();
    const std::int64_t pageHeight = page.height();
    if (width <= 0 || height <= 0 || pageWidth <= 0 || pageHeight <= 0) {
        return;
    }
    const bool wider = width * pageHeight >= height * pageWidth;
    const std::int64_t scaledWidth = wider ? ProportionalSide(width, height, pageHeight) : pageWidth;
    const std::int64_t scaledHeight = wider ? pageHeight : ProportionalSide(height, width, pageWidth);
    PlaceScaled(picture, page, scaledWidth, scaledHeight, (scaledWidth - pageWidth) / 2,
                (scaledHeight - pageHeight) / 2);
}

} // namespace edgewise
