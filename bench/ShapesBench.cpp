// The shapes outline (the Photo preset's page): a whole page for 1 and 4 threads, and its regions alone.
#include "bench/BenchPictures.h"
#include "imaging/shapes/LabPicture.h"
#include "imaging/shapes/ShapeRegions.h"
#include "imaging/shapes/ShapesPage.h"

#include <benchmark/benchmark.h>

namespace edgewise::bench {

namespace {

void ShapesPage(benchmark::State& state) {
    const Image32 picture = PhotoLikePicture();
    OutlineSettings settings;
    InitDefaultSettings(settings);
    // The thread count comes from the registered argument, so Arg(1) and Arg(4) time the same
    // picture and settings and differ only in this value.
    const auto threads = static_cast<int>(state.range(0));
    for (auto _ : state) {
        auto page = shapes::ShapesPage(picture, settings, threads, {});
        benchmark::DoNotOptimize(page->bytes().data());
    }
}
// Wall-clock time is what counts here: by default the library reports the main thread's CPU time,
// which leaves out work done on other threads.
BENCHMARK(ShapesPage)->Name("shapes/page")->Arg(1)->Arg(4)->ArgName("threads")->UseRealTime();

void ShapeRegions(benchmark::State& state) {
    // Converted once before the loop, so the figure covers finding the regions but not the Lab
    // conversion.
    const shapes::LabPlanes lab = shapes::LabOf(PhotoLikePicture());
    for (auto _ : state) {
        const shapes::RegionMap map = shapes::ShapeRegions(lab, shapes::DetailLevelOf(2));
        benchmark::DoNotOptimize(map.label.data());
    }
}
BENCHMARK(ShapeRegions)->Name("shapes/regions")->UseRealTime();

} // namespace

} // namespace edgewise::bench
