// The shapes page, and the closing of a flooded page along the picture's shapes, on fuzzed pictures
// (a fuzzed size up to a third of the page's, at least 40 pixels each way, a fuzzed background with fuzzed discs, bars and noise)
// at every detail level and line width: every page is black and white only, closed for a fill that
// steps in four or in eight directions, without an area under 40 pixels or a speck of 9 pixels or
// fewer. Small pictures keep the instrumented runs short; the page's steps do not depend on its size.
#include "FuzzInput.h"
#include "imaging/AreaCounting.h"
#include "imaging/Image32.h"
#include "imaging/shapes/FloodedAreas.h"
#include "imaging/shapes/ShapesPage.h"
#include "settings/OutlineSettings.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

using namespace edgewise;
using edgewise::fuzz::FuzzInput;
using edgewise::fuzz::Require;

namespace {

Image32 FuzzedPicture(FuzzInput& in) {
    // At least 40 pixels each way: on a narrower picture a whole line across it can be a "speck".
    const int width = 40 + static_cast<int>(in.below(80));
    const int height = 40 + static_cast<int>(in.below(50));
    Image32 picture(width, height);
    picture.fill(in.byte(), in.byte(), in.byte());
    const int shapes = static_cast<int>(in.below(24));
    for (int shape = 0; shape < shapes; ++shape) {
        const int cx = static_cast<int>(in.u16() % picture.width());
        const int cy = static_cast<int>(in.u16() % picture.height());
        const int rx = 1 + static_cast<int>(in.below(120));
        const int ry = in.flag() ? rx : 1 + static_cast<int>(in.below(8)); // discs and thin bars
        const std::uint8_t r = in.byte();
        const std::uint8_t g = in.byte();
        const std::uint8_t b = in.byte();
        for (int y = std::max(0, cy - ry); y <= std::min(picture.height() - 1, cy + ry); ++y) {
            for (int x = std::max(0, cx - rx); x <= std::min(picture.width() - 1, cx + rx); ++x) {
                const double dx = static_cast<double>(x - cx) / rx;
                const double dy = static_cast<double>(y - cy) / ry;
                if (dx * dx + dy * dy <= 1.0) {
                    picture.setPixel(x, y, r, g, b);
                }
            }
        }
    }
    if (const int noise = static_cast<int>(in.below(4)) * 20; noise > 0) {
        std::uint32_t state = in.u32();
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                state = state * 1664525u + 1013904223u;
                const int n =
                    static_cast<int>((state >> 8) % static_cast<std::uint32_t>(2 * noise + 1)) - noise;
                const auto jitter = [n](std::uint8_t v) {
                    return static_cast<std::uint8_t>(std::clamp(v + n, 0, 255));
                };
                picture.setPixel(x, y, jitter(picture.red(x, y)), jitter(picture.green(x, y)),
                                 jitter(picture.blue(x, y)));
            }
        }
    }
    return picture;
}

// The sizes of the pieces of one kind of pixel (white or not) of page, 4- or 8-connected, by a plain
// flood fill.
std::vector<int> AreaSizes(const Image32& page, const std::vector<std::uint32_t>& white, bool ofWhite,
                           bool eight) {
    const int width = page.width();
    const int height = page.height();
    std::vector<int> sizes;
    std::vector<int> label(white.size(), -1);
    std::vector<int> stack;
    for (int start = 0; start < static_cast<int>(white.size()); ++start) {
        if ((white[static_cast<std::size_t>(start)] == 1) != ofWhite ||
            label[static_cast<std::size_t>(start)] >= 0) {
            continue;
        }
        const int id = static_cast<int>(sizes.size());
        sizes.push_back(0);
        label[static_cast<std::size_t>(start)] = id;
        stack.push_back(start);
        while (!stack.empty()) {
            const int at = stack.back();
            stack.pop_back();
            ++sizes.back();
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = at % width + dx;
                    const int ny = at / width + dy;
                    if ((dx == 0 && dy == 0) || (!eight && dx != 0 && dy != 0) || nx < 0 || ny < 0 ||
                        nx >= width || ny >= height) {
                        continue;
                    }
                    const auto near = static_cast<std::size_t>(ny * width + nx);
                    if ((white[near] == 1) == ofWhite && label[near] < 0) {
                        label[near] = id;
                        stack.push_back(static_cast<int>(near));
                    }
                }
            }
        }
    }
    return sizes;
}

void RequireColourable(const Image32& page) {
    for (int y = 0; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            const bool white = page.red(x, y) == 255 && page.green(x, y) == 255 && page.blue(x, y) == 255;
            const bool black = page.red(x, y) == 0 && page.green(x, y) == 0 && page.blue(x, y) == 0;
            Require(white || black, "a pixel of the page is neither black nor white");
        }
    }
    const std::vector<std::uint32_t> white = WhiteMask(page);
    const std::vector<int> fourSizes = AreaSizes(page, white, true, false);
    Require(fourSizes.size() == AreaSizes(page, white, true, true).size(),
            "two areas meet at a corner: a diagonal fill leaks");
    for (const int size : fourSizes) {
        Require(size >= SmallestAreaToColour, "an area too small to colour");
    }
    for (const int size : AreaSizes(page, white, false, false)) {
        Require(size > LargestSpeck, "a speck of ink");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput in({data, size});
    const Image32 picture = FuzzedPicture(in);
    OutlineSettings settings;
    InitDefaultSettings(settings);
    settings.Detail = static_cast<std::int32_t>(in.below(5)); // 0 and 4 read as the nearest level
    settings.LineWidth = 1 + static_cast<std::int32_t>(in.below(3));
    const std::optional<Image32> page = shapes::ShapesPage(picture, settings, 1, {});
    Require(page.has_value(), "the page was not made");
    RequireColourable(*page);
    // A blank page over the picture: one flooded area, closed along the picture's shapes.
    Image32 flooded(picture.width(), picture.height());
    shapes::CloseFloodedAreas(picture, flooded);
    RequireColourable(flooded);
    return 0;
}
