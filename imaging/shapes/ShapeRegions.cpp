#include "ShapeRegions.h"

#include "BorderRefinement.h"
#include "BorderSmoothing.h"
#include "LabPicture.h"
#include "RegionGraph.h"
#include "Superpixels.h"

#include <algorithm>
#include <array>

namespace edgewise::shapes {

namespace {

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

} // namespace

DetailLevel DetailLevelOf(std::int32_t detail) {
    return DetailLevels[static_cast<std::size_t>(std::clamp(detail, 1, 3) - 1)];
}

RegionMap ShapeRegions(const LabPlanes& lab, const DetailLevel& level) {
    RegionMap map = Regions(lab, level);
    SmoothBorders(map, BorderRadius, BorderRounds);
    JoinSliversAndPieces(map, lab, level);
    return map;
}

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

} // namespace edgewise::shapes
