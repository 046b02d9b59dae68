#include "AreaCounting.h"

#include <numeric>

namespace edgewise {

namespace {

// Union-find over pixel indices; a root is always the smallest index of its set.
class DisjointPixels {
public:
    explicit DisjointPixels(std::size_t count) : parent_(count) {
        std::iota(parent_.begin(), parent_.end(), 0);
    }
    std::int32_t root(std::int32_t at) {
        while (parent_[static_cast<std::size_t>(at)] != at) {
            auto& up = parent_[static_cast<std::size_t>(at)];
            up = parent_[static_cast<std::size_t>(up)]; // path halving
            at = up;
        }
        return at;
    }
    void join(std::int32_t a, std::int32_t b) {
        a = root(a);
        b = root(b);
        if (a < b) {
            parent_[static_cast<std::size_t>(b)] = a;
        } else if (b < a) {
            parent_[static_cast<std::size_t>(a)] = b;
        }
    }

private:
    std::vector<std::int32_t> parent_;
};

} // namespace

Components LabelComponents(std::span<const std::uint32_t> keys, int width, int height) {
    const auto count = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    DisjointPixels sets(count);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto at = static_cast<std::int32_t>(y * width + x);
            const std::uint32_t key = keys[static_cast<std::size_t>(at)];
            if (x > 0 && keys[static_cast<std::size_t>(at - 1)] == key) {
                sets.join(at, at - 1);
            }
            if (y > 0 && keys[static_cast<std::size_t>(at - width)] == key) {
                sets.join(at, at - width);
            }
        }
    }
    Components components;
    components.label.assign(count, -1);
    for (std::size_t at = 0; at < count; ++at) {
        // A root comes before every other pixel of its set, so it is numbered first.
        const auto root = static_cast<std::size_t>(sets.root(static_cast<std::int32_t>(at)));
        if (root == at) {
            components.label[at] = static_cast<std::int32_t>(components.size.size());
            components.size.push_back(0);
        } else {
            components.label[at] = components.label[root];
        }
        ++components.size[static_cast<std::size_t>(components.label[at])];
    }
    return components;
}

bool IsWhitePixel(const Image32& outline, int x, int y) {
    return outline.red(x, y) == 255 && outline.green(x, y) == 255 && outline.blue(x, y) == 255;
}

std::vector<std::uint32_t> WhiteMask(const Image32& outline) {
    std::vector<std::uint32_t> mask(static_cast<std::size_t>(outline.width()) *
                                    static_cast<std::size_t>(outline.height()));
    for (int y = 0; y < outline.height(); ++y) {
        for (int x = 0; x < outline.width(); ++x) {
            mask[static_cast<std::size_t>(y * outline.width() + x)] = IsWhitePixel(outline, x, y) ? 1 : 0;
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

} // namespace edgewise
