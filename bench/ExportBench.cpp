// One page out of the program as a drawing: the outline of the photo-like picture (shapes page, the
// Photo preset's outline, many small areas) traced and checked, then written as a PDF and as an SVG,
// smooth and in pixels; and the book of 20 such pages on one core and on all.
#include "bench/BenchPictures.h"
#include "export/OutlinePage.h"
#include "export/OutlineSvg.h"
#include "export/PictureBook.h"
#include "export/TracedOutline.h"
#include "imaging/Presets.h"
#include "pair/BatchAdd.h"
#include "pipeline/Pipeline.h"

#include <QDir>
#include <QPageSize>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace edgewise::bench {

namespace {

struct PhotoPair {
    Image32 Outline{PictureWidth, PictureHeight};
    Image32 Small{72, 51};
};

PhotoPair PhotoOutlineAndSmall() {
    Image32 source = PhotoLikePicture();
    PhotoPair pair;
    bool ready = false;
    ProcessImage({source, pair.Outline, pair.Small, ready}, PresetSettings(Preset::Photo), {});
    return pair;
}

Image32 PhotoPage() {
    return PhotoOutlineAndSmall().Outline;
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

// The book of 20 photo pages written as Export Book PDF writes it; the argument is the number of
// threads, 0 for every core this process may use.
void ExportBook(benchmark::State& state) {
    constexpr int Pages = 20;
    const PhotoPair pair = PhotoOutlineAndSmall();
    const std::vector<BookPage> pages(Pages, BookPage{0, pair.Outline, pair.Small});
    const int threads = state.range(0) == 0 ? AvailableCores() : static_cast<int>(state.range(0));
    QTemporaryDir dir;
    for (auto _ : state) {
        ExportBookPdf(dir.filePath("book.pdf"), pages, QPageSize(QPageSize::A4), LineStyle::Smooth, threads);
    }
    state.counters["threads"] = threads;
}
BENCHMARK(ExportBook)
    ->Name("export/book_20_pages")
    ->Arg(1)
    ->Arg(0)
    ->ArgName("threads")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace

} // namespace edgewise::bench
