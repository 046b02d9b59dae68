#pragma once

#include "Image32.h"
#include "settings/OutlineSettings.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

// The three passes of the outline pipeline, one pixel column at a time. ProcessImage runs them with
// its progress, pump and stop calls between columns; the whole-pass functions run the same column
// code without them (for benchmarks and tests).
namespace edgewise {

// One colour channel of a picture, stored column by column so that one pixel column is contiguous,
// with a zero border all round. A zero neighbour adds nothing to a sum and cannot overflow a product,
// so it behaves exactly like a neighbour that is left out, and the passes need no edge tests.
class ChannelPlane {
public:
    using Value = std::uint16_t; // a channel value 0..255; 16 bits keep the planes small and the sums short
    static constexpr int Border = 2; // the filter reaches two pixels out

    ChannelPlane(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }

    // Pixel (x, 0) of column x; valid for x and y from -Border to size - 1 + Border.
    Value* column(int x) { return &values_[index(x, 0)]; }
    const Value* column(int x) const { return &values_[index(x, 0)]; }
    int at(int x, int y) const { return values_[index(x, y)]; }
    // Distance between the starts of two neighbouring columns.
    int stride() const { return stride_; }

private:
    std::size_t index(int x, int y) const {
        return static_cast<std::size_t>(x + Border) * static_cast<std::size_t>(stride_) +
               static_cast<std::size_t>(y + Border);
    }

    int width_;
    int height_;
    int stride_;
    std::vector<Value> values_;
};

// A picture as three planes, red first: the order in which the filter forms its sums.
struct PlanarPicture {
    enum Channel { Red = 0, Green = 1, Blue = 2 };

    PlanarPicture(int width, int height);

    int width() const { return channels[Red].width(); }
    int height() const { return channels[Red].height(); }

    std::array<ChannelPlane, 3> channels;
};

// The colour bytes of a 32-bit image as planes.
PlanarPicture ToPlanes(const Image32& image);
// Writes the colour bytes of every pixel of image (same size); the unused byte is left alone.
void WritePlanes(const PlanarPicture& planes, Image32& image);

// 3 x 3 smoothing of column x: each channel is the sum of the pixel and its eight neighbours
// inside the picture, divided by 9 whatever their number. Cannot overflow.
void SmoothColumn(const PlanarPicture& plain, PlanarPicture& work, int x);

// What the level search does to each channel value for one Converting value: the smallest k from 1
// to N with v < k * 255 div N turns v into (k - 1) * 255 div N; no such k leaves v alone. Built in
// closed form, so its cost does not depend on N. The 32-bit level test overflows for
// k >= 8,421,505; a value whose search reaches such a k cannot be posterised.
class PosterisationTable {
public:
    static constexpr std::int32_t FirstOverflowingLevel = 8'421'505;

    explicit PosterisationTable(std::int32_t converting);

    std::int32_t converting() const { return converting_; }
    // The search goes at least as far for a larger value, so the values that overflow are all
    // those from one value up.
    bool overflows(int value) const { return value >= firstOverflowing_; }
    // False when no channel value overflows, so that a column need not be searched for one.
    bool canOverflow() const { return firstOverflowing_ <= 255; }
    // Only meaningful for values that do not overflow.
    int level(int value) const { return levels_[static_cast<std::size_t>(value)]; }

    // The levels never fall as the value grows. With few levels (2, 3 or 4, as the options offer)
    // they are also level(0) plus the rises at the values where they occur, which a column loop can
    // add up without looking anything up.
    static constexpr int MaxRises = 4;
    struct Rise {
        ChannelPlane::Value from = 0;
        ChannelPlane::Value by = 0;
    };
    bool fewRises() const { return fewRises_; }
    // The rises that occur, lowest first; only meaningful with fewRises().
    std::span<const Rise> rises() const { return std::span(rises_).first(riseCount_); }

private:
    std::int32_t converting_;
    int firstOverflowing_ = 256;
    std::array<ChannelPlane::Value, 256> levels_{};
    bool fewRises_ = false;
    std::array<Rise, MaxRises> rises_{};
    std::size_t riseCount_ = 0;
};

// Posterises column x in place; throws std::overflow_error "Integer overflow" when a value of the
// column cannot be posterised.
void PosteriseColumn(PlanarPicture& work, int x, const PosterisationTable& table);

// The filter settings as they stand for one column (settings change only between columns).
struct FilterSnapshot {
    std::array<std::int32_t, OutlineSettings::FilterSize * OutlineSettings::FilterSize> weights{};
    std::int32_t scale = 1;
    std::int32_t offset = 0;

    static FilterSnapshot Of(const OutlineSettings& settings);

    // True when 255 x (sum of |weights|) + |Offset| fits in 32 bits: then no product, partial sum,
    // quotient or offset addition can overflow, whatever the picture.
    bool cannotOverflow() const;
    // True when every sum lies in -32,768..32,767 whatever the picture: 255 x the positive weights
    // is at most 32,767 and 255 x the negative ones at least -32,768.
    bool sumsFitSixteenBits() const;

    friend bool operator==(const FilterSnapshot&, const FilterSnapshot&) = default;
};

// The sums s of one channel for which s div Scale + Offset >= 255, i.e. the channel comes out of
// the clamp at 255. Valid when the snapshot cannot overflow and Scale is not 0.
struct WhiteBand {
    std::int32_t low;
    std::int32_t high;
    bool empty;

    static WhiteBand For(std::int32_t scale, std::int32_t offset);
    bool contains(std::int32_t sum) const { return !empty && sum >= low && sum <= high; }
};

// Filter and threshold, one column at a time: the pixel of outline becomes white when every channel
// of the filtered value reaches 255, otherwise black. Holds its working sums between columns, and
// the columns' results until writeOutline puts them into the picture row by row: written column by
// column, every pixel would land on another row, which cost a third of the pass.
class OutlineFilter {
public:
    OutlineFilter(int width, int height);

    // Columns are taken in order, from 0 (each column method below likewise).
    // Picks the fast path when the snapshot cannot overflow, in 16 bits when its sums fit them,
    // else the checked one. Throws std::overflow_error "Integer overflow" or std::runtime_error
    // "Division by zero" (Scale 0); at each pixel the sums are formed, and checked, before the
    // division.
    void column(const PlanarPicture& work, int x, const FilterSnapshot& filter);

    // Plain 32-bit arithmetic; only for snapshots that cannot overflow and Scale != 0. The values
    // under equal weights are added first (in 16 bits: at most 25 x 255), then multiplied once.
    void fastColumn(const PlanarPicture& work, int x, const FilterSnapshot& filter);
    // Every sum formed in 16 bits, sixteen rows at a time (a column of fewer rows takes the fast
    // path); only for snapshots that cannot overflow, whose sums fit 16 bits, and Scale != 0.
    void narrowColumn(const PlanarPicture& work, int x, const FilterSnapshot& filter);
    // Every product and partial sum checked, in the order dx outer, dy inner.
    void checkedColumn(const PlanarPicture& work, int x, const FilterSnapshot& filter);

    // Sets the colour bytes of every pixel of outline (the filter's size) from the columns done so
    // far, white or black; the unused byte is left alone. The columns reach it eight at a time,
    // and with the last column; columns not there yet come out black.
    void writeOutline(Image32& outline) const;

    static constexpr int Taps = OutlineSettings::FilterSize * OutlineSettings::FilterSize;

    // The kernel positions that share one non-zero weight, as offsets from the centre pixel.
    struct WeightGroup {
        std::int32_t weight = 0;
        std::uint16_t residue = 0; // the weight modulo 2^16, for sums formed in 16 bits
        int count = 0;
        std::array<std::ptrdiff_t, Taps> offsets{};
    };

private:
    enum class Path { Narrow, Fast, Checked };

    // What depends only on the snapshot, worked out again when it changes.
    void prepare(const FilterSnapshot& filter, std::ptrdiff_t stride);
    void keepColumn(int x);
    // The flags of column x, 1 for the pixels that come out white.
    std::uint8_t* whiteOf(int x);

    FilterSnapshot prepared_;
    std::ptrdiff_t preparedStride_ = -1; // -1: nothing prepared yet
    Path path_ = Path::Checked;
    WhiteBand band_{};
    std::array<WeightGroup, Taps> groups_{};
    int groupCount_ = 0;

    std::vector<ChannelPlane::Value> zeros_;   // fast path: stands in for a missing column
    std::vector<ChannelPlane::Value> partial_; // fast path: the values under one weight, added
    std::vector<std::int32_t> sums_;           // fast path: one channel
    std::vector<std::int64_t> wideSums_;       // checked path: 3 x height
    std::vector<std::uint8_t> overflowed_;     // checked path: 3 x height
    int width_;
    int height_;
    static constexpr std::size_t BlockColumns = 8;
    std::vector<std::uint8_t> columns_; // the flags of up to 8 columns, column after column
    std::vector<std::uint8_t> done_;    // the flags of the columns turned so far, row after row
};

// Whole passes without progress, pump or stop calls.
void SmoothingPass(const PlanarPicture& plain, PlanarPicture& work);
void PosterisationPass(PlanarPicture& work, std::int32_t converting);
void FilterPass(const PlanarPicture& work, const FilterSnapshot& filter, Image32& outline);

} // namespace edgewise
