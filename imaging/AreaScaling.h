#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace edgewise {

// One axis of a scaling: the picture's `source` pixels are scaled to `scaled` pixels, of which
// `count` pixels from index `first` on are kept.
struct ScaledAxis {
    std::int64_t source = 0;
    std::int64_t scaled = 0;
    std::int64_t first = 0;
    int count = 0;
};

// Scales a picture, given row by row in any order, and keeps a window of the scaled picture.
//
// An axis that shrinks (or keeps its size) averages the source area that each kept pixel covers:
// a source pixel weighs by the exact length of its overlap with the kept pixel, in units of
// 1 / scaled of a source pixel, and the weighted sum is divided once, rounded to nearest, at the
// end. So the result is exact integer arithmetic, the same bytes everywhere.
//
// An axis that grows repeats pixels: kept pixel d takes source pixel (2d + 1) * source /
// (2 * scaled), the one under its centre. Each colour stays as it is, so a thin dark line of a
// small drawing becomes a solid line two or three pixels wide rather than a grey band, which the
// outline's threshold would turn into a thick black smear.
class AreaScaler {
public:
    // Throws std::invalid_argument for sizes below 1, a window outside the scaled picture, or a
    // picture so large that the sums could overflow (more than 2^48 source pixels).
    AreaScaler(ScaledAxis horizontal, ScaledAxis vertical);

    // The source rows that some kept pixel needs, increasing.
    const std::vector<int>& neededRows() const { return neededRows_; }

    // Adds source row y: `source` pixels of the horizontal axis, 0x00RRGGBB. Rows that no kept
    // pixel needs are ignored; each needed row must be added exactly once.
    void addRow(int y, std::span<const std::uint32_t> row);

    // Kept pixel (x, y) of the window, 0x00RRGGBB, once every needed row was added.
    std::uint32_t pixel(int x, int y) const;

    int width() const { return horizontal_.count; }
    int height() const { return vertical_.count; }

private:
    // For each kept pixel, the source pixels it takes and their weights.
    struct Taps {
        std::vector<std::size_t> begin; // count + 1 entries into source and weight
        std::vector<int> source;
        std::vector<std::uint64_t> weight;
    };
    static Taps TapsFor(const ScaledAxis& axis);

    ScaledAxis horizontal_;
    ScaledAxis vertical_;
    Taps columns_;
    // Per source row: the kept rows it feeds and with what weight (rows without any are absent).
    std::vector<std::size_t> rowBegin_;
    std::vector<int> rowTarget_;
    std::vector<std::uint64_t> rowWeight_;
    std::vector<int> neededRows_;
    std::uint64_t total_ = 0;
    std::vector<std::uint64_t> rowSums_; // one source row reduced across, 3 sums per kept column
    std::vector<std::uint64_t> sums_;    // 3 sums per kept pixel: red, green, blue
};

} // namespace edgewise
