#include "LinesAndShapesPage.h"

#include "imaging/FilterPipeline.h"
#include "imaging/clean/CleanLines.h"
#include "imaging/clean/InkImages.h"
#include "imaging/shapes/PageTidying.h"
#include "imaging/shapes/ShapesPage.h"

#include <utility>

namespace edgewise {

namespace {

// Progress from 33 to 99 of one part, as progress of the half of that range that part takes.
int InHalf(int progress, int halfStart) {
    return halfStart + (progress - 33) / 2;
}

} // namespace

std::optional<Image32> LinesAndShapesPage(PageInput& input, const OutlineSettings& settings,
                                          const std::function<bool(int)>& afterStep) {
    const Image32 picture = input.Picture;
    const int threads = PageThreads(input);
    std::optional<Image32> lines = FilterPipelinePage(
        std::move(input.Picture), std::move(input.Plain), std::move(input.Smoothed), settings,
        [&](int progress) { return afterStep && afterStep(InHalf(progress, 33)); });
    if (!lines) {
        return std::nullopt;
    }
    const std::optional<Image32> shapes = shapes::ShapesPage(picture, settings, threads, [&](int progress) {
        return afterStep && afterStep(InHalf(progress, 66));
    });
    if (!shapes) {
        return std::nullopt;
    }
    clean::InkPage page = clean::AsPage(*lines);
    const clean::InkPage borders = clean::AsPage(*shapes);
    for (std::size_t at = 0; at < page.ink.size(); ++at) {
        page.ink[at] = static_cast<std::uint8_t>(page.ink[at] | borders.ink[at]);
    }
    // Two lines side by side part off slivers, and where they cross they may meet at a corner only.
    clean::Seal(page);
    shapes::TidyAreas(page);
    return clean::AsImage(page, *lines);
}

} // namespace edgewise
