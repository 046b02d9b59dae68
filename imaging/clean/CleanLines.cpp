#include "CleanLines.h"

#include "AreaMerging.h"
#include "Bridging.h"
#include "FlowLines.h"
#include "InkImages.h"
#include "Strokes.h"
#include "TrappedBall.h"
#include "imaging/AreaCounting.h"
#include "imaging/CornerSealing.h"
#include "imaging/LineWidening.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace edgewise::clean {

namespace {

constexpr int Steps = 6;
// Thinned strokes on under this share of the page: the picture has hardly a sharp edge.
constexpr double SparseInk = 0.01;
constexpr int MaxTidyRounds = 4;

// Small areas join their neighbours and lone specks go. A join can open a corner between two
// areas; sealing it may split an area again, so repeat until no corner is left.
void TidyAreas(InkPage& page) {
    for (int round = 0; round < MaxTidyRounds; ++round) {
        MergeSmallAreas(page, SmallestAreaToColour);
        DropSpecks(page, LargestSpeck);
        if (!HasDiagonalLeak(page)) {
            return;
        }
        Seal(page);
    }
}

// The flow lines at one scale, thinned, without the short strokes.
InkPage StrokesOf(const ColourPlanes& planes, const FlowField& flow, int threads, double sigma) {
    InkPage page = FlowDifferenceOfGaussians(planes, flow, threads, sigma);
    ThinStrokes(page);
    DropShortStrokes(page, ShortestStroke);
    return page;
}

double InkShare(const InkPage& page) {
    const auto inked = std::count(page.ink.begin(), page.ink.end(), std::uint8_t{1});
    return static_cast<double>(inked) / static_cast<double>(std::max<std::size_t>(page.ink.size(), 1));
}

} // namespace

int DefaultThreads() {
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
}

std::optional<Image32> CleanLinesPage(const Image32& picture, const OutlineSettings& settings, int threads,
                                      const std::function<bool(int)>& afterStep) {
    int step = 0;
    const auto next = [&] {
        ++step;
        return afterStep && afterStep(33 + step * 66 / Steps);
    };

    const ColourPlanes planes = Planes(picture);
    const FlowField flow = EdgeTangentFlow(planes, picture.width(), picture.height(), threads);
    if (next()) {
        return std::nullopt;
    }
    InkPage page = StrokesOf(planes, flow, threads, SharpEdges);
    if (next()) {
        return std::nullopt;
    }
    // A picture of soft edges only (out of focus, or lit flat) leaves next to nothing at the sharp
    // scale: draw it at the soft one instead of giving a blank page.
    if (InkShare(page) < SparseInk) {
        page = StrokesOf(planes, flow, threads, SoftEdges);
    }
    if (next()) {
        return std::nullopt;
    }
    BridgeStrokeEnds(page, settings.CloseGaps);
    CloseWithTrappedBall(page, BallRadius);
    FourConnectStrokes(page);
    if (next()) {
        return std::nullopt;
    }
    TidyAreas(page);
    if (next()) {
        return std::nullopt;
    }
    if (settings.LineWidth > 1) {
        Image32 wide = AsImage(page, picture);
        WidenLines(wide, settings.LineWidth);
        SealCorners(wide);
        page = AsPage(wide);
    }
    InkSmallAreas(page, SmallestAreaToColour);
    Image32 outline = AsImage(page, picture);
    if (next()) {
        return std::nullopt;
    }
    return outline;
}

} // namespace edgewise::clean
