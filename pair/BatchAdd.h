#pragma once

#include "game/GameFolder.h"
#include "pair/MakePair.h"
#include "settings/OutlineSettings.h"

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

namespace edgewise {

// Many pictures made into pairs at once, for edgewise-pair --add with several pictures and the
// window's queue. Each page depends on its picture and settings alone, so the pages are made side by
// side on worker threads and come out byte for byte as one made alone; only placing them in the game
// is done in order, by AddPicturesToGame.

struct BatchPicture {
    std::filesystem::path Picture;
    OutlineSettings Settings;
};

struct BatchPair {
    EncodedPair Files;
    std::optional<PairPage> Page; // when asked to judge the pages
};

// What the thread that waits for the workers does meanwhile; both are called on that thread.
struct BatchHooks {
    std::function<void(std::size_t made)> Progress; // after pages were made, with how many are done
    std::function<bool()> StopAsked;                // true ends the batch early, with nothing made
};

// A picture of the batch that cannot be made into a pair; what() is the message a single add gives.
class BatchPictureError : public std::runtime_error {
public:
    BatchPictureError(std::size_t index, const std::string& message)
        : std::runtime_error(message), index_(index) {}
    std::size_t index() const { return index_; }

private:
    std::size_t index_;
};

// The processor cores this process may run on.
int AvailableCores();

// Makes every picture's pair, in their order, on at most threads workers. Nothing when hooks asked to
// stop. When a picture cannot be made, throws BatchPictureError for the first such picture in the
// batch's order, once the pictures before it are done; no pair is returned then.
std::optional<std::vector<BatchPair>> MakeBatchPairs(std::span<const BatchPicture> pictures, int threads,
                                                     bool judgePages, const BatchHooks& hooks = {});

} // namespace edgewise
