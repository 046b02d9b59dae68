/*
 * Smooths region borders by majority vote and measures how deep pixels lie inside their regions.
 * The two are linked: each smoothing round first computes pixel depths, then lets only pixels near
 * a border or the page's edge vote over a precomputed disc. Votes read the old map and go into a
 * copy, so the result of a round does not depend on scan order. The depth per region is the
 * maximum of the same pixel depths.
 */
#include "BorderSmoothing.h"

#include <algorithm>
#include <array>
#include <utility>

namespace edgewise::shapes {

namespace {

// The offsets within radius of the centre, row by row.
std::vector<std::pair<int, int>> Disc(int radius) {
    std::vector<std::pair<int, int>> offsets;
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // The added radius widens the disc slightly: radius 1 allows sums up to 2 and so takes
            // the full 3 by 3 square, while radius 2 allows up to 6, taking (2, 1) but not (2, 2).
            if (dx * dx + dy * dy <= radius * radius + radius) {
                offsets.emplace_back(dx, dy);
            }
        }
    }
    return offsets;
}

std::int32_t MostCommonAround(const RegionMap& map, int x, int y,
                              const std::vector<std::pair<int, int>>& disc) {
    // The disc holds few regions: a short list of (region, votes) is faster than a table.
    constexpr std::size_t Room = 16;
    std::array<std::pair<std::int32_t, int>, Room> votes{};
    std::size_t used = 0;
    for (const auto& [dx, dy] : disc) {
        const int nx = x + dx;
        const int ny = y + dy;
        if (nx < 0 || ny < 0 || nx >= map.width || ny >= map.height) {
            continue;
        }
        const std::int32_t label = map(nx, ny);
        std::size_t i = 0;
        while (i < used && votes[i].first != label) {
            ++i;
        }
        if (i == used) {
            if (used == Room) {
                continue; // more regions than that meet only at a speck of texture; skip the rest
            }
            votes[used++] = {label, 0};
        }
        ++votes[i].second;
    }
    const std::int32_t own = map(x, y);
    std::int32_t best = own;
    int bestVotes = 0;
    // Own votes are looked up first so that a rival must beat them outright. If own has 5 votes
    // and regions 7 and 3 have 8 each, 3 wins; at 8 votes own would stay.
    for (std::size_t i = 0; i < used; ++i) {
        if (votes[i].first == own) {
            bestVotes = votes[i].second;
        }
    }
    for (std::size_t i = 0; i < used; ++i) {
        const auto [label, count] = votes[i];
        if (count > bestVotes || (count == bestVotes && best != own && label < best)) {
            best = label;
            bestVotes = count;
        }
    }
    return best;
}

} // namespace

void SmoothBorders(RegionMap& map, int radius, int rounds) {
    const std::vector<std::pair<int, int>> disc = Disc(radius);
    // Depths are taken again each round because the borders have moved.
    for (int round = 0; round < rounds; ++round) {
        // A pixel deeper in its region than the disc reaches keeps its region: the disc holds no other.
        const std::vector<std::int32_t> depth = PixelDepths(map);
        RegionMap next = map;
        for (int y = 0; y < map.height; ++y) {
            for (int x = 0; x < map.width; ++x) {
                if (depth[map.at(x, y)] <= radius) {
                    next.label[map.at(x, y)] = MostCommonAround(map, x, y, disc);
                }
            }
        }
        map = std::move(next);
    }
    SplitIntoPieces(map);
}

std::vector<std::int32_t> RegionDepths(const RegionMap& map) {
    const std::vector<std::int32_t> depth = PixelDepths(map);
    // A label without pixels keeps depth 0.
    std::vector<std::int32_t> deepest(static_cast<std::size_t>(map.count), 0);
    for (std::size_t at = 0; at < depth.size(); ++at) {
        auto& d = deepest[static_cast<std::size_t>(map.label[at])];
        d = std::max(d, depth[at]);
    }
    return deepest;
}

std::vector<std::int32_t> PixelDepths(const RegionMap& map) {
    const int width = map.width;
    const int height = map.height;
    // Chessboard distance to the nearest pixel outside the own region, in two sweeps.
    std::vector<std::int32_t> depth(map.label.size());
    // The bounds tests come first, so map is never read outside the page.
    const auto edge = [&](int x, int y, int nx, int ny) {
        return nx < 0 || ny < 0 || nx >= width || ny >= height || map(nx, ny) != map(x, y);
    };
    const auto inwards = [&](int x, int y, int nx, int ny) {
        return edge(x, y, nx, ny) ? 0 : depth[map.at(nx, ny)];
    };
    // The first sweep uses only neighbours already visited, so it knows nothing of borders below
    // or to the right. On a 5 by 5 page of one region, the middle pixel of the bottom row gets 3
    // here.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const int d = std::min({inwards(x, y, x - 1, y), inwards(x, y, x - 1, y - 1),
                                    inwards(x, y, x, y - 1), inwards(x, y, x + 1, y - 1)});
            depth[map.at(x, y)] = d + 1;
        }
    }
    // The opposite order brings in the remaining four neighbours, and the minimum keeps the nearer
    // side. That bottom pixel drops to 1, while the page's centre stays at 3.
    for (int y = height - 1; y >= 0; --y) {
        for (int x = width - 1; x >= 0; --x) {
            const int d = std::min({inwards(x, y, x + 1, y), inwards(x, y, x + 1, y + 1),
                                    inwards(x, y, x, y + 1), inwards(x, y, x - 1, y + 1)});
            depth[map.at(x, y)] = std::min(depth[map.at(x, y)], d + 1);
        }
    }
    return depth;
}

} // namespace edgewise::shapes
