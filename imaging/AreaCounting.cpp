#include "AreaCounting.h"

#include "DisjointPixels.h"

#include <algorithm>
#include <array>

namespace edgewise {

namespace {

// A light colour for area number n: hues spread by the golden angle, a little saturation, and none
// near red, which marks the areas too small to colour.
std::array<std::uint8_t, 3> LightColour(std::int32_t n) {
    const int hue = 40 + static_cast<int>((static_cast<std::int64_t>(n) * 137) % 280);
    const int sector = hue / 60;
    const int rise = (hue % 60) * 255 / 60;
    constexpr int Low = 185; // the least any channel gets
    const auto mix = [](int level) { return static_cast<std::uint8_t>(Low + level * (255 - Low) / 255); };
    switch (sector) {
    case 0:
        return {mix(255), mix(rise), mix(0)};
    case 1:
        return {mix(255 - rise), mix(255), mix(0)};
    case 2:
        return {mix(0), mix(255), mix(rise)};
    case 3:
        return {mix(0), mix(255 - rise), mix(255)};
    case 4:
        return {mix(rise), mix(0), mix(255)};
    default:
        return {mix(255), mix(0), mix(255 - rise)};
    }
}

} // namespace

Components LabelComponents(std::span<const std::uint32_t> keys, int width, int height) {
    // Runs of equal keys along each row, joined with the runs of the row above that they touch and
    // share their key with: far fewer joins than pixel by pixel.
    struct Run {
        std::int32_t start; // index of its first pixel
        std::int32_t from;  // column of its first pixel
        std::int32_t to;    // column after its last pixel
    };
    std::vector<Run> runs;
    runs.reserve(keys.size()); // at most one run per pixel; only the pages used are touched
    std::vector<std::size_t> rowRuns(static_cast<std::size_t>(height) + 1, 0);
    for (int y = 0; y < height; ++y) {
        rowRuns[static_cast<std::size_t>(y)] = runs.size();
        const std::uint32_t* row =
            keys.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (int x = 0; x < width;) {
            int end = x + 1;
            while (end < width && row[end] == row[x]) {
                ++end;
            }
            runs.push_back({y * width + x, x, end});
            x = end;
        }
    }
    rowRuns[static_cast<std::size_t>(height)] = runs.size();

    DisjointPixels sets(runs.size());
    for (int y = 1; y < height; ++y) {
        std::size_t above = rowRuns[static_cast<std::size_t>(y) - 1];
        const std::size_t aboveEnd = rowRuns[static_cast<std::size_t>(y)];
        for (std::size_t run = aboveEnd; run < rowRuns[static_cast<std::size_t>(y) + 1]; ++run) {
            const Run& current = runs[run];
            while (above < aboveEnd && runs[above].to <= current.from) {
                ++above;
            }
            const std::uint32_t key = keys[static_cast<std::size_t>(current.start)];
            for (std::size_t other = above; other < aboveEnd && runs[other].from < current.to; ++other) {
                if (keys[static_cast<std::size_t>(runs[other].start)] == key) {
                    sets.join(static_cast<std::int32_t>(run), static_cast<std::int32_t>(other));
                }
            }
        }
    }

    const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    Components components;
    components.label.resize(count);
    std::vector<std::int32_t> runLabel(runs.size());
    for (std::size_t run = 0; run < runs.size(); ++run) {
        // Runs come in page order and a root is the first run of its set, so it is numbered first.
        const auto root = static_cast<std::size_t>(sets.root(static_cast<std::int32_t>(run)));
        if (root == run) {
            runLabel[run] = static_cast<std::int32_t>(components.size.size());
            components.size.push_back(0);
        } else {
            runLabel[run] = runLabel[root];
        }
        const Run& r = runs[run];
        components.size[static_cast<std::size_t>(runLabel[run])] += r.to - r.from;
        std::fill_n(components.label.begin() + r.start, r.to - r.from, runLabel[run]);
    }
    return components;
}

bool IsWhitePixel(const Image32& outline, int x, int y) {
    return outline.red(x, y) == 255 && outline.green(x, y) == 255 && outline.blue(x, y) == 255;
}

std::vector<std::uint32_t> WhiteMask(const Image32& outline) {
    const auto width = static_cast<std::size_t>(outline.width());
    std::vector<std::uint32_t> mask(width * static_cast<std::size_t>(outline.height()));
    for (int y = 0; y < outline.height(); ++y) {
        const std::uint8_t* pixel = outline.bytes().data() + outline.offsetOf(0, y);
        std::uint32_t* out = mask.data() + static_cast<std::size_t>(y) * width;
        for (std::size_t x = 0; x < width; ++x, pixel += Image32::BytesPerPixel) {
            out[x] = pixel[0] == 255 && pixel[1] == 255 && pixel[2] == 255 ? 1 : 0;
        }
    }
    return mask;
}

PageFigures CountPageAreas(const Image32& outline) {
    const std::vector<std::uint32_t> mask = WhiteMask(outline);
    const Components components = LabelComponents(mask, outline.width(), outline.height());
    // The key of a component is the key of any of its pixels; find one per component.
    std::vector<std::uint32_t> keyOf(components.size.size());
    for (std::size_t at = 0; at < mask.size(); ++at) {
        keyOf[static_cast<std::size_t>(components.label[at])] = mask[at];
    }
    PageFigures figures;
    figures.pixels = static_cast<int>(mask.size());
    for (std::size_t c = 0; c < components.size.size(); ++c) {
        const int size = components.size[c];
        if (keyOf[c] == 1) {
            ++(size >= SmallestAreaToColour ? figures.areasToColour : figures.tooSmall);
        } else {
            figures.blackPixels += size;
            if (size <= LargestSpeck) {
                ++figures.specks;
            }
        }
    }
    return figures;
}

Image32 TintedAreas(const Image32& outline) {
    const Components areas = LabelComponents(WhiteMask(outline), outline.width(), outline.height());
    Image32 tinted = outline;
    for (int y = 0; y < outline.height(); ++y) {
        for (int x = 0; x < outline.width(); ++x) {
            if (!IsWhitePixel(outline, x, y)) {
                continue;
            }
            const std::int32_t area = areas.label[static_cast<std::size_t>(y * outline.width() + x)];
            if (areas.size[static_cast<std::size_t>(area)] < SmallestAreaToColour) {
                tinted.setPixel(x, y, 255, 40, 40);
            } else {
                const auto colour = LightColour(area);
                tinted.setPixel(x, y, colour[0], colour[1], colour[2]);
            }
        }
    }
    return tinted;
}

} // namespace edgewise
