// The filter and threshold pass: three paths to the same flags, and the flags put into the outline.
#include "OutlinePasses.h"
#include "PassLanes.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <span>
#include <stdexcept>

namespace edgewise {

namespace {

using namespace lanes;

// The flags are moved as words and registers whose bytes must lie in memory in their order.
static_assert(std::endian::native == std::endian::little, "byte i of a word is the i-th byte in memory");

constexpr std::int64_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr int FilterTaps = OutlineSettings::FilterSize * OutlineSettings::FilterSize;

[[noreturn]] void ThrowDivisionByZero() {
    throw std::runtime_error("Division by zero");
}

constexpr bool FitsInt32(std::int64_t value) {
    return value >= Int32Min && value <= Int32Max;
}

// Kernel position of a tap in the stored order (x outer, y inner), which is the visiting order.
constexpr int TapDx(int tap) {
    return tap / OutlineSettings::FilterSize - 2;
}
constexpr int TapDy(int tap) {
    return tap % OutlineSettings::FilterSize - 2;
}

bool FitsInt16(std::int32_t value) {
    return value >= std::numeric_limits<std::int16_t>::min() &&
           value <= std::numeric_limits<std::int16_t>::max();
}

// The column loops below are built twice, for AVX2 and for the baseline (lanes::BuiltTwice):
// integer arithmetic, so both give the same values. Each copy is a function of its own, never
// inlined into its callers, which keeps each loop on its own.
// partial[y] (+)= a[y] + b[y] + c[y] + d[y]: four columns per sweep over partial. At most
// 25 x 255 in the end, so 16 bits suffice.
[[gnu::always_inline]] inline void AddFourColumnsLoop(Value* partial, const Value* a, const Value* b,
                                                      const Value* c, const Value* d, int height,
                                                      bool first) {
    if (first) {
        for (int y = 0; y < height; ++y) {
            partial[y] = static_cast<Value>(a[y] + b[y] + c[y] + d[y]);
        }
        return;
    }
    for (int y = 0; y < height; ++y) {
        partial[y] = static_cast<Value>(partial[y] + a[y] + b[y] + c[y] + d[y]);
    }
}
constexpr lanes::BuiltTwice<AddFourColumnsLoop> AddFourColumns{};

// One of the four inputs of a sweep that has fewer than four columns left.
const Value* OrZeros(std::span<const Value*> columns, std::size_t at, const Value* zeros) {
    return at < columns.size() ? columns[at] : zeros;
}

// sums[y] (+)= weight * values[y]; the first group of a column sets the sums instead of adding to
// them. With a 16-bit weight the compiler uses widening 16 x 16 -> 32 bit multiplies, which SSE2
// has and a full 32-bit multiply lacks.
[[gnu::always_inline]] inline void AddWeighted16Loop(std::int32_t* sums, const Value* values,
                                                     std::int16_t weight, int height, bool first) {
    if (first) {
        for (int y = 0; y < height; ++y) {
            sums[y] = static_cast<std::int32_t>(weight) *
                      static_cast<std::int32_t>(static_cast<std::int16_t>(values[y]));
        }
        return;
    }
    for (int y = 0; y < height; ++y) {
        sums[y] += static_cast<std::int32_t>(weight) *
                   static_cast<std::int32_t>(static_cast<std::int16_t>(values[y]));
    }
}
constexpr lanes::BuiltTwice<AddWeighted16Loop> AddWeighted16{};
[[gnu::always_inline]] inline void AddWeighted32Loop(std::int32_t* sums, const Value* values,
                                                     std::int32_t weight, int height, bool first) {
    if (first) {
        for (int y = 0; y < height; ++y) {
            sums[y] = weight * static_cast<std::int32_t>(values[y]);
        }
        return;
    }
    for (int y = 0; y < height; ++y) {
        sums[y] += weight * static_cast<std::int32_t>(values[y]);
    }
}
constexpr lanes::BuiltTwice<AddWeighted32Loop> AddWeighted32{};

// sums[y] (+)= weight * (rest[y] + a[y] + b[y] + c[y] + d[y]): the last four columns under one
// 16-bit weight added and multiplied in one sweep, without storing their sum. The five values
// add up to at most 25 x 255, which a signed 16-bit value holds.
[[gnu::always_inline]] inline void AddWeightedFiveLoop(std::int32_t* sums, const Value* rest, const Value* a,
                                                       const Value* b, const Value* c, const Value* d,
                                                       std::int16_t weight, int height, bool first) {
    const auto term = [&](int y) {
        const auto values = static_cast<std::int16_t>(rest[y] + a[y] + b[y] + c[y] + d[y]);
        return static_cast<std::int32_t>(weight) * static_cast<std::int32_t>(values);
    };
    if (first) {
        for (int y = 0; y < height; ++y) {
            sums[y] = term(y);
        }
        return;
    }
    for (int y = 0; y < height; ++y) {
        sums[y] += term(y);
    }
}
constexpr lanes::BuiltTwice<AddWeightedFiveLoop> AddWeightedFive{};

// white[y] stays set only while every channel's sum lies in low..high (low <= high): one unsigned
// comparison of the distance from low, on words as wide as the sums so that nothing is repacked.
// The first channel sets white[y] instead.
[[gnu::always_inline]] inline void KeepWhiteInBandLoop(std::uint8_t* white, const std::int32_t* sums,
                                                       std::int32_t low, std::int32_t high, int height,
                                                       bool first) {
    const auto from = static_cast<std::uint32_t>(low);
    const std::uint32_t span = static_cast<std::uint32_t>(high) - from;
    if (first) {
        for (int y = 0; y < height; ++y) {
            white[y] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(sums[y]) - from <= span);
        }
        return;
    }
    for (int y = 0; y < height; ++y) {
        white[y] &= static_cast<std::uint8_t>(static_cast<std::uint32_t>(sums[y]) - from <= span);
    }
}
constexpr lanes::BuiltTwice<KeepWhiteInBandLoop> KeepWhiteInBand{};

// The flags of sixteen rows, 1 or 0 a byte.
using Flags16 = std::int8_t __attribute__((vector_size(16)));

// white[y] = 1 when every channel's sum at y lies in the band, else 0, with every sum formed in
// 16 bits: for a kernel whose sums all lie in -32,768..32,767 the sum taken modulo 2^16 is the
// sum itself, and so is the distance from low that the band test compares. Blocks of rows as
// wide as a few vector registers, each value loaded once per tap; the rows left over are taken
// a register at a time, the last one again from the end. The block is inlined by force: left a
// function of its own it would be built for the baseline processor only. For columns of at least
// one register.
[[gnu::always_inline]] inline void KeepWhiteNarrowLoop(const std::array<const Value*, 3>& centres,
                                                       std::span<const OutlineFilter::WeightGroup> groups,
                                                       std::uint16_t low, std::uint16_t span, int height,
                                                       std::uint8_t* white) {
    const auto rowsFrom = [&]<std::size_t Registers>(int y) __attribute__((always_inline)) {
        std::array<Mask16, Registers> inBand;
        inBand.fill(~Mask16{});
        for (const Value* centre : centres) {
            std::array<Lanes16, Registers> sums{};
            for (const OutlineFilter::WeightGroup& group : groups) {
                std::array<Lanes16, Registers> values{};
                for (int i = 0; i < group.count; ++i) {
                    const Value* at = centre + group.offsets[static_cast<std::size_t>(i)] + y;
#pragma GCC unroll 4
                    for (std::size_t r = 0; r < Registers; ++r) {
                        Lanes16 lanes;
                        std::memcpy(&lanes, at + r * LaneCount, sizeof lanes);
                        values[r] += lanes;
                    }
                }
#pragma GCC unroll 4
                for (std::size_t r = 0; r < Registers; ++r) {
                    sums[r] += values[r] * group.residue;
                }
            }
#pragma GCC unroll 4
            for (std::size_t r = 0; r < Registers; ++r) {
                inBand[r] &= (sums[r] - low) <= span;
            }
        }
#pragma GCC unroll 4
        for (std::size_t r = 0; r < Registers; ++r) {
            const Flags16 flags = __builtin_convertvector(inBand[r], Flags16) & 1;
            std::memcpy(white + y + r * LaneCount, &flags, sizeof flags);
        }
    };
    constexpr int Block = 4 * LaneCount;
    int y = 0;
    for (; y + Block <= height; y += Block) {
        rowsFrom.template operator()<4>(y);
    }
    for (; y + LaneCount <= height; y += LaneCount) {
        rowsFrom.template operator()<1>(y);
    }
    if (y < height) {
        rowsFrom.template operator()<1>(height - LaneCount);
    }
}
constexpr lanes::BuiltTwice<KeepWhiteNarrowLoop> KeepWhiteNarrow{};

// Sixteen rows of eight columns of flags, the columns `height` apart from columns + top, as eight
// bytes a row into rows + top * stride: bytes, then pairs, then fours of columns interleaved.
using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
using Pairs8 = std::uint16_t __attribute__((vector_size(16)));
using Fours4 = std::uint32_t __attribute__((vector_size(16)));
using Rows2 = std::uint64_t __attribute__((vector_size(16)));
constexpr int TurnedRows = 16;

void TurnEightColumns(const std::uint8_t* columns, std::size_t height, std::size_t top, std::uint8_t* rows,
                      std::size_t stride) {
    std::array<Bytes16, 8> column;
    for (std::size_t j = 0; j < column.size(); ++j) {
        std::memcpy(&column[j], columns + j * height + top, sizeof column[j]);
    }
    // Words of two columns: rows 0 to 7 and rows 8 to 15 of columns 2k and 2k + 1.
    std::array<Pairs8, 8> pairs;
    for (std::size_t k = 0; k < 4; ++k) {
        const Bytes16 a = column[2 * k];
        const Bytes16 b = column[2 * k + 1];
        pairs[2 * k] = reinterpret_cast<Pairs8>(
            __builtin_shufflevector(a, b, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
        pairs[2 * k + 1] = reinterpret_cast<Pairs8>(
            __builtin_shufflevector(a, b, 8, 24, 9, 25, 10, 26, 11, 27, 12, 28, 13, 29, 14, 30, 15, 31));
    }
    // Double words of four columns, rows 4h to 4h + 3, for columns 0 to 3 and 4 to 7.
    std::array<Fours4, 4> low;
    std::array<Fours4, 4> high;
    for (std::size_t half = 0; half < 2; ++half) {
        std::array<Fours4, 4>& fours = half == 0 ? low : high;
        for (std::size_t h = 0; h < 2; ++h) {
            const Pairs8 a = pairs[4 * half + h];
            const Pairs8 b = pairs[4 * half + 2 + h];
            fours[2 * h] = reinterpret_cast<Fours4>(__builtin_shufflevector(a, b, 0, 8, 1, 9, 2, 10, 3, 11));
            fours[2 * h + 1] =
                reinterpret_cast<Fours4>(__builtin_shufflevector(a, b, 4, 12, 5, 13, 6, 14, 7, 15));
        }
    }
    for (std::size_t q = 0; q < 4; ++q) {
        const std::array<Rows2, 2> both{
            reinterpret_cast<Rows2>(__builtin_shufflevector(low[q], high[q], 0, 4, 1, 5)),
            reinterpret_cast<Rows2>(__builtin_shufflevector(low[q], high[q], 2, 6, 3, 7))};
        for (std::size_t i = 0; i < 4; ++i) {
            const std::uint64_t row = both[i / 2][i % 2];
            std::memcpy(rows + (top + 4 * q + i) * stride, &row, sizeof row);
        }
    }
}

// The colour bytes of one row of pixels from their flags: 1 white, 0 black; the unused byte is
// kept. Whole pixels at a time, which the compiler turns into vector blends.
[[gnu::always_inline]] inline void WriteOutlineRowLoop(std::span<std::uint8_t> pixels,
                                                       std::span<const std::uint8_t> flags) {
    const std::size_t count = flags.size();
    for (std::size_t x = 0; x < count; ++x) {
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, pixels.data() + x * Image32::BytesPerPixel, sizeof pixel);
        const std::uint32_t colour = 0x00FF'FFFFu * flags[x];
        pixel = (pixel & 0xFF00'0000u) | colour; // little-endian: the unused byte is the high one
        std::memcpy(pixels.data() + x * Image32::BytesPerPixel, &pixel, sizeof pixel);
    }
}
constexpr lanes::BuiltTwice<WriteOutlineRowLoop> WriteOutlineRow{};

} // namespace

FilterSnapshot FilterSnapshot::Of(const OutlineSettings& settings) {
    FilterSnapshot snapshot;
    snapshot.weights = settings.Filter;
    snapshot.scale = settings.Scale;
    snapshot.offset = settings.Offset;
    return snapshot;
}

bool FilterSnapshot::cannotOverflow() const {
    std::int64_t magnitude = 0;
    for (const std::int32_t weight : weights) {
        magnitude += std::abs(static_cast<std::int64_t>(weight));
    }
    return 255 * magnitude + std::abs(static_cast<std::int64_t>(offset)) <= Int32Max;
}

bool FilterSnapshot::sumsFitSixteenBits() const {
    std::int64_t positive = 0;
    std::int64_t negative = 0;
    for (const std::int32_t weight : weights) {
        (weight > 0 ? positive : negative) += weight;
    }
    return 255 * positive <= std::numeric_limits<std::int16_t>::max() &&
           255 * negative >= std::numeric_limits<std::int16_t>::min();
}

WhiteBand WhiteBand::For(std::int32_t scale, std::int32_t offset) {
    // s div d + Offset >= 255 <=> trunc(s / d) >= t with t = 255 - Offset. For d > 0 the smallest
    // such s is t * d when t >= 1, and (t - 1) * d + 1 when t <= 0 (truncation rounds negative
    // quotients up). For d < 0, trunc(s / d) = trunc(-s / -d), so the band is mirrored.
    const std::int64_t target = 255 - static_cast<std::int64_t>(offset);
    const std::int64_t divisor = std::abs(static_cast<std::int64_t>(scale));
    const std::int64_t lowest = target >= 1 ? target * divisor : (target - 1) * divisor + 1;
    WhiteBand band{};
    if (scale > 0) {
        band.empty = lowest > Int32Max;
        band.low = static_cast<std::int32_t>(std::clamp(lowest, Int32Min, Int32Max));
        band.high = static_cast<std::int32_t>(Int32Max);
    } else {
        band.empty = -lowest < Int32Min;
        band.low = static_cast<std::int32_t>(Int32Min);
        band.high = static_cast<std::int32_t>(std::clamp(-lowest, Int32Min, Int32Max));
    }
    return band;
}

OutlineFilter::OutlineFilter(int width, int height)
    : zeros_(static_cast<std::size_t>(height) + 2 * ChannelPlane::Border),
      partial_(static_cast<std::size_t>(height)), sums_(static_cast<std::size_t>(height)),
      wideSums_(3 * static_cast<std::size_t>(height)), overflowed_(3 * static_cast<std::size_t>(height)),
      width_(width), height_(height), columns_(BlockColumns * static_cast<std::size_t>(height)),
      done_(static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {}

std::uint8_t* OutlineFilter::whiteOf(int x) {
    return &columns_[static_cast<std::size_t>(x % BlockColumns) * static_cast<std::size_t>(height_)];
}

void OutlineFilter::keepColumn(int x) {
    // Written row by row, every pixel of a column would land on another row; eight columns at a
    // time are turned into eight bytes of each row instead.
    const int lane = x % BlockColumns;
    if (lane != BlockColumns - 1 && x != width_ - 1) {
        return;
    }
    const auto first = static_cast<std::size_t>(x - lane);
    const auto count = static_cast<std::size_t>(lane) + 1;
    const auto stride = static_cast<std::size_t>(width_);
    const auto height = static_cast<std::size_t>(height_);
    std::uint8_t* rows = &done_[first];
    if (count == BlockColumns && height >= TurnedRows) {
        ForEachBlockToTheEdge(height_, TurnedRows, [&](int top) {
            TurnEightColumns(columns_.data(), height, static_cast<std::size_t>(top), rows, stride);
        });
        return;
    }
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t j = 0; j < count; ++j) {
            rows[y * stride + j] = columns_[j * height + y];
        }
    }
}

void OutlineFilter::writeOutline(Image32& outline) const {
    const std::span<std::uint8_t> bytes = outline.bytes();
    const std::span<const std::uint8_t> flags(done_);
    for (int y = 0; y < height_; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        WriteOutlineRow(
            bytes.subspan(outline.offsetOf(0, y), static_cast<std::size_t>(width_) * Image32::BytesPerPixel),
            flags.subspan(row, static_cast<std::size_t>(width_)));
    }
}

void OutlineFilter::column(const PlanarPicture& work, int x, const FilterSnapshot& filter) {
    prepare(filter, work.channels[0].stride());
    switch (path_) {
    case Path::Narrow:
        narrowColumn(work, x, filter);
        return;
    case Path::Fast:
        fastColumn(work, x, filter);
        return;
    case Path::Checked:
        checkedColumn(work, x, filter);
        return;
    }
}

void OutlineFilter::prepare(const FilterSnapshot& filter, std::ptrdiff_t stride) {
    if (filter == prepared_ && stride == preparedStride_) {
        return;
    }
    prepared_ = filter;
    preparedStride_ = stride;
    // The 16-bit sums cannot overflow, but the offset added to their quotient still can.
    const bool fast = filter.scale != 0 && filter.cannotOverflow();
    path_ = !fast ? Path::Checked : filter.sumsFitSixteenBits() ? Path::Narrow : Path::Fast;
    if (filter.scale != 0) {
        band_ = WhiteBand::For(filter.scale, filter.offset);
    }
    groupCount_ = 0;
    for (int tap = 0; tap < Taps; ++tap) {
        const std::int32_t weight = filter.weights[static_cast<std::size_t>(tap)];
        if (weight == 0) {
            continue; // adds nothing
        }
        auto group = std::find_if(groups_.begin(), groups_.begin() + groupCount_,
                                  [weight](const WeightGroup& g) { return g.weight == weight; });
        if (group == groups_.begin() + groupCount_) {
            ++groupCount_;
            group->weight = weight;
            group->residue = static_cast<std::uint16_t>(weight);
            group->count = 0;
        }
        group->offsets[static_cast<std::size_t>(group->count++)] = TapDx(tap) * stride + TapDy(tap);
    }
}

void OutlineFilter::fastColumn(const PlanarPicture& work, int x, const FilterSnapshot& filter) {
    // No product or partial sum can leave 32 bits here, so adding the values under one weight
    // before multiplying gives the same sums as the visiting order.
    const int height = work.height();
    prepare(filter, work.channels[0].stride());
    const WhiteBand band = band_;
    std::int32_t* sums = sums_.data();
    Value* partial = partial_.data();
    std::uint8_t* white = whiteOf(x);
    const Value* zeros = zeros_.data() + ChannelPlane::Border;
    for (const auto& plane : work.channels) {
        const Value* centre = plane.column(x);
        bool first = true; // the first group sets the sums
        for (int g = 0; g < groupCount_; ++g) {
            const WeightGroup& group = groups_[static_cast<std::size_t>(g)];
            const bool narrow = FitsInt16(group.weight);
            const auto weight16 = static_cast<std::int16_t>(narrow ? group.weight : 0);
            if (group.count == 1) {
                if (narrow) {
                    AddWeighted16(sums, centre + group.offsets[0], weight16, height, first);
                } else {
                    AddWeighted32(sums, centre + group.offsets[0], group.weight, height, first);
                }
                first = false;
                continue;
            }
            // Only the first count entries are used; zeroing the rest would cost more than the sweeps.
            std::array<const Value*, Taps> columns; // NOLINT(cppcoreguidelines-pro-type-member-init)
            const auto count = static_cast<std::size_t>(group.count);
            for (std::size_t i = 0; i < count; ++i) {
                columns[i] = centre + group.offsets[i];
            }
            const std::span<const Value*> used(columns.data(), count);
            // Every sweep of four columns but the last goes into partial; the last is added and
            // multiplied in one sweep when the weight is 16 bits.
            const Value* rest = zeros;
            std::size_t i = 0;
            for (; count - i > 4 || (!narrow && i < count); i += 4) {
                AddFourColumns(partial, used[i], OrZeros(used, i + 1, zeros), OrZeros(used, i + 2, zeros),
                               OrZeros(used, i + 3, zeros), height, i == 0);
                rest = partial;
            }
            if (narrow) {
                AddWeightedFive(sums, rest, used[i], OrZeros(used, i + 1, zeros), OrZeros(used, i + 2, zeros),
                                OrZeros(used, i + 3, zeros), weight16, height, first);
            } else {
                AddWeighted32(sums, partial, group.weight, height, first);
            }
            first = false;
        }
        if (first) {
            std::fill(sums_.begin(), sums_.end(), 0); // every weight is 0
        }
        if (band.empty) {
            std::fill_n(white, height, 0); // no sum comes out white
            break;
        }
        KeepWhiteInBand(white, sums, band.low, band.high, height, &plane == &work.channels.front());
    }
    keepColumn(x);
}

void OutlineFilter::narrowColumn(const PlanarPicture& work, int x, const FilterSnapshot& filter) {
    if (work.height() < LaneCount) {
        fastColumn(work, x, filter); // the same sums, too few rows for a register
        return;
    }
    prepare(filter, work.channels[0].stride());
    const WhiteBand band = band_;
    constexpr std::int32_t Lowest = std::numeric_limits<std::int16_t>::min();
    constexpr std::int32_t Highest = std::numeric_limits<std::int16_t>::max();
    if (band.empty || band.low > Highest || band.high < Lowest) {
        std::fill_n(whiteOf(x), work.height(), 0); // no sum comes out white
        keepColumn(x);
        return;
    }
    // Every sum lies in Lowest..Highest, so the band can be cut to that range.
    const std::int32_t low = std::max(band.low, Lowest);
    const std::int32_t high = std::min(band.high, Highest);
    const std::array<const Value*, 3> centres{work.channels[0].column(x), work.channels[1].column(x),
                                              work.channels[2].column(x)};
    KeepWhiteNarrow(
        centres, std::span<const WeightGroup>(groups_.data(), static_cast<std::size_t>(groupCount_)),
        static_cast<std::uint16_t>(low), static_cast<std::uint16_t>(high - low), work.height(), whiteOf(x));
    keepColumn(x);
}

void OutlineFilter::checkedColumn(const PlanarPicture& work, int x, const FilterSnapshot& filter) {
    const int height = work.height();
    const auto rows = static_cast<std::size_t>(height);
    // Each pixel's sums receive their terms in the visiting order, so a 64-bit sum that is checked
    // after every term overflows exactly where the 32-bit one would.
    for (std::size_t c = 0; c < work.channels.size(); ++c) {
        std::int64_t* sums = &wideSums_[c * rows];
        std::uint8_t* overflowed = &overflowed_[c * rows];
        std::fill_n(sums, rows, 0);
        std::fill_n(overflowed, rows, 0);
        for (int tap = 0; tap < FilterTaps; ++tap) {
            const std::int64_t weight = filter.weights[static_cast<std::size_t>(tap)];
            if (weight == 0) {
                continue;
            }
            const Value* values = work.channels[c].column(x + TapDx(tap)) + TapDy(tap);
            for (int y = 0; y < height; ++y) {
                const std::int64_t product = weight * values[y];
                sums[y] += product;
                overflowed[y] |= static_cast<std::uint8_t>(!FitsInt32(product) || !FitsInt32(sums[y]));
            }
        }
    }
    const std::int64_t scale = filter.scale;
    const std::int64_t offset = filter.offset;
    std::uint8_t* whites = whiteOf(x);
    for (int y = 0; y < height; ++y) {
        const auto row = static_cast<std::size_t>(y);
        if (overflowed_[row] || overflowed_[rows + row] || overflowed_[2 * rows + row]) {
            ThrowIntegerOverflow();
        }
        if (scale == 0) {
            ThrowDivisionByZero();
        }
        bool white = true;
        for (std::size_t c = 0; c < work.channels.size(); ++c) {
            const std::int64_t sum = wideSums_[c * rows + row];
            const std::int64_t value =
                sum / scale + offset; // the quotient only leaves 32 bits for -2^31 / -1
            if (!FitsInt32(sum / scale) || !FitsInt32(value)) {
                ThrowIntegerOverflow();
            }
            white = white && value >= 255;
        }
        whites[row] = white ? 1 : 0;
    }
    keepColumn(x);
}

void FilterPass(const PlanarPicture& work, const FilterSnapshot& filter, Image32& outline) {
    OutlineFilter pass(work.width(), work.height());
    for (int x = 0; x < work.width(); ++x) {
        pass.column(work, x, filter);
    }
    pass.writeOutline(outline);
}

} // namespace edgewise
