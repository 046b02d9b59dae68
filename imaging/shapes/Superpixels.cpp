#include "Superpixels.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace edgewise::shapes {

namespace {

struct Seed {
    std::int64_t l, a, b, x, y; // the mean colour and place of the seed's pixels
};

std::vector<Seed> GridSeeds(const LabPlanes& lab, int step) {
    std::vector<Seed> seeds;
    for (int y = step / 2; y < lab.height; y += step) {
        for (int x = step / 2; x < lab.width; x += step) {
            const std::size_t at = static_cast<std::size_t>(y * lab.width + x);
            seeds.push_back({lab.plane[0][at], lab.plane[1][at], lab.plane[2][at], x, y});
        }
    }
    return seeds;
}

// Each pixel to the nearest seed within step of it (in x and y); ties go to the earlier seed.
void Assign(const LabPlanes& lab, const std::vector<Seed>& seeds, int step, int compactness,
            std::vector<std::int32_t>& label, std::vector<std::int64_t>& best) {
    std::fill(best.begin(), best.end(), std::numeric_limits<std::int64_t>::max());
    // distance = colour² * step² + place² * compactness², which orders like colour² + (place / step)² * m².
    const std::int64_t stepSquared = static_cast<std::int64_t>(step) * step;
    const std::int64_t weight = static_cast<std::int64_t>(compactness) * compactness;
    for (std::size_t s = 0; s < seeds.size(); ++s) {
        const Seed& seed = seeds[s];
        const int x0 = std::max<int>(0, static_cast<int>(seed.x) - step);
        const int x1 = std::min<int>(lab.width - 1, static_cast<int>(seed.x) + step);
        const int y0 = std::max<int>(0, static_cast<int>(seed.y) - step);
        const int y1 = std::min<int>(lab.height - 1, static_cast<int>(seed.y) + step);
        for (int y = y0; y <= y1; ++y) {
            const std::int64_t dy = y - seed.y;
            for (int x = x0; x <= x1; ++x) {
                const std::size_t at = static_cast<std::size_t>(y * lab.width + x);
                const std::int64_t dl = lab.plane[0][at] - seed.l;
                const std::int64_t da = lab.plane[1][at] - seed.a;
                const std::int64_t db = lab.plane[2][at] - seed.b;
                const std::int64_t dx = x - seed.x;
                const std::int64_t distance =
                    (dl * dl + da * da + db * db) * stepSquared + (dx * dx + dy * dy) * weight;
                if (distance < best[at]) {
                    best[at] = distance;
                    label[at] = static_cast<std::int32_t>(s);
                }
            }
        }
    }
}

void MoveSeeds(const LabPlanes& lab, const std::vector<std::int32_t>& label, std::vector<Seed>& seeds) {
    std::vector<Seed> sums(seeds.size(), Seed{0, 0, 0, 0, 0});
    std::vector<std::int64_t> counts(seeds.size(), 0);
    for (int y = 0; y < lab.height; ++y) {
        for (int x = 0; x < lab.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y * lab.width + x);
            const auto s = static_cast<std::size_t>(label[at]);
            sums[s].l += lab.plane[0][at];
            sums[s].a += lab.plane[1][at];
            sums[s].b += lab.plane[2][at];
            sums[s].x += x;
            sums[s].y += y;
            ++counts[s];
        }
    }
    for (std::size_t s = 0; s < seeds.size(); ++s) {
        const std::int64_t n = counts[s];
        if (n == 0) {
            continue; // a seed nobody chose stays where it is
        }
        const auto mean = [n](std::int64_t sum) { return (sum + n / 2) / n; };
        seeds[s] = {mean(sums[s].l), mean(sums[s].a), mean(sums[s].b), mean(sums[s].x), mean(sums[s].y)};
    }
}

// Pieces of a cell under smallest pixels, cut off from it by another cell, take the cell of the
// pixel left of or above their first pixel (in the order of the rows): texture leaves many such
// crumbs, and joining them here, in one pass, spares the region graph thousands of them.
void JoinCrumbs(RegionMap& map, int smallest) {
    SplitIntoPieces(map);
    std::vector<std::int32_t> size(static_cast<std::size_t>(map.count), 0);
    for (const std::int32_t piece : map.label) {
        ++size[static_cast<std::size_t>(piece)];
    }
    std::vector<std::int32_t> into(size.size(), -1); // -1: keeps its own number
    std::vector<bool> seen(size.size(), false);
    const auto final = [&](std::int32_t piece) {
        while (into[static_cast<std::size_t>(piece)] >= 0) {
            piece = into[static_cast<std::size_t>(piece)];
        }
        return piece;
    };
    for (int y = 0; y < map.height; ++y) {
        for (int x = 0; x < map.width; ++x) {
            const std::int32_t piece = map(x, y);
            if (seen[static_cast<std::size_t>(piece)]) {
                continue;
            }
            seen[static_cast<std::size_t>(piece)] = true; // (x, y) is its first pixel
            if (size[static_cast<std::size_t>(piece)] >= smallest) {
                continue;
            }
            // Both lie in pieces that came before, whose numbers are settled.
            if (x > 0) {
                into[static_cast<std::size_t>(piece)] = final(map(x - 1, y));
            } else if (y > 0) {
                into[static_cast<std::size_t>(piece)] = final(map(x, y - 1));
            }
        }
    }
    for (std::int32_t& label : map.label) {
        label = final(label);
    }
    SplitIntoPieces(map);
}

} // namespace

RegionMap Superpixels(const LabPlanes& lab, int step, int compactness, int iterations) {
    RegionMap map(lab.width, lab.height);
    std::vector<Seed> seeds = GridSeeds(lab, step);
    std::vector<std::int64_t> best(lab.size());
    for (int round = 0; round < iterations; ++round) {
        Assign(lab, seeds, step, compactness, map.label, best);
        MoveSeeds(lab, map.label, seeds);
    }
    Assign(lab, seeds, step, compactness, map.label, best);
    JoinCrumbs(map, step * step / 4);
    return map;
}

} // namespace edgewise::shapes
