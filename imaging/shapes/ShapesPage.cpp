#include "ShapesPage.h"

#include "BorderRefinement.h"
#include "BorderSmoothing.h"
#include "DetailLines.h"
#include "LabPicture.h"
#include "RegionGraph.h"
#include "Superpixels.h"
#include "imaging/AreaCounting.h"
#include "imaging/CornerSealing.h"
#include "imaging/LineWidening.h"
#include "imaging/clean/AreaMerging.h"
#include "imaging/clean/InkPage.h"

#include <algorithm>
#include <array>

namespace edgewise::shapes {

namespace {

constexpr int Steps = 5;

// Few big areas for the youngest, more for older children.
constexpr std::array<DetailLevel, 3> DetailLevels{{
    {8, 20, 900},
    {15, 45, 350},
    {30, 80, 150},
}};

// The superpixels, and how they are made.
constexpr int SuperpixelStep = 10;
constexpr int Compactness = 20;
constexpr int SuperpixelRounds = 4;
// The edge-preserving smoothing before them.
constexpr int SmoothingRadius = 2;
constexpr int SmoothingRange = 36;
constexpr int SmoothingRounds = 2;
// Within the band, merging stops once the cheapest join adds this share of the picture's variance.
constexpr double StopShare = 0.001;
// The smoothing of the borders.
constexpr int BorderRadius = 2;
constexpr int BorderRounds = 1;
// Rounds of moving the borders onto the picture's edges.
constexpr int PullRounds = 2;
// A region without a pixel this deep is a sliver no crayon fits in.
constexpr int ThinnestDepth = 4;
constexpr int MaxTidyRounds = 4;

RegionMap Regions(const LabPlanes& lab, const DetailLevel& level) {
    const LabPlanes smooth = SmoothKeepingEdges(lab, SmoothingRadius, SmoothingRange, SmoothingRounds);
    RegionMap map = Superpixels(smooth, SuperpixelStep, Compactness, SuperpixelRounds);
    RegionGraph graph(map, smooth);
    graph.JoinSmallRegions(SuperpixelStep * SuperpixelStep / 4);
    graph.JoinAlikeNeighbours(level.fewestAreas, level.mostAreas, StopShare);
    graph.JoinSmallRegions(level.smallestArea);
    map = graph.Joined(map);
    PullBordersToEdges(map, smooth, PullRounds);
    return map;
}

// After the borders are smoothed: slivers and the small pieces the smoothing cut off join a neighbour.
void JoinSliversAndPieces(RegionMap& map, const LabPlanes& lab, const DetailLevel& level) {
    RegionGraph graph(map, lab);
    const std::vector<std::int32_t> depths = RegionDepths(map);
    std::vector<bool> thin(depths.size());
    std::transform(depths.begin(), depths.end(), thin.begin(),
                   [](std::int32_t d) { return d < ThinnestDepth; });
    graph.JoinMarkedRegions(thin);
    graph.JoinSmallRegions(level.smallestArea);
    map = graph.Joined(map);
}

// Ink wherever a pixel's region differs from the one to its right, below, or below and to the right:
// one line between every two regions, a pixel wide where it runs straight and 4-connected where it
// steps, so that no fill slips through it diagonally.
clean::InkPage Borders(const RegionMap& map) {
    clean::InkPage page(map.width, map.height);
    for (int y = 0; y < map.height; ++y) {
        for (int x = 0; x < map.width; ++x) {
            const bool right = x + 1 < map.width && map(x + 1, y) != map(x, y);
            const bool below = y + 1 < map.height && map(x, y + 1) != map(x, y);
            const bool across = x + 1 < map.width && y + 1 < map.height && map(x + 1, y + 1) != map(x, y);
            page.ink[page.at(x, y)] = (right || below || across) ? 1 : 0;
        }
    }
    return page;
}

Image32 AsImage(const clean::InkPage& page, Image32 image) {
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            const std::uint8_t level = page.ink[page.at(x, y)] ? 0 : 255;
            image.setPixel(x, y, level, level, level);
        }
    }
    return image;
}

clean::InkPage AsPage(const Image32& image) {
    clean::InkPage page(image.width(), image.height());
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            page.ink[page.at(x, y)] = IsWhitePixel(image, x, y) ? 0 : 1;
        }
    }
    return page;
}

void Seal(clean::InkPage& page) {
    Image32 image = AsImage(page, Image32(page.width, page.height));
    SealCorners(image);
    page = AsPage(image);
}

// Specks go, and areas too small to colour join a neighbour or, where none can be joined, turn to
// ink. Opening a line to join two areas can leave a corner where a fill slips through diagonally,
// and sealing it can part off a small area again: repeat until neither is left.
void TidyAreas(clean::InkPage& page) {
    for (int round = 0; round < MaxTidyRounds; ++round) {
        clean::MergeSmallAreas(page, SmallestAreaToColour);
        Seal(page);
        clean::InkSmallAreas(page, SmallestAreaToColour);
        // Joins cut lines; what is left of a line inside one area is a speck.
        clean::DropSpecks(page, LargestSpeck);
        if (!clean::HasDiagonalLeak(page)) {
            return;
        }
    }
    Seal(page);
    clean::InkSmallAreas(page, SmallestAreaToColour);
}

} // namespace

DetailLevel DetailLevelOf(std::int32_t detail) {
    return DetailLevels[static_cast<std::size_t>(std::clamp(detail, 1, 3) - 1)];
}

std::optional<Image32> ShapesPage(const Image32& picture, const OutlineSettings& settings, int threads,
                                  const std::function<bool(int)>& afterStep) {
    return ShapesPageAt(picture, DetailLevelOf(settings.Detail), settings.LineWidth, threads, afterStep);
}

std::optional<Image32> ShapesPageAt(const Image32& picture, const DetailLevel& level, std::int32_t lineWidth,
                                    int threads, const std::function<bool(int)>& afterStep) {
    int step = 0;
    const auto next = [&] {
        ++step;
        return afterStep && afterStep(33 + step * 66 / Steps);
    };

    const LabPlanes lab = LabOf(picture);
    RegionMap map = Regions(lab, level);
    if (next()) {
        return std::nullopt;
    }
    SmoothBorders(map, BorderRadius, BorderRounds);
    JoinSliversAndPieces(map, lab, level);
    if (next()) {
        return std::nullopt;
    }
    clean::InkPage page = Borders(map);
    AddDetailLines(picture, lab, page, DetailRules{}, threads);
    if (next()) {
        return std::nullopt;
    }
    Image32 outline = AsImage(page, picture);
    WidenLines(outline, lineWidth);
    SealCorners(outline);
    if (next()) {
        return std::nullopt;
    }
    page = AsPage(outline);
    TidyAreas(page);
    outline = AsImage(page, picture);
    if (next()) {
        return std::nullopt;
    }
    return outline;
}

} // namespace edgewise::shapes
