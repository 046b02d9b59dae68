#include "Bridging.h"

#include "Strokes.h"

#include <cmath>
#include <cstdlib>

namespace edgewise::clean {

namespace {

constexpr int DirectionReach = 4;
constexpr int OwnStrokeReach = 3;
// cos 35 degrees.
constexpr double ConeCosine = 0.819152044288992;

int InkNeighbours(const InkPage& page, int x, int y) {
    int count = 0;
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            count += (dx != 0 || dy != 0) && page.inkAt(x + dx, y + dy) ? 1 : 0;
        }
    }
    return count;
}

// Which ink may be a target for the end (x, y), and the direction it runs in.
struct StrokeEnd {
    int x, y;
    double dx, dy; // not normalised; (0, 0) when the stroke has no direction
};

std::vector<StrokeEnd> StrokeEnds(const InkPage& page, const std::vector<std::int32_t>& strokeLabel) {
    std::vector<StrokeEnd> ends;
    for (int y = 0; y < page.height; ++y) {
        for (int x = 0; x < page.width; ++x) {
            if (!page.ink[page.at(x, y)] || InkNeighbours(page, x, y) != 1) {
                continue;
            }
            const std::int32_t stroke = strokeLabel[page.at(x, y)];
            long sumX = 0;
            long sumY = 0;
            for (int dy = -DirectionReach; dy <= DirectionReach; ++dy) {
                for (int dx = -DirectionReach; dx <= DirectionReach; ++dx) {
                    if (page.inkAt(x + dx, y + dy) && strokeLabel[page.at(x + dx, y + dy)] == stroke) {
                        sumX += dx;
                        sumY += dy;
                    }
                }
            }
            // The end minus the mean of the pixels near it, scaled by their count to stay whole.
            ends.push_back({x, y, static_cast<double>(-sumX), static_cast<double>(-sumY)});
        }
    }
    return ends;
}

// True when target (tx, ty) lies in the cone ahead of end and is no part of its own stroke near it.
bool IsBridgeTarget(const StrokeEnd& end, int tx, int ty, int maxLength, bool sameStroke) {
    const int vx = tx - end.x;
    const int vy = ty - end.y;
    if (vx == 0 && vy == 0) {
        return false;
    }
    if (vx * vx + vy * vy > maxLength * maxLength) {
        return false;
    }
    if (sameStroke && std::abs(vx) <= OwnStrokeReach && std::abs(vy) <= OwnStrokeReach) {
        return false;
    }
    const double along = vx * end.dx + vy * end.dy;
    if (along <= 0) {
        return false;
    }
    const double lengths =
        std::sqrt(static_cast<double>(vx * vx + vy * vy) * (end.dx * end.dx + end.dy * end.dy));
    return along >= ConeCosine * lengths;
}

} // namespace

std::vector<Bridge> FindBridges(const InkPage& page, int maxLength) {
    std::vector<Bridge> bridges;
    if (maxLength <= 0) {
        return bridges;
    }
    // No bridge is longer than the page; this also keeps the squares in range.
    maxLength = std::min(maxLength, page.width + page.height);
    const StrokeLabels strokes = LabelStrokes(page);
    for (const StrokeEnd& end : StrokeEnds(page, strokes.label)) {
        if (end.dx == 0 && end.dy == 0) {
            continue;
        }
        const std::int32_t own = strokes.label[page.at(end.x, end.y)];
        int best = -1;
        int bestX = 0;
        int bestY = 0;
        for (int y = std::max(0, end.y - maxLength); y <= std::min(page.height - 1, end.y + maxLength); ++y) {
            for (int x = std::max(0, end.x - maxLength); x <= std::min(page.width - 1, end.x + maxLength);
                 ++x) {
                if (!page.ink[page.at(x, y)]) {
                    continue;
                }
                const int distance = (x - end.x) * (x - end.x) + (y - end.y) * (y - end.y);
                if ((best < 0 || distance < best) &&
                    IsBridgeTarget(end, x, y, maxLength, strokes.label[page.at(x, y)] == own)) {
                    best = distance;
                    bestX = x;
                    bestY = y;
                }
            }
        }
        if (best >= 0) {
            bridges.push_back({end.x, end.y, bestX, bestY});
        }
    }
    return bridges;
}

void DrawBridges(InkPage& page, const std::vector<Bridge>& bridges) {
    for (const Bridge& bridge : bridges) {
        // Bresenham's line, from the end to the target.
        int x = bridge.fromX;
        int y = bridge.fromY;
        const int dx = std::abs(bridge.toX - x);
        const int dy = -std::abs(bridge.toY - y);
        const int stepX = x < bridge.toX ? 1 : -1;
        const int stepY = y < bridge.toY ? 1 : -1;
        int error = dx + dy;
        while (true) {
            page.ink[page.at(x, y)] = 1;
            if (x == bridge.toX && y == bridge.toY) {
                break;
            }
            const int twice = 2 * error;
            if (twice >= dy) {
                error += dy;
                x += stepX;
            }
            if (twice <= dx) {
                error += dx;
                y += stepY;
            }
        }
    }
}

void BridgeStrokeEnds(InkPage& page, int maxLength) {
    DrawBridges(page, FindBridges(page, maxLength));
}

} // namespace edgewise::clean
