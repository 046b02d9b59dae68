// Loading a 4000 x 3000 JPEG onto the page with Fit and Fill (decoded natively at a reduced size,
// then averaged), next to Qt's reader decoding the same file whole, in this process.
#include "bench/LargeBitmaps.h"
#include "imaging/SourceLoading.h"
#include "imaging/WorkingImages.h"

#include <QImage>
#include <QImageReader>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace edgewise::bench {

namespace {

// The benchmark's large picture as a JPEG of quality 90, written once per run.
const std::filesystem::path& LargeJpeg() {
    static QTemporaryDir folder;
    static const std::filesystem::path file = [] {
        const std::filesystem::path bitmap = folder.path().toStdString() + "/4000x3000.bmp";
        WriteLargeBitmap24(bitmap, 4000, 3000);
        const std::filesystem::path jpeg = folder.path().toStdString() + "/4000x3000.jpg";
        QImageReader::setAllocationLimit(1024);
        QImage(QString::fromStdString(bitmap.string()))
            .save(QString::fromStdString(jpeg.string()), "jpeg", 90);
        return jpeg;
    }();
    return file;
}

void LoadJpeg(benchmark::State& state, std::int32_t loading) {
    Image32 page(PictureWidth, PictureHeight);
    bool loaded = false;
    for (auto _ : state) {
        LoadSourcePicture(LargeJpeg(), loading, page, loaded);
        benchmark::DoNotOptimize(page.bytes().data());
    }
}

void LoadJpegFit(benchmark::State& state) {
    LoadJpeg(state, 2);
}

void LoadJpegFill(benchmark::State& state) {
    LoadJpeg(state, 3);
}

void QtReadsJpegWhole(benchmark::State& state) {
    const QString file = QString::fromStdString(LargeJpeg().string());
    QImageReader::setAllocationLimit(1024);
    for (auto _ : state) {
        QImageReader reader(file);
        const QImage picture = reader.read();
        if (picture.isNull()) {
            state.SkipWithError("Qt could not read the picture");
            return;
        }
        benchmark::DoNotOptimize(picture.constBits());
    }
}

} // namespace

BENCHMARK(LoadJpegFit)->Name("load_jpeg/fit")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(LoadJpegFill)->Name("load_jpeg/fill")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(QtReadsJpegWhole)->Name("load_jpeg/qt_whole")->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace edgewise::bench
