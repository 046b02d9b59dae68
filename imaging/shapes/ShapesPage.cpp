/*
 * Draws region borders and detail lines as ink, widens and seals them as an image, then tidies
 * them as ink again, so that small areas are judged with the lines already widened.
 */
#include "ShapesPage.h"

#include "DetailLines.h"
#include "LabPicture.h"
#include "PageTidying.h"
#include "imaging/CornerSealing.h"
#include "imaging/LineWidening.h"
#include "imaging/clean/InkImages.h"

namespace edgewise::shapes {

namespace {
// Must match the number of next() calls below, so that the last reports 99.
constexpr int Steps = 4;
} // namespace

std::optional<Image32> ShapesPage(const Image32& picture, const OutlineSettings& settings, int threads,
                                  const std::function<bool(int)>& afterStep) {
    int step = 0;
    const auto next = [&] {
        ++step;
        // Multiplying before dividing gives 49, 66, 82 and 99; an empty afterStep never stops the
        // run.
        return afterStep && afterStep(33 + step * 66 / Steps);
    };

    const LabPlanes lab = LabOf(picture);
    const RegionMap map = ShapeRegions(lab, DetailLevelOf(settings.Detail));
    if (next()) {
        return std::nullopt;
    }
    clean::InkPage page = Borders(map);
    AddDetailLines(picture, lab, page, DetailRules{}, threads);
    if (next()) {
        return std::nullopt;
    }
    Image32 outline = clean::AsImage(page, picture);
    WidenLines(outline, settings.LineWidth);
    SealCorners(outline);
    if (next()) {
        return std::nullopt;
    }
    page = clean::AsPage(outline);
    TidyAreas(page);
    outline = clean::AsImage(page, picture);
    if (next()) {
        return std::nullopt;
    }
    return outline;
}

} // namespace edgewise::shapes
