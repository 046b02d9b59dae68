#include "Pipeline.h"

#include "ModePages.h"
#include "imaging/FilterPipeline.h"
#include "imaging/OutlinePasses.h"
#include "imaging/SmallPicture.h"

#include <optional>
#include <utility>

namespace edgewise {

namespace {

// The calls made after every column, in their fixed order; true when the run is to stop.
bool AfterColumn(const PipelineHooks& hooks, int progress) {
    if (hooks.reportProgress) {
        hooks.reportProgress(progress);
    }
    if (hooks.pumpEvents) {
        hooks.pumpEvents();
    }
    return hooks.shouldStop && hooks.shouldStop();
}

// Completion: nothing here can throw, so the pair changes as one.
RunOutcome Complete(PipelineImages& images, Image32 outline, Image32 thumb) {
    images.resultImage = std::move(outline);
    images.thumbImage = std::move(thumb);
    images.resultReady = true;
    return RunOutcome::Completed;
}

} // namespace

RunOutcome ProcessImage(PipelineImages images, const OutlineSettings& settings, const PipelineHooks& hooks) {
    const Image32& source = images.sourceImage;
    const int width = source.width();

    // Preparation: the run works on its own copies; the shared images are untouched until the end.
    PlanarPicture plainCopy = ToPlanes(source);
    Image32 picture = source;
    PlanarPicture workImage(source.width(), source.height());

    // Smoothing, always.
    for (int x = 0; x < width; ++x) {
        SmoothColumn(plainCopy, workImage, x);
        if (AfterColumn(hooks, ColumnProgress(x, width, 0))) {
            return RunOutcome::Stopped;
        }
    }

    // The small picture comes from the smoothed one whatever MakeSmoothing says; it waits here so
    // that ThumbImage and ResultImage always change together.
    Image32 pendingThumb = images.thumbImage;
    SampleSmallPicture(workImage, pendingThumb);

    // The page of the picture as the run started, by the mode chosen now.
    PageInput input{std::move(picture), std::move(plainCopy), std::move(workImage), hooks.pageThreads};
    std::optional<Image32> page = PageMaker(settings.Outline)(
        input, settings, [&](int progress) { return AfterColumn(hooks, progress); });
    if (!page) {
        return RunOutcome::Stopped;
    }
    return Complete(images, std::move(*page), std::move(pendingThumb));
}

} // namespace edgewise
