#pragma once

#include "RegionMap.h"

#include <cstdint>
#include <map>
#include <vector>

// The regions of a map as a graph: each region's size and mean colour, and for each pair of
// neighbouring regions the length of the border they share. Regions are joined pairwise; every
// choice breaks ties by the regions' numbers, so the same map always gives the same joins.
namespace edgewise::shapes {

class RegionGraph {
public:
    RegionGraph(const RegionMap& map, const LabPlanes& lab);

    std::int32_t regions() const { return alive_; }

    // Joins the two neighbours whose join adds the least to the colour variance within regions
    // (Ward's criterion: na nb / (na + nb) |mean a - mean b|², lightness weighted less), as long as
    // more than most regions are left, and then as long as more than fewest are left and that least
    // increase is under stopShare of the picture's whole variance. After that only neighbours that
    // are alike (near colours across a soft border: one thing shaded) still join, cheapest first.
    void JoinAlikeNeighbours(std::int32_t fewest, std::int32_t most, double stopShare);

    // Every region under minArea pixels, smallest first, joins the neighbour it shares the longest
    // border with.
    void JoinSmallRegions(std::int32_t minArea);

    // Every region marked joins the neighbour it shares the longest border with, in the order of
    // their numbers; marked neighbours count like any other.
    void JoinMarkedRegions(const std::vector<bool>& marked);

    // map with every pixel's region replaced by the region it was joined into, numbered afresh.
    RegionMap Joined(const RegionMap& map) const;

private:
    struct Border {
        std::int32_t length = 0; // pixel pairs across it
        std::int64_t change = 0; // the colour change summed over them
    };
    struct Region {
        std::int64_t size = 0;
        std::int64_t sum[3] = {0, 0, 0};
        std::map<std::int32_t, Border> border; // by neighbour
    };

    double JoinCost(std::int32_t a, std::int32_t b) const;
    bool Alike(std::int32_t a, std::int32_t b) const; // near colours across a soft border
    std::int32_t LongestBorderNeighbour(std::int32_t r) const;
    void Join(std::int32_t from, std::int32_t into);
    std::int32_t Root(std::int32_t r) const;

    std::vector<Region> region_;
    std::vector<std::int32_t> into_; // the region each was joined into, itself while alive
    std::int32_t alive_ = 0;
    double totalVariance_ = 0; // sum over all pixels of the squared distance to the mean colour
};

} // namespace edgewise::shapes
