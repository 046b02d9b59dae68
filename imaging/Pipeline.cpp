#include "Pipeline.h"

#include "CornerSealing.h"
#include "LineWidening.h"
#include "OutlinePasses.h"
#include "PatchMerging.h"
#include "SmallPicture.h"
#include "clean/CleanLines.h"

#include <optional>
#include <utility>

namespace edgewise {

namespace {

// Progress after column x of the pass that starts at passStart: (x + 1) * 33 div width + passStart.
int ColumnProgress(int x, int width, int passStart) {
    return (x + 1) * 33 / width + passStart;
}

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
    // The outline starts as a copy of the picture too; the filter pass overwrites its colour bytes.
    Image32 outlineImage = source;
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
    if (settings.Outline == OutlineCleanLines) {
        // The clean-lines page of the picture as the run started.
        std::optional<Image32> page =
            clean::CleanLinesPage(outlineImage, settings, clean::DefaultThreads(),
                                  [&](int progress) { return AfterColumn(hooks, progress); });
        if (!page) {
            return RunOutcome::Stopped;
        }
        return Complete(images, std::move(*page), std::move(pendingThumb));
    }

    if (!settings.MakeSmoothing) {
        workImage = std::move(plainCopy); // not needed after the small picture
    }

    // Posterisation; settings change only inside the pump, so Converting holds for a whole column.
    PosterisationTable levels(settings.Converting);
    for (int x = 0; x < width; ++x) {
        if (settings.Converting != levels.converting()) {
            levels = PosterisationTable(settings.Converting);
        }
        PosteriseColumn(workImage, x, levels);
        if (AfterColumn(hooks, ColumnProgress(x, width, 33))) {
            return RunOutcome::Stopped;
        }
    }

    MergeSmallPatches(workImage, settings.MinPatch);

    // Filter and threshold, with the filter settings as they stand for each column.
    OutlineFilter filter(width, source.height());
    for (int x = 0; x < width; ++x) {
        filter.column(workImage, x, FilterSnapshot::Of(settings));
        if (AfterColumn(hooks, ColumnProgress(x, width, 66))) {
            return RunOutcome::Stopped;
        }
    }
    filter.writeOutline(outlineImage);

    WidenLines(outlineImage, settings.LineWidth);
    if (settings.SealCorners) {
        SealCorners(outlineImage);
    }

    return Complete(images, std::move(outlineImage), std::move(pendingThumb));
}

} // namespace edgewise
