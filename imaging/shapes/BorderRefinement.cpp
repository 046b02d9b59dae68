/*
 * Moves region borders by handing border pixels to the neighbouring region whose mean colour fits
 * them best. Each round takes the means from the current map, compares squared Lab distances,
 * writes the choices into a copy and then swaps that copy in. Pixels without a foreign 4-neighbour
 * keep their label. The split into pieces runs once, after the last round.
 */
#include "BorderRefinement.h"

#include <array>
#include <cstdint>
#include <limits>

namespace edgewise::shapes {

namespace {

using Mean = std::array<std::int32_t, 3>;

std::vector<Mean> MeanColours(const RegionMap& map, const LabPlanes& lab) {
    std::vector<std::array<std::int64_t, 4>> sums(static_cast<std::size_t>(map.count), {0, 0, 0, 0});
    for (std::size_t at = 0; at < map.label.size(); ++at) {
        auto& sum = sums[static_cast<std::size_t>(map.label[at])];
        for (std::size_t c = 0; c < 3; ++c) {
            sum[c] += lab.plane[c][at];
        }
        ++sum[3];
    }
    std::vector<Mean> means(sums.size());
    for (std::size_t r = 0; r < sums.size(); ++r) {
        // A region can lose its last pixel in an earlier round while count stays the same, so n is
        // held at 1 or more. Adding n / 2 rounds to nearest: a sum of 7 over 2 pixels gives (7 +
        // 1) / 2 = 4.
        const std::int64_t n = std::max<std::int64_t>(sums[r][3], 1);
        for (std::size_t c = 0; c < 3; ++c) {
            means[r][c] = static_cast<std::int32_t>((sums[r][c] + n / 2) / n);
        }
    }
    return means;
}

std::int32_t Distance(const LabPlanes& lab, std::size_t at, const Mean& mean) {
    std::int32_t sum = 0;
    for (std::size_t c = 0; c < 3; ++c) {
        const std::int32_t d = lab.plane[c][at] - mean[c];
        sum += d * d;
    }
    return sum;
}

} // namespace

void PullBordersToEdges(RegionMap& map, const LabPlanes& lab, int rounds) {
    for (int round = 0; round < rounds; ++round) {
        const std::vector<Mean> means = MeanColours(map, lab);
        // Choices read map and write next, so the scan order cannot influence them.
        RegionMap next = map;
        bool moved = false;
        for (int y = 0; y < map.height; ++y) {
            for (int x = 0; x < map.width; ++x) {
                const std::size_t at = map.at(x, y);
                const std::int32_t own = map.label[at];
                std::int32_t best = own;
                std::int32_t nearest = Distance(lab, at, means[static_cast<std::size_t>(own)]);
                for (const auto [dx, dy] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                    const int nx = x + dx;
                    const int ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= map.width || ny >= map.height) {
                        continue;
                    }
                    const std::int32_t other = map(nx, ny);
                    if (other == own) {
                        continue;
                    }
                    const std::int32_t d = Distance(lab, at, means[static_cast<std::size_t>(other)]);
                    // With own at distance 50 and regions 7 and 3 both at 12, 3 wins; with own
                    // also at 12, best stays own.
                    if (d < nearest || (d == nearest && best != own && other < best)) {
                        best = other;
                        nearest = d;
                    }
                }
                next.label[at] = best;
                moved = moved || best != own;
            }
        }
        map = std::move(next);
        // Unchanged labels give unchanged means, so further rounds would change nothing.
        if (!moved) {
            break;
        }
    }
    SplitIntoPieces(map);
}

} // namespace edgewise::shapes
