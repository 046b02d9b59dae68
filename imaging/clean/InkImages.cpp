/*
 * Turns ink bytes into black and white pixels and back, so that corner sealing, which works on
 * images, reaches a page by a round trip through both conversions.
 */
#include "InkImages.h"

#include "imaging/AreaCounting.h"
#include "imaging/CornerSealing.h"

namespace edgewise::clean {

Image32 AsImage(const InkPage& page, Image32 image) {
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            const std::uint8_t level = page.ink[page.at(x, y)] ? 0 : 255;
            image.setPixel(x, y, level, level, level);
        }
    }
    return image;
}

InkPage AsPage(const Image32& image) {
    InkPage page(image.width(), image.height());
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            page.ink[page.at(x, y)] = IsWhitePixel(image, x, y) ? 0 : 1;
        }
    }
    return page;
}

void Seal(InkPage& page) {
    // The new image only lends its size: AsImage sets every pixel from the page, 0 for ink and 255
    // for paper.
    Image32 image = AsImage(page, Image32(page.width, page.height));
    SealCorners(image);
    page = AsPage(image);
}

} // namespace edgewise::clean
