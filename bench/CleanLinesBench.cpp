// The clean-lines outline: a whole page for 1, 2 and 4 threads, next to the filter pipeline's whole
// run, and its steps alone.
#include "bench/BenchPictures.h"
#include "imaging/WorkingImages.h"
#include "imaging/clean/Bridging.h"
#include "imaging/clean/CleanLines.h"
#include "imaging/clean/FlowLines.h"
#include "imaging/clean/Strokes.h"
#include "imaging/clean/TrappedBall.h"
#include "pipeline/Pipeline.h"

#include <benchmark/benchmark.h>

namespace edgewise::bench {

namespace {

// Times the clean-lines outline on one generated picture at three depths: the page alone, the
// whole ProcessImage run, and the inner steps in two groups. The picture and settings are prepared
// before each loop, so their cost stays out of the figures. Every loop passes its result's memory
// to DoNotOptimize, which keeps the compiler from dropping the work as unused.
OutlineSettings CleanSettings() {
    OutlineSettings settings;
    InitDefaultSettings(settings);
    settings.Outline = OutlineCleanLines;
    return settings;
}

void CleanLinesPage(benchmark::State& state) {
    const Image32 picture = PhotoLikePicture();
    const OutlineSettings settings = CleanSettings();
    const auto threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // The clean:: prefix is needed: without it the name would mean this benchmark function.
        auto page = clean::CleanLinesPage(picture, settings, threads, {});
        benchmark::DoNotOptimize(page->bytes().data());
    }
}
// Wall time, because the default CPU time covers the main thread only and would miss work done on
// other threads.
BENCHMARK(CleanLinesPage)
    ->Name("clean_lines/ours")
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->ArgName("threads")
    ->UseRealTime();

// The whole run with Outline 1, smoothing pass and small picture included.
void CleanLinesRun(benchmark::State& state) {
    const Image32 picture = PhotoLikePicture();
    const OutlineSettings settings = CleanSettings();
    // Both targets are reused by every iteration, so allocating them is not measured.
    Image32 result(PictureWidth, PictureHeight);
    Image32 thumb(ThumbWidth, ThumbHeight);
    for (auto _ : state) {
        bool ready = false;
        ProcessImage({picture, result, thumb, ready}, settings, {});
        benchmark::DoNotOptimize(result.bytes().data());
    }
}
BENCHMARK(CleanLinesRun)->Name("clean_lines/process_image")->UseRealTime();

void FlowStep(benchmark::State& state) {
    const Image32 picture = PhotoLikePicture();
    const auto threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        // Splitting the picture into planes is inside the loop and counts towards this figure,
        // unlike in StrokeSteps.
        const auto planes = clean::Planes(picture);
        const auto flow = clean::EdgeTangentFlow(planes, picture.width(), picture.height(), threads);
        const auto page = clean::FlowDifferenceOfGaussians(planes, flow, threads);
        benchmark::DoNotOptimize(page.ink.data());
    }
}
BENCHMARK(FlowStep)->Name("clean_lines/flow_and_dog")->Arg(1)->Arg(4)->ArgName("threads")->UseRealTime();

void StrokeSteps(benchmark::State& state) {
    const Image32 picture = PhotoLikePicture();
    const auto planes = clean::Planes(picture);
    // Computed once, as the common starting point for every iteration.
    const auto lines = clean::FlowDifferenceOfGaussians(
        planes, clean::EdgeTangentFlow(planes, picture.width(), picture.height(), 1), 1);
    for (auto _ : state) {
        // The steps change the page in place, so each iteration needs a fresh copy; otherwise
        // later ones would measure strokes already thinned and closed. The copy is part of the
        // measured time.
        clean::InkPage page = lines;
        clean::ThinStrokes(page);
        clean::DropShortStrokes(page, clean::ShortestStroke);
        clean::BridgeStrokeEnds(page, 15);
        clean::CloseWithTrappedBall(page, clean::BallRadius);
        benchmark::DoNotOptimize(page.ink.data());
    }
}
// These steps take no thread count, so the default CPU time is kept.
BENCHMARK(StrokeSteps)->Name("clean_lines/thin_drop_bridge_close");

} // namespace

} // namespace edgewise::bench
