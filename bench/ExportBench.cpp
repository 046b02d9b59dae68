// One page out of the program as a drawing: the outline of the photo-like picture (shapes page, the
// Photo preset's outline, many small areas) traced and checked, then written as a PDF and as an SVG,
// smooth and in pixels.
#include "bench/BenchPictures.h"
#include "export/OutlinePage.h"
#include "export/OutlineSvg.h"
#include "export/TracedOutline.h"
#include "imaging/Presets.h"
#include "pipeline/Pipeline.h"

#include <QDir>
#include <QPageSize>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace edgewise::bench {

namespace {

Image32 PhotoPage() {
    Image32 source = PhotoLikePicture();
    Image32 result(PictureWidth, PictureHeight);
    Image32 thumb(72, 51);
    bool ready = false;
    ProcessImage({source, result, thumb, ready}, PresetSettings(Preset::Photo), {});
    return result;
}

void TraceSmooth(benchmark::State& state) {
    const Image32 page = PhotoPage();
    for (auto _ : state) {
        const TracedOutline traced = TraceOutline(page, LineStyle::Smooth, 0);
        benchmark::DoNotOptimize(traced.Shapes.data());
    }
}
BENCHMARK(TraceSmooth)->Name("export/trace_smooth")->Unit(benchmark::kMillisecond)->UseRealTime();

void ExportPdf(benchmark::State& state) {
    const Image32 page = PhotoPage();
    QTemporaryDir dir;
    const LineStyle style = state.range(0) == 0 ? LineStyle::Smooth : LineStyle::Pixels;
    for (auto _ : state) {
        ExportOutlinePdf(dir.filePath("page.pdf"), page, QPageSize(QPageSize::A4), style);
    }
}
BENCHMARK(ExportPdf)
    ->Name("export/pdf")
    ->Arg(0)
    ->Arg(1)
    ->ArgName("pixels")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

void ExportSvg(benchmark::State& state) {
    const Image32 page = PhotoPage();
    QTemporaryDir dir;
    for (auto _ : state) {
        ExportOutlineSvg(dir.filePath("page.svg"), page, QPageSize(QPageSize::A4), LineStyle::Smooth);
    }
}
BENCHMARK(ExportSvg)->Name("export/svg")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

} // namespace edgewise::bench
