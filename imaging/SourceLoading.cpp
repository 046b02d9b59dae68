#include "SourceLoading.h"

#include "DecoderChoice.h"
#include "Placement.h"

#include <utility>

namespace edgewise {

Placement PlacementFor(std::int32_t loading) {
    switch (loading) {
    case 0:
        return CutPlacement;
    default:
        return StretchPlacement;
    }
}

void LoadSourcePicture(const std::filesystem::path& file, std::int32_t loading, Image32& sourceImage,
                       bool& sourceLoaded) {
    // The picture is placed on a copy, so that a file that turns out damaged halfway changes nothing.
    const std::unique_ptr<PictureSource> picture = OpenPicture(file);
    Image32 page = sourceImage;
    PlacementFor(loading)(*picture, page);
    sourceImage = std::move(page);
    sourceLoaded = true;
}

} // namespace edgewise
