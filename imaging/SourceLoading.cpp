#include "SourceLoading.h"

#include "DecoderChoice.h"
#include "Placement.h"

#include <algorithm>
#include <utility>

namespace edgewise {

PictureSize LoadSourcePicture(const std::filesystem::path& file, std::int32_t loading, Image32& sourceImage,
                              bool& sourceLoaded) {
    // The picture is placed on a copy, so that a file that turns out damaged halfway changes nothing.
    const std::unique_ptr<PictureSource> picture = OpenPicture(file);
    // Taken before placing, because Fit and Fill may let the source shrink, after which width()
    // and height() give the smaller size.
    const PictureSize size{picture->width(), picture->height()};
    Image32 page = sourceImage;
    PlacementFor(loading)(*picture, page);
    sourceImage = std::move(page);
    sourceLoaded = true;
    return size;
}

int CutKeptPercent(PictureSize picture, int pageWidth, int pageHeight) {
    const std::int64_t whole = std::int64_t{picture.width} * picture.height;
    if (whole <= 0) {
        return 100;
    }
    // A 710 x 265 picture on a 355 x 265 page keeps 94,075 of 188,150 pixels, which gives 50.
    const std::int64_t kept =
        std::int64_t{std::min(picture.width, pageWidth)} * std::min(picture.height, pageHeight);
    return static_cast<int>((kept * 100 + whole / 2) / whole);
}

} // namespace edgewise
