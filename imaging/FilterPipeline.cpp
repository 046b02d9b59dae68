#include "FilterPipeline.h"

#include "CornerSealing.h"
#include "LineWidening.h"
#include "PatchMerging.h"

#include <utility>

namespace edgewise {

std::optional<Image32> FilterPipelinePage(Image32 picture, PlanarPicture plain, PlanarPicture smoothed,
                                          const OutlineSettings& settings,
                                          const std::function<bool(int)>& afterColumn) {
    const int width = picture.width();
    PlanarPicture workImage = std::move(smoothed);
    if (!settings.MakeSmoothing) {
        workImage = std::move(plain);
    }

    // Posterisation; settings change only inside the pump, so Converting holds for a whole column.
    PosterisationTable levels(settings.Converting);
    for (int x = 0; x < width; ++x) {
        if (settings.Converting != levels.converting()) {
            levels = PosterisationTable(settings.Converting);
        }
        PosteriseColumn(workImage, x, levels);
        if (afterColumn(ColumnProgress(x, width, 33))) {
            return std::nullopt;
        }
    }

    MergeSmallPatches(workImage, settings.MinPatch);

    // Filter and threshold, with the filter settings as they stand for each column; the outline is
    // the picture with its colour bytes overwritten.
    OutlineFilter filter(width, picture.height());
    for (int x = 0; x < width; ++x) {
        filter.column(workImage, x, FilterSnapshot::Of(settings));
        if (afterColumn(ColumnProgress(x, width, 66))) {
            return std::nullopt;
        }
    }
    filter.writeOutline(picture);

    WidenLines(picture, settings.LineWidth);
    if (settings.SealCorners) {
        SealCorners(picture);
    }
    return picture;
}

} // namespace edgewise
