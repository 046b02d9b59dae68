#pragma once

#include <array>
#include <cstdint>

namespace edgewise {

// All parameters of loading and of the outline pipeline. The record puts no limits on any field.
struct OutlineSettings {
    static constexpr int FilterSize = 5;

    std::int32_t Loading = 0;    // 0 = cut, anything else = stretch
    bool MakeSmoothing = false;  // posterise and filter the smoothed picture
    std::int32_t Converting = 0; // posterisation levels per channel
    // Filter[x][y], x and y from 1 to 5, stored x outer, y inner.
    std::array<std::int32_t, FilterSize * FilterSize> Filter{};
    std::int32_t Scale = 0;
    std::int32_t Offset = 0;

    // x is the kernel column (1 = leftmost), y the kernel row (1 = top).
    static constexpr int filterIndex(int x, int y) { return (x - 1) * FilterSize + (y - 1); }
    std::int32_t& filter(int x, int y) { return Filter[filterIndex(x, y)]; }
    std::int32_t filter(int x, int y) const { return Filter[filterIndex(x, y)]; }

    friend bool operator==(const OutlineSettings&, const OutlineSettings&) = default;
};

// Fills the built-in values: 0 on the outer ring, -5 on the inner ring, 100 at the centre,
// Scale 1, Offset 300, no smoothing, 2 levels, cut.
void InitDefaultSettings(OutlineSettings& defaultSettings);

} // namespace edgewise
