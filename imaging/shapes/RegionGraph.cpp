#include "RegionGraph.h"

#include <cstdlib>
#include <functional>
#include <limits>
#include <numeric>
#include <queue>
#include <set>
#include <tuple>

namespace edgewise::shapes {

namespace {
// Lightness counts for less than hue in a join: the shaded and the lit side of one thing are one
// area to colour, while a change of colour is usually a change of thing.
constexpr double LightnessWeight = 0.4;
// Two regions whose mean colours lie this near (weighted as above, in 8-bit CIELAB steps) and whose
// pixels change by at most this much on average across their border are one thing shaded: a
// gradient, not an edge. They join even below the band's floor, so that a plain drawing keeps only
// the areas it has.
constexpr double AlikeDistance = 12;
constexpr double AlikeContrast = 8;
} // namespace

RegionGraph::RegionGraph(const RegionMap& map, const LabPlanes& lab)
    : region_(static_cast<std::size_t>(map.count)), into_(static_cast<std::size_t>(map.count)),
      alive_(map.count) {
    std::iota(into_.begin(), into_.end(), 0);
    std::int64_t all[3] = {0, 0, 0};
    std::int64_t squares = 0;
    for (std::size_t at = 0; at < map.label.size(); ++at) {
        Region& r = region_[static_cast<std::size_t>(map.label[at])];
        ++r.size;
        for (std::size_t c = 0; c < 3; ++c) {
            const std::int64_t v = lab.plane[c][at];
            r.sum[c] += v;
            all[c] += v;
            squares += v * v;
        }
    }
    const auto pixels = static_cast<double>(map.label.size());
    totalVariance_ = static_cast<double>(squares);
    for (const std::int64_t sum : all) {
        totalVariance_ -= static_cast<double>(sum) * static_cast<double>(sum) / pixels;
    }
    const auto link = [&](std::size_t p, std::size_t q) {
        const std::int32_t a = map.label[p];
        const std::int32_t b = map.label[q];
        if (a != b) {
            std::int64_t change = 0;
            for (std::size_t c = 0; c < 3; ++c) {
                change += std::abs(lab.plane[c][p] - lab.plane[c][q]);
            }
            for (const auto [one, other] : {std::pair{a, b}, std::pair{b, a}}) {
                Border& border = region_[static_cast<std::size_t>(one)].border[other];
                ++border.length;
                border.change += change;
            }
        }
    };
    for (int y = 0; y < map.height; ++y) {
        for (int x = 0; x < map.width; ++x) {
            if (x + 1 < map.width) {
                link(map.at(x, y), map.at(x + 1, y));
            }
            if (y + 1 < map.height) {
                link(map.at(x, y), map.at(x, y + 1));
            }
        }
    }
}

double RegionGraph::JoinCost(std::int32_t a, std::int32_t b) const {
    const Region& ra = region_[static_cast<std::size_t>(a)];
    const Region& rb = region_[static_cast<std::size_t>(b)];
    const auto na = static_cast<double>(ra.size);
    const auto nb = static_cast<double>(rb.size);
    double distance = 0;
    for (std::size_t c = 0; c < 3; ++c) {
        const double d = static_cast<double>(ra.sum[c]) / na - static_cast<double>(rb.sum[c]) / nb;
        distance += d * d * (c == 0 ? LightnessWeight : 1.0);
    }
    return na * nb / (na + nb) * distance;
}

bool RegionGraph::Alike(std::int32_t a, std::int32_t b) const {
    const Region& ra = region_[static_cast<std::size_t>(a)];
    const Region& rb = region_[static_cast<std::size_t>(b)];
    double distance = 0;
    for (std::size_t c = 0; c < 3; ++c) {
        const double d = static_cast<double>(ra.sum[c]) / static_cast<double>(ra.size) -
                         static_cast<double>(rb.sum[c]) / static_cast<double>(rb.size);
        distance += d * d * (c == 0 ? LightnessWeight : 1.0);
    }
    const Border& border = ra.border.at(b);
    const double contrast = static_cast<double>(border.change) / border.length;
    return distance <= AlikeDistance * AlikeDistance && contrast <= AlikeContrast;
}

std::int32_t RegionGraph::LongestBorderNeighbour(std::int32_t r) const {
    std::int32_t best = -1;
    std::int32_t longest = 0;
    for (const auto& [neighbour, border] : region_[static_cast<std::size_t>(r)].border) {
        if (border.length > longest) { // the map is ordered: among equal borders the lowest number wins
            best = neighbour;
            longest = border.length;
        }
    }
    return best;
}

void RegionGraph::Join(std::int32_t from, std::int32_t into) {
    Region& source = region_[static_cast<std::size_t>(from)];
    Region& target = region_[static_cast<std::size_t>(into)];
    target.size += source.size;
    for (std::size_t c = 0; c < 3; ++c) {
        target.sum[c] += source.sum[c];
    }
    for (const auto& [neighbour, border] : source.border) {
        Region& their = region_[static_cast<std::size_t>(neighbour)];
        their.border.erase(from);
        if (neighbour != into) {
            for (Border* joined : {&target.border[neighbour], &their.border[into]}) {
                joined->length += border.length;
                joined->change += border.change;
            }
        }
    }
    target.border.erase(from);
    source.border.clear();
    source.size = 0;
    into_[static_cast<std::size_t>(from)] = into;
    --alive_;
}

std::int32_t RegionGraph::Root(std::int32_t r) const {
    while (into_[static_cast<std::size_t>(r)] != r) {
        r = into_[static_cast<std::size_t>(r)];
    }
    return r;
}

void RegionGraph::JoinAlikeNeighbours(std::int32_t fewest, std::int32_t most, double stopShare) {
    const double stopCost = stopShare * totalVariance_;
    // Candidate joins, cheapest first (then by the regions' numbers); an entry whose regions changed
    // since it was made is stale and skipped, so the order is that of always taking the cheapest.
    struct Candidate {
        double cost;
        std::int32_t a, b;
        std::uint32_t stampA, stampB;
        bool operator>(const Candidate& other) const {
            return std::tie(cost, a, b) > std::tie(other.cost, other.a, other.b);
        }
    };
    std::vector<std::uint32_t> stamp(region_.size(), 0);
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> queue;
    const auto offer = [&](std::int32_t a, std::int32_t b) {
        if (a > b) {
            std::swap(a, b);
        }
        queue.push(
            {JoinCost(a, b), a, b, stamp[static_cast<std::size_t>(a)], stamp[static_cast<std::size_t>(b)]});
    };
    for (std::int32_t a = 0; a < static_cast<std::int32_t>(region_.size()); ++a) {
        for (const auto& [b, border] : region_[static_cast<std::size_t>(a)].border) {
            if (b > a) {
                offer(a, b);
            }
        }
    }
    while (!queue.empty()) {
        const Candidate next = queue.top();
        if (next.stampA != stamp[static_cast<std::size_t>(next.a)] ||
            next.stampB != stamp[static_cast<std::size_t>(next.b)] ||
            region_[static_cast<std::size_t>(next.a)].size == 0 ||
            region_[static_cast<std::size_t>(next.b)].size == 0) {
            queue.pop();
            continue;
        }
        queue.pop();
        // Past the band's floor only what is surely one thing joins: near colours across a soft border.
        if (alive_ <= fewest && !Alike(next.a, next.b)) {
            continue;
        }
        if (alive_ <= most && alive_ > fewest && next.cost > stopCost) {
            // Within the band what is left to join costs too much; only alike pairs may still join.
            fewest = alive_;
            if (!Alike(next.a, next.b)) {
                continue;
            }
        }
        // The smaller joins the larger, so that the surviving number is the one most pixels carry.
        const bool aSmaller =
            region_[static_cast<std::size_t>(next.a)].size < region_[static_cast<std::size_t>(next.b)].size;
        const std::int32_t from = aSmaller ? next.a : next.b;
        const std::int32_t into = aSmaller ? next.b : next.a;
        Join(from, into);
        ++stamp[static_cast<std::size_t>(from)];
        ++stamp[static_cast<std::size_t>(into)];
        for (const auto& [neighbour, border] : region_[static_cast<std::size_t>(into)].border) {
            offer(into, neighbour);
        }
    }
}

void RegionGraph::JoinSmallRegions(std::int32_t minArea) {
    // The small regions by size, then number: the first is always the one to join next.
    std::set<std::pair<std::int64_t, std::int32_t>> small;
    for (std::int32_t r = 0; r < static_cast<std::int32_t>(region_.size()); ++r) {
        const std::int64_t size = region_[static_cast<std::size_t>(r)].size;
        if (size > 0 && size < minArea) {
            small.emplace(size, r);
        }
    }
    while (alive_ > 1 && !small.empty()) {
        const auto [size, smallest] = *small.begin();
        small.erase(small.begin());
        const std::int32_t neighbour = LongestBorderNeighbour(smallest);
        if (neighbour < 0) {
            continue;
        }
        const std::int64_t before = region_[static_cast<std::size_t>(neighbour)].size;
        small.erase({before, neighbour});
        Join(smallest, neighbour);
        if (const std::int64_t after = region_[static_cast<std::size_t>(neighbour)].size; after < minArea) {
            small.emplace(after, neighbour);
        }
    }
}

void RegionGraph::JoinMarkedRegions(const std::vector<bool>& marked) {
    for (std::int32_t r = 0; r < static_cast<std::int32_t>(marked.size()); ++r) {
        if (!marked[static_cast<std::size_t>(r)] || region_[static_cast<std::size_t>(r)].size == 0 ||
            alive_ <= 1) {
            continue;
        }
        if (const std::int32_t neighbour = LongestBorderNeighbour(r); neighbour >= 0) {
            Join(r, neighbour);
        }
    }
}

RegionMap RegionGraph::Joined(const RegionMap& map) const {
    RegionMap joined = map;
    for (std::int32_t& label : joined.label) {
        label = Root(label);
    }
    SplitIntoPieces(joined);
    return joined;
}

} // namespace edgewise::shapes
