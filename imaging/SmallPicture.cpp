/*
 * Fills a small image by taking one pixel of the colour planes for each of its own, without
 * averaging, and leaves the image as it was when the planes are empty.
 */
#include "SmallPicture.h"

namespace edgewise {

void SampleSmallPicture(const PlanarPicture& planes, Image32& image) {
    if (planes.width() == 0 || planes.height() == 0) {
        return;
    }
    for (int y = 0; y < image.height(); ++y) {
        const int sourceY = CellCentre(y, planes.height(), image.height());
        std::uint8_t* pixel = image.bytes().data() + image.offsetOf(0, y);
        for (int x = 0; x < image.width(); ++x, pixel += Image32::BytesPerPixel) {
            // Going from 355 columns to 72, cell 0 takes column 355 / 144 = 2 and cell 71 takes
            // 143 * 355 / 144 = 352.
            const int sourceX = CellCentre(x, planes.width(), image.width());
            pixel[0] = static_cast<std::uint8_t>(planes.channels[PlanarPicture::Blue].at(sourceX, sourceY));
            pixel[1] = static_cast<std::uint8_t>(planes.channels[PlanarPicture::Green].at(sourceX, sourceY));
            pixel[2] = static_cast<std::uint8_t>(planes.channels[PlanarPicture::Red].at(sourceX, sourceY));
        }
    }
}

} // namespace edgewise
