#include "TrappedBall.h"

#include <array>
#include <cstdlib>

namespace edgewise::clean {

namespace {

constexpr std::array<std::array<int, 2>, 4> Steps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

// Paper pixels where a disc of radius (x^2 + y^2 <= radius^2) fits wholly on paper; outside the
// page counts as paper.
std::vector<std::uint8_t> BallCentres(const InkPage& page, int radius) {
    // Distance in x to the nearest ink on each row, left and right, then a disc is free when every
    // row it spans has no ink within its half-width.
    const int width = page.width;
    const int height = page.height;
    const int far = width + height;
    std::vector<int> rowReach(page.ink.size()); // min |dx| to ink on the same row
    for (int y = 0; y < height; ++y) {
        int last = -far;
        for (int x = 0; x < width; ++x) {
            if (page.ink[page.at(x, y)]) {
                last = x;
            }
            rowReach[page.at(x, y)] = x - last;
        }
        last = 2 * far;
        for (int x = width - 1; x >= 0; --x) {
            if (page.ink[page.at(x, y)]) {
                last = x;
            }
            rowReach[page.at(x, y)] = std::min(rowReach[page.at(x, y)], last - x);
        }
    }
    std::vector<int> halfWidth(static_cast<std::size_t>(radius) + 1);
    for (int dy = 0; dy <= radius; ++dy) {
        int half = 0;
        while ((half + 1) * (half + 1) + dy * dy <= radius * radius) {
            ++half;
        }
        halfWidth[static_cast<std::size_t>(dy)] = half;
    }
    std::vector<std::uint8_t> centres(page.ink.size(), 0);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            bool free = true;
            for (int dy = -radius; dy <= radius && free; ++dy) {
                if (y + dy >= 0 && y + dy < height) {
                    free = rowReach[page.at(x, y + dy)] > halfWidth[static_cast<std::size_t>(std::abs(dy))];
                }
            }
            centres[page.at(x, y)] = free ? 1 : 0;
        }
    }
    return centres;
}

} // namespace

std::vector<std::int32_t> BallRegions(const InkPage& page, int radius) {
    const std::vector<std::uint8_t> centres = BallCentres(page, radius);
    // The 4-connected pieces of the centres, numbered in the order of their first pixel.
    std::vector<std::int32_t> region(page.ink.size(), -1);
    std::vector<std::size_t> front;
    std::int32_t next = 0;
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            if (!centres[page.at(x, y)] || region[page.at(x, y)] >= 0) {
                continue;
            }
            std::vector<std::array<int, 2>> stack{{x, y}};
            region[page.at(x, y)] = next;
            while (!stack.empty()) {
                const auto [cx, cy] = stack.back();
                stack.pop_back();
                for (const auto [dx, dy] : Steps) {
                    const int nx = cx + dx;
                    const int ny = cy + dy;
                    if (page.inside(nx, ny) && centres[page.at(nx, ny)] && region[page.at(nx, ny)] < 0) {
                        region[page.at(nx, ny)] = next;
                        stack.push_back({nx, ny});
                    }
                }
            }
            ++next;
        }
    }
    // Only centres next to paper that is no centre have anywhere to grow.
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            if (region[page.at(x, y)] < 0) {
                continue;
            }
            for (const auto [dx, dy] : Steps) {
                if (page.inside(x + dx, y + dy) && !page.ink[page.at(x + dx, y + dy)] &&
                    !centres[page.at(x + dx, y + dy)]) {
                    front.push_back(page.at(x, y));
                    break;
                }
            }
        }
    }
    // Grow one 4-step at a time; within a step the lowest number wins.
    std::vector<std::size_t> reached;
    while (!front.empty()) {
        reached.clear();
        for (const std::size_t at : front) {
            const int x = static_cast<int>(at % static_cast<std::size_t>(page.width));
            const int y = static_cast<int>(at / static_cast<std::size_t>(page.width));
            for (const auto [dx, dy] : Steps) {
                const int nx = x + dx;
                const int ny = y + dy;
                if (!page.inside(nx, ny) || page.ink[page.at(nx, ny)]) {
                    continue;
                }
                const std::size_t to = page.at(nx, ny);
                if (region[to] == -1) {
                    reached.push_back(to);
                    region[to] = -2 - region[at]; // provisional: taken this step
                } else if (region[to] <= -2 && -2 - region[to] > region[at]) {
                    region[to] = -2 - region[at];
                }
            }
        }
        for (const std::size_t at : reached) {
            region[at] = -2 - region[at];
        }
        front.swap(reached);
    }
    return region;
}

void CloseWithTrappedBall(InkPage& page, int radius) {
    const std::vector<std::int32_t> region = BallRegions(page, radius);
    std::vector<std::size_t> walls;
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            const std::int32_t own = region[page.at(x, y)];
            if (own < 0) {
                continue;
            }
            for (const auto [dx, dy] : Steps) {
                if (page.inside(x + dx, y + dy)) {
                    const std::int32_t other = region[page.at(x + dx, y + dy)];
                    if (other >= 0 && other < own) {
                        walls.push_back(page.at(x, y));
                        break;
                    }
                }
            }
        }
    }
    for (const std::size_t at : walls) {
        page.ink[at] = 1;
    }
}

} // namespace edgewise::clean
