#include "ModePages.h"

#include "LinesAndShapesPage.h"
#include "imaging/FilterPipeline.h"
#include "imaging/clean/CleanLines.h"
#include "imaging/shapes/FloodedAreas.h"
#include "imaging/shapes/ShapesPage.h"
#include "settings/OutlineModes.h"

#include <algorithm>
#include <array>
#include <utility>

namespace edgewise {

namespace {

// One page function per row of OutlineModes, in its order.
constexpr std::array<MakePage, OutlineModes.size()> ModePages{
    // The filter pipeline: every pixel column is one step.
    [](PageInput& input, const OutlineSettings& settings, const std::function<bool(int)>& afterStep) {
        return FilterPipelinePage(std::move(input.Picture), std::move(input.Plain), std::move(input.Smoothed),
                                  settings, afterStep);
    },
    [](PageInput& input, const OutlineSettings& settings, const std::function<bool(int)>& afterStep) {
        // Clean lines leave gaps; where a subject runs into its background, the shapes' borders close it.
        std::optional<Image32> page =
            clean::CleanLinesPage(input.Picture, settings, PageThreads(input), afterStep);
        if (page) {
            shapes::CloseFloodedAreas(input.Picture, *page);
        }
        return page;
    },
    [](PageInput& input, const OutlineSettings& settings, const std::function<bool(int)>& afterStep) {
        return shapes::ShapesPage(input.Picture, settings, PageThreads(input), afterStep);
    },
    [](PageInput& input, const OutlineSettings& settings, const std::function<bool(int)>& afterStep) {
        return LinesAndShapesPage(input, settings, afterStep);
    },
};
static_assert(std::ranges::none_of(ModePages, [](MakePage page) { return page == nullptr; }),
              "every outline mode makes its page");

} // namespace

int PageThreads(const PageInput& input) {
    return input.Threads > 0 ? input.Threads : clean::DefaultThreads();
}

MakePage PageMaker(std::int32_t outline) {
    return ModePages[PageMode(outline)];
}

} // namespace edgewise
