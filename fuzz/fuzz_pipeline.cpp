// Loading a fuzzed picture in every way (cut, stretch, fit, fill) next to a plain pixel-by-pixel
// model of the page, then the outline pipeline on fuzzed settings, a fuzzed picture region, a settings change
// in the middle of the run and a stop, next to the plain step-by-step version: the same calls after every
// column, the same outcome (or the same error text) and the same pixels; a run that does not
// complete leaves the shared images and the ready flag as they were.
#include "FuzzInput.h"
#include "PlainPlacement.h"
#include "imaging/ImageSource.h"
#include "imaging/Placement.h"
#include "imaging/PlainPipeline.h"
#include "imaging/WorkingImages.h"
#include "pipeline/Pipeline.h"
#include "settings/OutlineSettings.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

using namespace edgewise;
using edgewise::fuzz::FuzzInput;
using edgewise::fuzz::PlainPlacement;
using edgewise::fuzz::Require;

namespace {

constexpr std::int32_t IntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t IntMax = std::numeric_limits<std::int32_t>::max();
// The values around every overflow boundary, and the everyday ones.
constexpr std::array<std::int32_t, 28> Interesting = {
    0,          1,      -1,     2,          3,          4,          5,         -5,       100,      127,
    128,        255,    256,    300,        -300,       8421504,    8421505,   -8421504, -8421505, 1 << 24,
    -(1 << 24), IntMin, IntMax, IntMin + 1, IntMax - 1, 2000000000, 100000000, -127};

std::int32_t FuzzedValue(FuzzInput& in, std::int32_t current) {
    const std::uint8_t kind = in.byte();
    switch (kind % 8) {
    case 0:
        return Interesting[in.below(Interesting.size())];
    case 1:
        return static_cast<std::int32_t>(in.below(21)) - 10;
    case 2:
        return in.i32();
    default:
        return current; // mostly the values that run through, so that runs get to the end
    }
}

OutlineSettings FuzzedSettings(FuzzInput& in, OutlineSettings settings) {
    settings.MakeSmoothing = in.flag();
    settings.Converting = FuzzedValue(in, settings.Converting);
    for (std::int32_t& weight : settings.Filter) {
        weight = FuzzedValue(in, weight);
    }
    settings.Scale = FuzzedValue(in, settings.Scale);
    settings.Offset = FuzzedValue(in, settings.Offset);
    return settings;
}

// A uniform picture with one fuzzed region of up to 32 x 32 pixels somewhere on it.
Image32 FuzzedPicture(FuzzInput& in, int pictureWidth = PictureWidth, int pictureHeight = PictureHeight) {
    Image32 picture(pictureWidth, pictureHeight);
    picture.fill(in.byte(), in.byte(), in.byte());
    const int left = static_cast<int>(in.u16() % pictureWidth);
    const int top = static_cast<int>(in.u16() % pictureHeight);
    const int width = 1 + static_cast<int>(in.below(32));
    const int height = 1 + static_cast<int>(in.below(32));
    for (int y = top; y < std::min(top + height, pictureHeight); ++y) {
        for (int x = left; x < std::min(left + width, pictureWidth); ++x) {
            picture.setPixel(x, y, in.byte(), in.byte(), in.byte());
        }
    }
    return picture;
}

// Half the inputs load a picture of a fuzzed size onto the fuzzed page in a fuzzed way of loading,
// checked against the plain model; the page then goes through the pipeline.
Image32 LoadedPage(FuzzInput& in, Image32 page) {
    if (!in.flag()) {
        return page;
    }
    constexpr std::array<std::int32_t, 5> Loadings = {0, 1, 2, 3, 7};
    const std::int32_t loading = Loadings[in.below(Loadings.size())];
    const int width = 1 + static_cast<int>(in.u16() % 720);
    const int height = 1 + static_cast<int>(in.u16() % 540);
    const Image32 picture = FuzzedPicture(in, width, height);
    const Image32 expected = PlainPlacement(picture, loading, page);
    ImageSource source(picture);
    PlacementFor(loading)(source, page);
    Require(page == expected, "loading put other pixels on the page than the plain model");
    return page;
}

struct Scenario {
    Image32 source{PictureWidth, PictureHeight};
    OutlineSettings settings;
    OutlineSettings changed;
    int changeAtPump = 0; // 0: never
    int stopAtPoll = 0;   // 0: never
    bool resultReady = false;
};

struct Outcome {
    std::optional<RunOutcome> outcome;
    std::string error;
    std::vector<int> calls; // progress values, -1 for a pump, -2 for a poll
    WorkingImages images;
    bool resultReady = false;
};

using Pipeline = RunOutcome (*)(PipelineImages, const OutlineSettings&, const PipelineHooks&);

Outcome Run(const Scenario& scenario, Pipeline pipeline) {
    Outcome out;
    out.images.SourceImage = scenario.source;
    out.images.ResultImage.fill(1, 2, 3);
    out.images.ThumbImage.fill(4, 5, 6);
    out.resultReady = scenario.resultReady;
    OutlineSettings settings = scenario.settings;
    int pumps = 0;
    int polls = 0;
    const PipelineHooks hooks{[&](int progress) { out.calls.push_back(progress); },
                              [&] {
                                  out.calls.push_back(-1);
                                  if (++pumps == scenario.changeAtPump) {
                                      settings = scenario.changed;
                                  }
                              },
                              [&] {
                                  out.calls.push_back(-2);
                                  return ++polls == scenario.stopAtPoll;
                              }};
    try {
        out.outcome =
            pipeline({out.images.SourceImage, out.images.ResultImage, out.images.ThumbImage, out.resultReady},
                     settings, hooks);
    } catch (const std::exception& error) {
        out.error = error.what();
    }
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in({data, size});
    Scenario scenario;
    OutlineSettings defaults;
    InitDefaultSettings(defaults);
    scenario.settings = FuzzedSettings(in, defaults);
    scenario.resultReady = in.flag();
    const std::uint16_t change = in.u16();
    scenario.changeAtPump = change % 4 == 0 ? 1 + change / 4 % 1065 : 0;
    scenario.changed = FuzzedSettings(in, scenario.settings);
    const std::uint16_t stop = in.u16();
    scenario.stopAtPoll = stop % 8 == 0 ? 1 + stop / 8 % 1065 : 0;
    scenario.source = LoadedPage(in, FuzzedPicture(in));

    const Outcome real = Run(scenario, &ProcessImage);
    const Outcome plain = Run(scenario, &plain::PlainProcessImage);
    Require(real.error == plain.error, "the runs ended with different errors");
    Require(real.outcome == plain.outcome, "the runs ended differently");
    Require(real.calls == plain.calls, "progress, pumps and polls differ");
    Require(real.images.SourceImage == scenario.source, "the run changed the source picture");
    Require(real.resultReady == plain.resultReady, "the ready flag differs");
    Require(real.images.ResultImage == plain.images.ResultImage, "the outlines differ");
    Require(real.images.ThumbImage == plain.images.ThumbImage, "the small pictures differ");
    if (real.outcome != RunOutcome::Completed) {
        Require(real.error.empty() || real.error == "Integer overflow" || real.error == "Division by zero",
                "an unexpected error ended the run");
        Image32 untouchedResult(PictureWidth, PictureHeight);
        untouchedResult.fill(1, 2, 3);
        Image32 untouchedThumb(ThumbWidth, ThumbHeight);
        untouchedThumb.fill(4, 5, 6);
        Require(real.images.ResultImage == untouchedResult && real.images.ThumbImage == untouchedThumb &&
                    real.resultReady == scenario.resultReady,
                "a run that did not complete changed the result");
    }
    return 0;
}
