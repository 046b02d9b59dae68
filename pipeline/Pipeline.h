#pragma once

#include "imaging/Image32.h"
#include "settings/OutlineSettings.h"

#include <functional>

namespace edgewise {

// The three operations the pipeline calls after every pixel column of every pass, in this order, and
// how many threads a page may use (0: as many as its mode likes; a batch that already runs a page
// on every core gives 1). The page's bytes are the same for any number.
struct PipelineHooks {
    std::function<void(int)> reportProgress; // 0..99
    std::function<void()> pumpEvents;
    std::function<bool()> shouldStop;
    int pageThreads = 0;
};

enum class RunOutcome { Completed, Stopped };

// The images a run reads and writes. sourceImage is copied at the start; resultImage, thumbImage
// and resultReady change together, and only when the run completes.
struct PipelineImages {
    const Image32& sourceImage; // 355 x 265
    Image32& resultImage;       // 355 x 265
    Image32& thumbImage;        // 72 x 51
    bool& resultReady;
};

// Smoothing and the small picture, then the page of the mode Main/Outline names (settings/
// OutlineModes.h, pipeline/ModePages.cpp); the filter pipeline's page is posterisation, tidy areas,
// filter and threshold, line width and corner seal. settings is read where each value is used, so a
// change made from inside pumpEvents applies to the rest of the run (Outline is read once, after the
// smoothing pass, MakeSmoothing once after it). Throws std::overflow_error "Integer overflow" or
// std::runtime_error "Division by zero" (Scale 0); on an error or a stop the images and resultReady
// keep what they held. ThumbImage is the smoothed picture sampled at its cells' centres, and is written
// together with ResultImage when the run completes. The passes themselves are in imaging/OutlinePasses.h.
RunOutcome ProcessImage(PipelineImages images, const OutlineSettings& settings, const PipelineHooks& hooks);

} // namespace edgewise
