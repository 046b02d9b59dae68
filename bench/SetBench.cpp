// Changing a set of a thousand pairs, and opening the Pictures window on it.
#include "game/GameFolder.h"
#include "game/SetChanges.h"
#include "imaging/WorkingImages.h"
#include "ui/PicturesWindow.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace edgewise::bench {

namespace {

constexpr int SetSize = 1000;

// A game folder of SetSize pairs, each the built-in pictures' GIF files, removed with everything in it.
class ThousandPairGame {
public:
    ThousandPairGame() {
        std::random_device random;
        path_ = std::filesystem::temp_directory_path() / ("edgewise-set-bench-" + std::to_string(random()));
        std::filesystem::create_directories(path_ / "images");
        const WorkingImages images;
        const EncodedPair pair = EncodePair(images.ResultImage, images.ThumbImage);
        for (int number = 0; number < SetSize; ++number) {
            std::ofstream(OutlinePicturePath(path_, number), std::ios::binary)
                .write(reinterpret_cast<const char*>(pair.Outline.data()),
                       static_cast<std::streamsize>(pair.Outline.size()));
            std::ofstream(SmallPicturePath(path_, number), std::ios::binary)
                .write(reinterpret_cast<const char*>(pair.Small.data()),
                       static_cast<std::streamsize>(pair.Small.size()));
        }
    }
    ThousandPairGame(const ThousandPairGame&) = delete;
    ThousandPairGame& operator=(const ThousandPairGame&) = delete;
    ~ThousandPairGame() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// The first pair that may move goes to the end, then back: every pair of the set is renumbered each
// time. The new set is built beside images/ as two thousand links, flushed once with its journal and
// swapped in; the old folder stays with the change (the oldest beyond those kept are removed).
void MovePair_Across1000(benchmark::State& state) {
    const ThousandPairGame game;
    if (state.range(0) == 1) {
        // images/ a link to the folder: the renames are made in place after a journal, as where the
        // file system cannot swap names.
        std::filesystem::rename(game.path() / "images", game.path() / "pictures");
        std::filesystem::create_directory_symlink("pictures", game.path() / "images");
    }
    bool forwards = true;
    for (auto _ : state) {
        const SetChangeDone done = forwards ? MovePicturePair(game.path(), 3, SetSize - 1)
                                            : MovePicturePair(game.path(), SetSize - 1, 3);
        benchmark::DoNotOptimize(done.PictureCount);
        forwards = !forwards;
    }
}
BENCHMARK(MovePair_Across1000)
    ->ArgName("renamed_in_place")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The Pictures window on a thousand pairs until it has painted: only the thumbnails in view are made.
void PicturesWindow_Open1000(benchmark::State& state) {
    const ThousandPairGame game;
    for (auto _ : state) {
        std::vector<ShownPair> pairs;
        const std::int32_t count = CountPicturePairs(game.path());
        for (std::int32_t number = 0; number < count; ++number) {
            pairs.push_back({number, QString::fromStdString(OutlinePicturePath(game.path(), number).string()),
                             QString::fromStdString(SmallPicturePath(game.path(), number).string()),
                             number < 3});
        }
        PicturesWindow window;
        window.setPairs(std::move(pairs));
        window.show();
        window.repaint();
        QApplication::processEvents();
        benchmark::DoNotOptimize(window.thumbnailsMade());
        state.counters["thumbnails"] = window.thumbnailsMade();
    }
}
BENCHMARK(PicturesWindow_Open1000)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

} // namespace edgewise::bench
