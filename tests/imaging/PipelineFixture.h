#pragma once

#include "imaging/WorkingImages.h"
#include "pipeline/Pipeline.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace edgewise::testing {

// One run of a pipeline with recording hooks: every call is logged in order, and a test can act at
// a given poll (1 = the poll after the first column).
struct PipelineRun {
    enum Call { Progress, Pump, Poll };
    struct Entry {
        Call call;
        int progress;
    };

    WorkingImages images;
    bool resultReady = false;
    OutlineSettings settings;
    std::vector<Entry> log;
    int polls = 0;
    int stopAtPoll = 0;                           // 0: never stop
    std::function<void(PipelineRun&)> duringPump; // runs inside every pump

    PipelineRun() { InitDefaultSettings(settings); }

    PipelineHooks hooks() {
        return {[this](int progress) {
                    log.push_back({Progress, progress});
                },
                [this] {
                    log.push_back({Pump, 0});
                    if (duringPump) {
                        duringPump(*this);
                    }
                },
                [this] {
                    log.push_back({Poll, 0});
                    ++polls;
                    return polls == stopAtPoll;
                }};
    }

    using Pipeline = RunOutcome (*)(PipelineImages, const OutlineSettings&, const PipelineHooks&);

    // The outcome, or the error message when the run threw.
    struct Result {
        std::optional<RunOutcome> outcome;
        std::string error;
    };

    Result run(Pipeline pipeline = &ProcessImage) {
        try {
            return {pipeline({images.SourceImage, images.ResultImage, images.ThumbImage, resultReady},
                             settings, hooks()),
                    {}};
        } catch (const std::exception& error) {
            return {std::nullopt, error.what()};
        }
    }

    // The poll that follows column x of a pass (0 smoothing, 1 posterisation, 2 filter).
    static int pollAfter(int pass, int x) { return pass * PictureWidth + x + 1; }
};

inline bool IsWhite(const Image32& image, int x, int y) {
    return image.red(x, y) == 255 && image.green(x, y) == 255 && image.blue(x, y) == 255;
}
inline bool IsBlack(const Image32& image, int x, int y) {
    return image.red(x, y) == 0 && image.green(x, y) == 0 && image.blue(x, y) == 0;
}

} // namespace edgewise::testing
