/*
 * Works on strokes as 8-connected pieces of ink: numbers and measures them, thins them to lines,
 * erases the small ones and turns diagonal steps into side-by-side ones. Sizes are pixel counts,
 * so they stand for length only once the page is thinned. Four-connecting comes last, since the
 * pixels it adds can give a stroke end a second neighbour.
 */
#include "Strokes.h"

#include "imaging/DisjointPixels.h"

#include <array>
#include <numeric>

namespace edgewise::clean {

StrokeLabels LabelStrokes(const InkPage& page) {
    const int width = page.width;
    const int height = page.height;
    DisjointPixels roots(page.ink.size());
    // Join each ink pixel with the ink among its four neighbours already visited.
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (!page.ink[page.at(x, y)]) {
                continue;
            }
            const auto here = static_cast<std::int32_t>(page.at(x, y));
            // Left and the three above are enough: the other four neighbours come later in the
            // scan and look back at this pixel.
            for (const auto [dx, dy] :
                 {std::array{-1, 0}, std::array{-1, -1}, std::array{0, -1}, std::array{1, -1}}) {
                if (page.inkAt(x + dx, y + dy)) {
                    roots.join(here, static_cast<std::int32_t>(page.at(x + dx, y + dy)));
                }
            }
        }
    }
    StrokeLabels strokes{std::vector<std::int32_t>(page.ink.size(), -1), {}};
    std::vector<std::int32_t> numberOfRoot(page.ink.size(), -1);
    // Strokes are numbered from 0 in the order of their first pixel, so a label is also an index
    // into sizes; paper keeps -1.
    for (std::size_t at = 0; at < page.ink.size(); ++at) {
        if (!page.ink[at]) {
            continue;
        }
        const auto root = static_cast<std::size_t>(roots.root(static_cast<std::int32_t>(at)));
        if (numberOfRoot[root] < 0) {
            numberOfRoot[root] = static_cast<std::int32_t>(strokes.sizes.size());
            strokes.sizes.push_back(0);
        }
        strokes.label[at] = numberOfRoot[root];
        ++strokes.sizes[static_cast<std::size_t>(numberOfRoot[root])];
    }
    return strokes;
}

void DropShortStrokes(InkPage& page, int minLength) {
    const StrokeLabels strokes = LabelStrokes(page);
    for (std::size_t at = 0; at < page.ink.size(); ++at) {
        // The ink test must come first, as a paper label of -1 is no index. With minLength 30, a
        // stroke of 29 pixels goes and one of 30 stays.
        if (page.ink[at] && strokes.sizes[static_cast<std::size_t>(strokes.label[at])] < minLength) {
            page.ink[at] = 0;
        }
    }
}

void ThinStrokes(InkPage& page) {
    // The eight neighbours clockwise from the one above: p2 .. p9.
    constexpr std::array<std::array<int, 2>, 8> Around{
        {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};
    // Only ink can be cleared: keep the ink pixels in page order and look at those alone.
    std::vector<std::size_t> inked;
    for (std::size_t at = 0; at < page.ink.size(); ++at) {
        if (page.ink[at]) {
            inked.push_back(at);
        }
    }
    std::vector<std::size_t> clear;
    bool changed = true;
    while (changed) {
        changed = false;
        // Two steps take opposite sides in turn. In a bar two pixels thick, the first clears the
        // lower row; the upper row then has ink only left and right, two rises, and stays.
        // Clearing both sides at once would erase the bar.
        for (int step = 0; step < 2; ++step) {
            clear.clear();
            for (const std::size_t here : inked) {
                const int x = static_cast<int>(here % static_cast<std::size_t>(page.width));
                const int y = static_cast<int>(here / static_cast<std::size_t>(page.width));
                std::array<int, 8> p{};
                const bool inner = x > 0 && y > 0 && x + 1 < page.width && y + 1 < page.height;
                for (std::size_t i = 0; i < 8; ++i) {
                    const auto step = static_cast<std::ptrdiff_t>(Around[i][1]) * page.width + Around[i][0];
                    p[i] = inner
                               ? page.ink[static_cast<std::size_t>(static_cast<std::ptrdiff_t>(here) + step)]
                               : (page.inkAt(x + Around[i][0], y + Around[i][1]) ? 1 : 0);
                }
                const int neighbours = std::accumulate(p.begin(), p.end(), 0);
                int rises = 0;
                for (std::size_t i = 0; i < 8; ++i) {
                    rises += (p[i] == 0 && p[(i + 1) % 8] == 1) ? 1 : 0;
                }
                const bool sideFree = step == 0 ? (p[0] * p[2] * p[4] == 0 && p[2] * p[4] * p[6] == 0)
                                                : (p[0] * p[2] * p[6] == 0 && p[0] * p[4] * p[6] == 0);
                // Fewer than two neighbours is a stroke end or a lone pixel, which must stay.
                // Exactly one rise means the ink around forms a single run, so clearing the pixel
                // does not part it.
                if (neighbours >= 2 && neighbours <= 6 && rises == 1 && sideFree) {
                    clear.push_back(page.at(x, y));
                }
            }
            // Cleared only after the whole scan, so every pixel of a step is judged on the same
            // page.
            for (const std::size_t at : clear) {
                page.ink[at] = 0;
            }
            std::erase_if(inked, [&](std::size_t at) { return page.ink[at] == 0; });
            changed = changed || !clear.empty();
        }
    }
}

void FourConnectStrokes(InkPage& page) {
    for (int y = 0; y + 1 < page.height; ++y) {
        for (int x = 0; x + 1 < page.width; ++x) {
            const bool a = page.ink[page.at(x, y)] != 0;
            const bool b = page.ink[page.at(x + 1, y)] != 0;
            const bool c = page.ink[page.at(x, y + 1)] != 0;
            const bool d = page.ink[page.at(x + 1, y + 1)] != 0;
            // One pass is enough: the added pixel is in the lower row, beside ink of this square,
            // so it leaves no bare diagonal in squares already visited.
            if (a && d && !b && !c) {
                page.ink[page.at(x, y + 1)] = 1;
            } else if (b && c && !a && !d) {
                page.ink[page.at(x + 1, y + 1)] = 1;
            }
        }
    }
}

} // namespace edgewise::clean
