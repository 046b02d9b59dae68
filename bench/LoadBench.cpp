// Loading a large bitmap onto the page, cut and stretched, next to Qt's reader decoding the same
// file whole (what loading cost when the whole picture was decoded first).
#include "bench/LargeBitmaps.h"
#include "imaging/SourceLoading.h"
#include "imaging/WorkingImages.h"

#include <QImageReader>
#include <QString>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <map>
#include <stdexcept>
#include <utility>

namespace edgewise::bench {

namespace {

// Written once per run, on first use, into a folder removed at exit.
std::filesystem::path LargePicture(int width, int height) {
    // The benchmark library may call one benchmark function several times while it settles the
    // iteration count; these statics let all calls and sizes share the files already written.
    static QTemporaryDir folder;
    static std::map<std::pair<int, int>, std::filesystem::path> written;
    const auto key = std::make_pair(width, height);
    if (!written.contains(key)) {
        const std::filesystem::path file =
            folder.path().toStdString() + "/" + std::to_string(width) + "x" + std::to_string(height) + ".bmp";
        WriteLargeBitmap24(file, width, height);
        // Recorded only after the write returned: if it throws, the size stays unknown and the
        // next call writes it again.
        written[key] = file;
    }
    return written[key];
}

void LoadLarge(benchmark::State& state, std::int32_t loading) {
    // Fetched before the timed loop, so writing the bitmap never counts as loading time.
    const std::filesystem::path file =
        LargePicture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Image32 page(PictureWidth, PictureHeight);
    bool loaded = false;
    for (auto _ : state) {
        LoadSourcePicture(file, loading, page, loaded);
        benchmark::DoNotOptimize(page.bytes().data());
    }
}

void LoadCut(benchmark::State& state) {
    LoadLarge(state, 0);
}

void LoadStretch(benchmark::State& state) {
    LoadLarge(state, 1);
}

void QtReadsWhole(benchmark::State& state) {
    const std::filesystem::path file =
        LargePicture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // The limit is in megabytes. 8000 x 8000 pixels at 4 bytes each are 256,000,000 bytes, about
    // 244 MB, which fits; a picture over the limit would read as null.
    QImageReader::setAllocationLimit(1024);
    for (auto _ : state) {
        // A new reader each time, so that every iteration opens and decodes the file from its
        // start.
        QImageReader reader(QString::fromStdString(file.string()));
        const QImage picture = reader.read();
        if (picture.isNull()) {
            state.SkipWithError("Qt could not read the picture");
            return;
        }
        benchmark::DoNotOptimize(picture.constBits());
    }
}

// Gives each benchmark it is applied to the same sizes, width as range(0) and height as range(1),
// which the functions above rely on. Wall-clock time is reported, so time spent waiting for the
// file counts too.
void LargeSizeArguments(benchmark::internal::Benchmark* benchmark) {
    for (const auto& size : LargeSizes) {
        benchmark->Args({size[0], size[1]});
    }
    benchmark->ArgNames({"w", "h"})->Unit(benchmark::kMillisecond)->UseRealTime();
}

} // namespace

BENCHMARK(LoadCut)->Name("load_bmp/cut")->Apply(LargeSizeArguments);
BENCHMARK(LoadStretch)->Name("load_bmp/stretch")->Apply(LargeSizeArguments);
BENCHMARK(QtReadsWhole)->Name("load_bmp/qt_whole")->Apply(LargeSizeArguments);

} // namespace edgewise::bench
