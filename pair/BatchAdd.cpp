#include "BatchAdd.h"

#include <QImageReader>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

#ifdef __linux__
#include <sched.h>
#endif

namespace edgewise {

namespace {

// How often the waiting thread lets its hooks run while no page is done.
constexpr std::chrono::milliseconds HookInterval{30};

// What the workers share: the next picture to take, the pages made, the first failure.
class BatchWork {
public:
    // Each page may use pageThreads threads (0: as many as its mode likes).
    BatchWork(std::span<const BatchPicture> pictures, bool judgePages, int pageThreads)
        : pictures_(pictures), judgePages_(judgePages), pageThreads_(pageThreads), pairs_(pictures.size()),
          errors_(pictures.size()) {}

    void work() {
        // A picture once taken is always made, so that every one before a failure is done.
        while (!stop_.load()) {
            const std::size_t index = next_.fetch_add(1);
            if (index >= pictures_.size()) {
                break;
            }
            makeOne(index);
            const std::lock_guard lock(mutex_);
            ++made_;
            changed_.notify_all();
        }
        const std::lock_guard lock(mutex_);
        --running_;
        changed_.notify_all();
    }

    void started() {
        const std::lock_guard lock(mutex_);
        ++running_;
    }

    void stop() { stop_.store(true); }

    // Waits until every picture is done or the interval has passed; how many are done.
    std::size_t waitForProgress(std::size_t known) {
        std::unique_lock lock(mutex_);
        changed_.wait_for(lock, HookInterval, [&] { return made_ != known || running_ == 0; });
        return made_;
    }

    // No worker runs any more: every picture is made, or a failure stopped them.
    bool finished() {
        const std::lock_guard lock(mutex_);
        return running_ == 0;
    }

    // The pairs in order; throws the first picture's failure in order.
    std::vector<BatchPair> takePairs() {
        for (std::size_t index = 0; index < errors_.size(); ++index) {
            if (errors_[index]) {
                throw BatchPictureError(index, *errors_[index]);
            }
        }
        return std::move(pairs_);
    }

private:
    void makeOne(std::size_t index) {
        try {
            const BatchPicture& picture = pictures_[index];
            PipelineHooks hooks = RunToTheEnd();
            hooks.pageThreads = pageThreads_;
            const MadePair made = MakePair(picture.Picture, picture.Settings, hooks);
            if (made.Outcome != RunOutcome::Completed) {
                throw std::logic_error("The outline pipeline stopped without being asked to");
            }
            pairs_[index].Files = made.Files;
            if (judgePages_) {
                pairs_[index].Page = JudgePair(made, picture.Settings);
            }
        } catch (const std::exception& error) {
            errors_[index] = error.what();
            // The pictures after this one are not needed: the batch fails with the first failure.
            stop_.store(true);
        }
    }

    std::span<const BatchPicture> pictures_;
    bool judgePages_;
    int pageThreads_ = 0;
    std::vector<BatchPair> pairs_;                   // each written by the one worker that took it
    std::vector<std::optional<std::string>> errors_; // likewise
    std::atomic<std::size_t> next_{0};
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable changed_;
    std::size_t made_ = 0;
    std::size_t running_ = 0;
};

// Stops the workers when the wait ends early, also by an exception from a hook, before they are joined.
struct StopOnExit {
    BatchWork& work;
    ~StopOnExit() { work.stop(); }
};

} // namespace

int AvailableCores() {
#ifdef __linux__
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) {
        return std::max(CPU_COUNT(&set), 1);
    }
#endif
    return static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u));
}

std::optional<std::vector<BatchPair>> MakeBatchPairs(std::span<const BatchPicture> pictures, int threads,
                                                     bool judgePages, const BatchHooks& hooks) {
    // Qt's image readers look up their plugins once, here, rather than from several workers at once:
    // done concurrently in a program without an application object, it corrupted the heap.
    QImageReader::supportedImageFormats();
    const std::size_t count = std::clamp<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), 1,
                                                      std::max<std::size_t>(pictures.size(), 1));
    // With a page on every core, a page's own threads would only take turns with the other pages.
    BatchWork work(pictures, judgePages, count > 1 ? 1 : 0);
    bool stopped = false;
    {
        std::vector<std::jthread> workers;
        const StopOnExit stopOnExit{work}; // destroyed before the workers are joined
        for (std::size_t at = 0; at < count; ++at) {
            work.started();
            workers.emplace_back([&work] { work.work(); });
        }
        std::size_t made = 0;
        while (made < pictures.size()) {
            const std::size_t now = work.waitForProgress(made);
            if (now != made && hooks.Progress) {
                hooks.Progress(now);
            }
            made = now;
            if (hooks.StopAsked && hooks.StopAsked()) {
                stopped = true;
                break;
            }
            if (work.finished()) {
                break; // all made, or a failure stopped the workers early
            }
        }
    }
    if (stopped) {
        return std::nullopt;
    }
    return work.takePairs();
}

} // namespace edgewise
