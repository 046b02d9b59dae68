// The passes that make a page easier to colour, the Photo preset's whole run next to the built-in
// one, and one redraw of the options dialog's live preview.
#include "bench/BenchPictures.h"
#include "imaging/CornerSealing.h"
#include "imaging/LineWidening.h"
#include "imaging/OutlinePasses.h"
#include "imaging/PatchMerging.h"
#include "imaging/Presets.h"
#include "imaging/WorkingImages.h"
#include "pipeline/Pipeline.h"
#include "ui/PagePreview.h"

#include <benchmark/benchmark.h>

namespace edgewise::bench {

namespace {

// The photo-like picture smoothed and posterised to two levels: what tidy areas gets in a run.
PlanarPicture PosterisedPhoto() {
    const PlanarPicture plain = ToPlanes(PhotoLikePicture());
    PlanarPicture work(plain.width(), plain.height());
    SmoothingPass(plain, work);
    PosterisationPass(work, 2);
    return work;
}

// The Photo preset's page of the photo-like picture, without its corner seal.
Image32 UnsealedPhotoPage() {
    OutlineSettings settings = PresetSettings(Preset::Photo);
    settings.SealCorners = false;
    Image32 page(PictureWidth, PictureHeight);
    Image32 thumb(ThumbWidth, ThumbHeight);
    bool ready = false;
    ProcessImage({PhotoLikePicture(), page, thumb, ready}, settings, {});
    return page;
}

void TidyAreas(benchmark::State& state) {
    const PlanarPicture posterised = PosterisedPhoto();
    const auto minPatch = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        PlanarPicture work = posterised;
        MergeSmallPatches(work, minPatch);
        benchmark::DoNotOptimize(work.channels[0].column(0));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(TidyAreas)->Name("page_tidy_areas/ours")->Arg(40)->ArgName("min_patch");

// The copy each iteration above makes, alone.
void CopyPlanes(benchmark::State& state) {
    const PlanarPicture posterised = PosterisedPhoto();
    for (auto _ : state) {
        PlanarPicture work = posterised;
        benchmark::DoNotOptimize(work.channels[0].column(0));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(CopyPlanes)->Name("page_tidy_areas/copy");

void WidenToThree(benchmark::State& state) {
    const Image32 outline = OutlinePicture();
    for (auto _ : state) {
        Image32 page = outline;
        WidenLines(page, 3);
        benchmark::DoNotOptimize(page.bytes().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(WidenToThree)->Name("page_line_width_3/ours");

void SealPhotoPage(benchmark::State& state) {
    const Image32 unsealed = UnsealedPhotoPage();
    for (auto _ : state) {
        Image32 page = unsealed;
        SealCorners(page);
        benchmark::DoNotOptimize(page.bytes().data());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(SealPhotoPage)->Name("page_seal_corners/ours");

void PhotoPresetRun(benchmark::State& state) {
    const OutlineSettings settings = PresetSettings(Preset::Photo);
    const Image32 source = PhotoLikePicture();
    Image32 result(PictureWidth, PictureHeight);
    Image32 thumb(ThumbWidth, ThumbHeight);
    bool ready = false;
    for (auto _ : state) {
        benchmark::DoNotOptimize(ProcessImage({source, result, thumb, ready}, settings, {}));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(PhotoPresetRun)->Name("page_photo_preset/ours");

// What the dialog does after an edit: the page with the edited values, its figures, and the picture
// on the screen (offscreen platform).
void PreviewRedraw(benchmark::State& state) {
    const Image32 picture = PhotoLikePicture();
    PagePreview preview(&picture);
    const OutlineSettings settings = PresetSettings(Preset::Photo);
    for (auto _ : state) {
        preview.redraw(settings);
        benchmark::DoNotOptimize(preview.page()->bytes().data());
    }
}
BENCHMARK(PreviewRedraw)->Name("page_preview_redraw/ours")->UseRealTime();

} // namespace

} // namespace edgewise::bench
