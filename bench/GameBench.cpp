// "Add to Dabbly!" end to end: both pictures reduced, compressed and written into a game folder
// on the disk, as the program does it (folder lock, temporary files, flush, rename).
#include "bench/BenchPictures.h"
#include "files/SafeReplace.h"
#include "game/GameFolder.h"
#include "gif/RxGIF.h"
#include "imaging/WorkingImages.h"

#include <benchmark/benchmark.h>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace edgewise::bench {

namespace {

// A fresh folder under the system's temporary folder, removed with everything in it.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() / ("edgewise-bench-" + std::to_string(random()));
        std::filesystem::create_directories(path_ / "images");
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

void AddPictureToGame_TemporaryFolder(benchmark::State& state) {
    const TemporaryFolder folder;
    const Image32 outline = OutlinePicture();
    Image32 thumb(ThumbWidth, ThumbHeight);
    thumb.stretchDraw(PhotoLikePicture());
    for (auto _ : state) {
        // The same pair number every time, as a retried Add after a failed small picture: the outline is
        // replaced, the small picture written anew (a complete pair would move the next Add on).
        std::int32_t pictureCount = 3;
        bool resultReady = true;
        AddPictureToGame(folder.path(), outline, thumb, pictureCount, resultReady);
        benchmark::DoNotOptimize(pictureCount);
        state.PauseTiming();
        std::filesystem::remove(SmallPicturePath(folder.path(), 3));
        state.ResumeTiming();
    }
}
// Wall time: the flush to the disk is waiting, not computing.
BENCHMARK(AddPictureToGame_TemporaryFolder)
    ->Name("add_picture/ours")
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// The computing part of an Add: both pictures reduced and compressed into GIF bytes in memory,
// nothing written; the rest of add_picture/ours is the disk's.
void AddPictureToGame_CpuPart(benchmark::State& state) {
    const Image32 outline = OutlinePicture();
    Image32 thumb(ThumbWidth, ThumbHeight);
    thumb.stretchDraw(PhotoLikePicture());
    std::vector<std::uint8_t> outlineFile;
    std::vector<std::uint8_t> smallFile;
    for (auto _ : state) {
        outlineFile.clear();
        smallFile.clear();
        TGIFImage image;
        image.SetFromBitmap(outline);
        image.WriteToStream(outlineFile);
        image.SetFromBitmap(thumb);
        image.WriteToStream(smallFile);
        benchmark::DoNotOptimize(smallFile.data());
    }
}
BENCHMARK(AddPictureToGame_CpuPart)->Name("add_picture/cpu")->Unit(benchmark::kMicrosecond);

// Only the two file replacements (temporary file, write, flush, rename) of an Add, with the GIF
// bytes made beforehand: the part of the figure that is the disk's.
void ReplaceTwoFiles_TemporaryFolder(benchmark::State& state) {
    const TemporaryFolder folder;
    std::vector<std::uint8_t> outlineFile;
    std::vector<std::uint8_t> smallFile;
    TGIFImage image;
    image.SetFromBitmap(OutlinePicture());
    image.WriteToStream(outlineFile);
    Image32 thumb(ThumbWidth, ThumbHeight);
    thumb.stretchDraw(PhotoLikePicture());
    image.SetFromBitmap(thumb);
    image.WriteToStream(smallFile);
    for (auto _ : state) {
        ReplaceFileContents(OutlinePicturePath(folder.path(), 3), outlineFile);
        ReplaceFileContents(SmallPicturePath(folder.path(), 3), smallFile);
    }
}
BENCHMARK(ReplaceTwoFiles_TemporaryFolder)
    ->Name("add_picture/files_only")
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

} // namespace

} // namespace edgewise::bench
