#include "PageTidying.h"

#include "imaging/AreaCounting.h"
#include "imaging/CornerSealing.h"
#include "imaging/clean/AreaMerging.h"

namespace edgewise::shapes {

namespace {
constexpr int MaxTidyRounds = 4;
} // namespace

Image32 AsImage(const clean::InkPage& page, Image32 image) {
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            const std::uint8_t level = page.ink[page.at(x, y)] ? 0 : 255;
            image.setPixel(x, y, level, level, level);
        }
    }
    return image;
}

clean::InkPage AsPage(const Image32& image) {
    clean::InkPage page(image.width(), image.height());
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            page.ink[page.at(x, y)] = IsWhitePixel(image, x, y) ? 0 : 1;
        }
    }
    return page;
}

void Seal(clean::InkPage& page) {
    Image32 image = AsImage(page, Image32(page.width, page.height));
    SealCorners(image);
    page = AsPage(image);
}

void TidyAreas(clean::InkPage& page) {
    for (int round = 0; round < MaxTidyRounds; ++round) {
        clean::MergeSmallAreas(page, SmallestAreaToColour);
        Seal(page);
        clean::InkSmallAreas(page, SmallestAreaToColour);
        // Joins cut lines; what is left of a line inside one area is a speck.
        clean::DropSpecks(page, LargestSpeck);
        if (!clean::HasDiagonalLeak(page)) {
            return;
        }
    }
    Seal(page);
    clean::InkSmallAreas(page, SmallestAreaToColour);
}

} // namespace edgewise::shapes
