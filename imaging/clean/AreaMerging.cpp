/*
 * Tidies a page of ink and paper pixels by the size of its connected pieces. Small paper areas are
 * either joined to a neighbour by opening the ink between them or filled with ink, small ink
 * pieces are erased, and a check looks for paper areas that touch only at a corner. Each function
 * labels the page afresh, so the labels describe the page as it was on entry; only the merging
 * keeps them up to date while it changes pixels.
 */
#include "AreaMerging.h"

#include "imaging/AreaCounting.h"

#include <algorithm>
#include <array>

namespace edgewise::clean {

namespace {

constexpr std::array<std::array<int, 2>, 4> Steps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

// The ink values themselves are the keys, so paper areas get labels and sizes just as ink pieces
// do.
Components PieceLabels(const InkPage& page) {
    const std::vector<std::uint32_t> keys(page.ink.begin(), page.ink.end());
    return LabelComponents(keys, page.width, page.height);
}

} // namespace

// Areas take one turn each, in label order, and are measured at their turn: one that earlier joins
// have brought up to minArea is left alone.
void MergeSmallAreas(InkPage& page, int minArea) {
    Components pieces = PieceLabels(page);
    std::vector<std::int32_t>& label = pieces.label;
    std::vector<std::int32_t>& size = pieces.size;
    // The pixels of each piece, so that a join can relabel the smaller side.
    std::vector<std::vector<std::size_t>> members(size.size());
    for (std::size_t at = 0; at < label.size(); ++at) {
        members[static_cast<std::size_t>(label[at])].push_back(at);
    }
    // Gives -1 for ink and for places off the page, so callers may probe past the edge.
    const auto paperLabel = [&](int x, int y) -> std::int32_t {
        return page.inside(x, y) && !page.ink[page.at(x, y)] ? label[page.at(x, y)] : -1;
    };
    for (std::size_t area = 0; area < size.size(); ++area) {
        const auto self = static_cast<std::int32_t>(area);
        if (members[area].empty() || page.ink[members[area].front()] || size[area] >= minArea) {
            continue;
        }
        // Ink pixels next to this area whose paper neighbours are this area and one other.
        std::vector<std::pair<std::size_t, std::int32_t>> doors;
        for (const std::size_t at : members[area]) {
            const int x = static_cast<int>(at % static_cast<std::size_t>(page.width));
            const int y = static_cast<int>(at / static_cast<std::size_t>(page.width));
            for (const auto [dx, dy] : Steps) {
                if (!page.inkAt(x + dx, y + dy)) {
                    continue;
                }
                // For area 4, paper neighbours 4, 7 and 7 make a door to 7. With 4, 7 and 9 there
                // is none, as opening that pixel would join three areas at once.
                std::int32_t other = -1;
                bool single = true;
                for (const auto [ex, ey] : Steps) {
                    const std::int32_t beyond = paperLabel(x + dx + ex, y + dy + ey);
                    if (beyond < 0 || beyond == self) {
                        continue;
                    }
                    single = single && (other < 0 || other == beyond);
                    other = beyond;
                }
                if (single && other >= 0) {
                    doors.emplace_back(page.at(x + dx, y + dy), other);
                }
            }
        }
        // Without a door the area stays, however small, for example where the ink around it is two
        // pixels thick.
        if (doors.empty()) {
            continue;
        }
        // The largest neighbour; of equal ones, the lowest number.
        std::int32_t into = doors.front().second;
        for (const auto& door : doors) {
            const auto s = size[static_cast<std::size_t>(door.second)];
            const auto best = size[static_cast<std::size_t>(into)];
            if (s > best || (s == best && door.second < into)) {
                into = door.second;
            }
        }
        auto& target = members[static_cast<std::size_t>(into)];
        for (const auto& [at, other] : doors) {
            // One ink pixel can be listed several times, once for each pixel of the area beside
            // it. The ink test lets only the first through, or it would be counted twice in the
            // size and the members.
            if (other == into && page.ink[at]) {
                page.ink[at] = 0;
                label[at] = into;
                target.push_back(at);
                ++size[static_cast<std::size_t>(into)];
            }
        }
        // The chosen neighbour is never the area itself, since doors skip its own label, so this
        // loop does not append to the list it is reading.
        for (const std::size_t at : members[area]) {
            label[at] = into;
            target.push_back(at);
        }
        size[static_cast<std::size_t>(into)] += size[area];
        size[area] = 0;
        members[area].clear();
    }
}

// Sizes are those from before any filling, and an area of exactly minArea pixels stays paper.
void InkSmallAreas(InkPage& page, int minArea) {
    const Components pieces = PieceLabels(page);
    for (std::size_t at = 0; at < page.ink.size(); ++at) {
        if (!page.ink[at] && pieces.size[static_cast<std::size_t>(pieces.label[at])] < minArea) {
            page.ink[at] = 1;
        }
    }
}

// Works in two passes: the first notes which paper areas lie around each small ink piece, corners
// included, and the second erases the pieces that have just one. A speck between two areas stays,
// as it may be part of what separates them.
void DropSpecks(InkPage& page, int maxSpeck) {
    const Components pieces = PieceLabels(page);
    std::vector<std::int32_t> surrounding(pieces.size.size(), -1); // -1 none yet, -2 several
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            const std::size_t at = page.at(x, y);
            if (!page.ink[at] || pieces.size[static_cast<std::size_t>(pieces.label[at])] > maxSpeck) {
                continue;
            }
            auto& around = surrounding[static_cast<std::size_t>(pieces.label[at])];
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    if (!page.inside(x + dx, y + dy) || page.ink[page.at(x + dx, y + dy)]) {
                        continue;
                    }
                    const std::int32_t area = pieces.label[page.at(x + dx, y + dy)];
                    // Seeing areas 5, 5, 8, 5 in turn takes the value from -1 to 5, 5, -2 and -2:
                    // once several are found, it stays so.
                    around = around == -1 || around == area ? area : -2;
                }
            }
        }
    }
    for (std::size_t at = 0; at < page.ink.size(); ++at) {
        if (page.ink[at] && surrounding[static_cast<std::size_t>(pieces.label[at])] >= 0) {
            page.ink[at] = 0;
        }
    }
}

bool HasDiagonalLeak(const InkPage& page) {
    const Components pieces = PieceLabels(page);
    for (int y = 0; y + 1 < page.height; ++y) {
        for (int x = 0; x + 1 < page.width; ++x) {
            const std::size_t a = page.at(x, y);
            const std::size_t b = page.at(x + 1, y);
            const std::size_t c = page.at(x, y + 1);
            const std::size_t d = page.at(x + 1, y + 1);
            // In a block of two by two, paper on one diagonal and ink on the other means the paper
            // pixels meet only at a corner; it counts when they belong to different areas.
            if (!page.ink[a] && !page.ink[d] && page.ink[b] && page.ink[c] &&
                pieces.label[a] != pieces.label[d]) {
                return true;
            }
            if (!page.ink[b] && !page.ink[c] && page.ink[a] && page.ink[d] &&
                pieces.label[b] != pieces.label[c]) {
                return true;
            }
        }
    }
    return false;
}

} // namespace edgewise::clean
