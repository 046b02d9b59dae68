#include "OutlinePasses.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <immintrin.h>
#include <limits>
#include <stdexcept>

namespace edgewise {

namespace {

constexpr std::int64_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();
constexpr int FilterTaps = OutlineSettings::FilterSize * OutlineSettings::FilterSize;

[[noreturn]] void ThrowIntegerOverflow() {
    throw std::overflow_error("Integer overflow");
}
[[noreturn]] void ThrowDivisionByZero() {
    throw std::runtime_error("Division by zero");
}

constexpr bool FitsInt32(std::int64_t value) {
    return value >= Int32Min && value <= Int32Max;
}

// A sum of nine channel values divided by 9, as a 16-bit high multiply so that the column loop
// vectorises; exact for every sum that can occur.
constexpr int MaxNineSum = 9 * 255;
constexpr std::uint16_t DivideByNine(std::uint16_t sum) {
    return static_cast<std::uint16_t>((static_cast<std::uint32_t>(sum) * 7282u) >> 16);
}
constexpr bool DivideByNineIsExact() {
    for (int sum = 0; sum <= MaxNineSum; ++sum) {
        if (DivideByNine(static_cast<std::uint16_t>(sum)) != sum / 9) {
            return false;
        }
    }
    return true;
}
static_assert(DivideByNineIsExact());

// Kernel position of a tap in the stored order (x outer, y inner), which is the visiting order.
constexpr int TapDx(int tap) {
    return tap / OutlineSettings::FilterSize - 2;
}
constexpr int TapDy(int tap) {
    return tap % OutlineSettings::FilterSize - 2;
}

using Value = ChannelPlane::Value;

bool FitsInt16(std::int32_t value) {
    return value >= std::numeric_limits<std::int16_t>::min() &&
           value <= std::numeric_limits<std::int16_t>::max();
}

// The column loops below are built twice, for AVX2 and for the baseline, and the loader picks one
// for the processor: integer arithmetic, so both give the same values. Being called through that
// choice, they are never inlined into their callers, which keeps each loop on its own.
// partial[y] (+)= a[y] + b[y] + c[y] + d[y]: four columns per sweep over partial. At most
// 25 x 255 in the end, so 16 bits suffice.
[[gnu::target_clones("avx2", "default")]] void AddFourColumns(Value* partial, const Value* a, const Value* b,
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

// One of the four inputs of a sweep that has fewer than four columns left.
const Value* OrZeros(std::span<const Value*> columns, std::size_t at, const Value* zeros) {
    return at < columns.size() ? columns[at] : zeros;
}

// sums[y] (+)= weight * values[y]; the first group of a column sets the sums instead of adding to
// them. With a 16-bit weight the compiler uses widening 16 x 16 -> 32 bit multiplies, which SSE2
// has and a full 32-bit multiply lacks.
[[gnu::target_clones("avx2", "default")]] void AddWeighted16(std::int32_t* sums, const Value* values,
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
[[gnu::target_clones("avx2", "default")]] void AddWeighted32(std::int32_t* sums, const Value* values,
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

// sums[y] (+)= weight * (rest[y] + a[y] + b[y] + c[y] + d[y]): the last four columns under one
// 16-bit weight added and multiplied in one sweep, without storing their sum. The five values
// add up to at most 25 x 255, which a signed 16-bit value holds.
[[gnu::target_clones("avx2", "default")]] void AddWeightedFive(std::int32_t* sums, const Value* rest,
                                                               const Value* a, const Value* b, const Value* c,
                                                               const Value* d, std::int16_t weight,
                                                               int height, bool first) {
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

// white[y] stays set only while every channel's sum lies in low..high (low <= high): one unsigned
// comparison of the distance from low, on words as wide as the sums so that nothing is repacked.
// The first channel sets white[y] instead.
[[gnu::target_clones("avx2", "default")]] void KeepWhiteInBand(std::uint8_t* white, const std::int32_t* sums,
                                                               std::int32_t low, std::int32_t high,
                                                               int height, bool first) {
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

// Sixteen channel values, or sixteen sums taken modulo 2^16, as one AVX2 register holds them.
using Lanes16 = std::uint16_t __attribute__((vector_size(32)));
using Mask16 = std::int16_t __attribute__((vector_size(32)));
using Flags16 = std::int8_t __attribute__((vector_size(16)));
constexpr int LaneCount = 16;

// white[y] = 1 when every channel's sum at y lies in the band, else 0, with every sum formed in
// 16 bits: for a kernel whose sums all lie in -32,768..32,767 the sum taken modulo 2^16 is the
// sum itself, and so is the distance from low that the band test compares. Blocks of rows as
// wide as a few vector registers, each value loaded once per tap; the rows left over are taken
// a register at a time, the last one again from the end. The block is inlined by force: left a
// function of its own it would be built for the baseline processor only.
[[gnu::target_clones("avx2", "default")]] void
KeepWhiteNarrow(const std::array<const Value*, 3>& centres,
                std::span<const OutlineFilter::WeightGroup> groups, std::uint16_t low, std::uint16_t span,
                int height, std::uint8_t* white) {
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
    if (height >= LaneCount) {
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
        return;
    }
    for (int y = 0; y < height; ++y) {
        bool inside = true;
        for (const Value* centre : centres) {
            std::uint16_t sum = 0;
            for (const OutlineFilter::WeightGroup& group : groups) {
                std::uint16_t values = 0;
                for (int i = 0; i < group.count; ++i) {
                    values = static_cast<std::uint16_t>(
                        values + centre[group.offsets[static_cast<std::size_t>(i)] + y]);
                }
                sum = static_cast<std::uint16_t>(sum + values * group.residue);
            }
            inside = inside && static_cast<std::uint16_t>(sum - low) <= span;
        }
        white[y] = inside ? 1 : 0;
    }
}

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
[[gnu::target_clones("avx2", "default")]] void WriteOutlineRow(std::span<std::uint8_t> pixels,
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

// One channel of a column smoothed: the nine values around each pixel, divided by 9.
void SmoothValuesPlain(const Value* left, const Value* middle, const Value* right, Value* out, int height) {
    for (int y = 0; y < height; ++y) {
        // At most 9 x 255 = 2,295, which 16 bits hold; the quotient is at most 255, so the
        // clamp to 0..255 never bites.
        const auto sum =
            static_cast<std::uint16_t>(left[y - 1] + left[y] + left[y + 1] + middle[y - 1] + middle[y] +
                                       middle[y + 1] + right[y - 1] + right[y] + right[y + 1]);
        out[y] = DivideByNine(sum);
    }
}

// The same with AVX2: the three columns added once per row, and the rows above and below taken
// from those sums by shifting the registers by one row, so three loads a value rather than nine.
// Sixteen rows at a time, the last sixteen taken again from the end where the height is not a
// multiple of sixteen. The loads of the next sixteen rows may reach 15 rows past the column,
// which a column of the planes and the border columns after it hold from 10 rows on; the loads
// before the last sixteen reach back 16 rows. Columns of 32 rows or more only are taken here.
constexpr int SmoothingRegisterRows = 16;
constexpr int SmoothingShortestColumn = 2 * SmoothingRegisterRows;

// Rows y to y + 15 of the three columns, added.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i AddAcross(const Value* left, const Value* middle,
                                                                     const Value* right, int y) {
    const auto* l = reinterpret_cast<const __m256i*>(left + y);
    const auto* m = reinterpret_cast<const __m256i*>(middle + y);
    const auto* r = reinterpret_cast<const __m256i*>(right + y);
    return _mm256_add_epi16(_mm256_add_epi16(_mm256_loadu_si256(l), _mm256_loadu_si256(m)),
                            _mm256_loadu_si256(r));
}

// Rows y to y + 15 smoothed, from the sums across of the rows before, at and after them.
[[gnu::target("avx2"), gnu::always_inline]] inline void SmoothRows(__m256i before, __m256i current,
                                                                   __m256i next, Value* out, int y) {
    const __m256i above = _mm256_alignr_epi8(current, _mm256_permute2x128_si256(before, current, 0x21), 14);
    const __m256i below = _mm256_alignr_epi8(_mm256_permute2x128_si256(current, next, 0x21), current, 2);
    const __m256i sum = _mm256_add_epi16(_mm256_add_epi16(above, current), below);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + y),
                        _mm256_mulhi_epu16(sum, _mm256_set1_epi16(7282)));
}

[[gnu::target("avx2")]] void SmoothValuesAvx2(const Value* left, const Value* middle, const Value* right,
                                              Value* out, int height) {
    // Only the last row of the registers before the first is used: the row above the column.
    __m256i before = _mm256_insert_epi16(_mm256_setzero_si256(),
                                         static_cast<std::int16_t>(left[-1] + middle[-1] + right[-1]), 15);
    __m256i current = AddAcross(left, middle, right, 0);
    int y = 0;
    for (; y + SmoothingRegisterRows <= height; y += SmoothingRegisterRows) {
        const __m256i next = AddAcross(left, middle, right, y + SmoothingRegisterRows);
        SmoothRows(before, current, next, out, y);
        before = current;
        current = next;
    }
    if (y < height) {
        // The last sixteen rows again, which gives the same values for those already done.
        y = height - SmoothingRegisterRows;
        SmoothRows(AddAcross(left, middle, right, y - SmoothingRegisterRows),
                   AddAcross(left, middle, right, y),
                   AddAcross(left, middle, right, y + SmoothingRegisterRows), out, y);
    }
}

void SmoothValues(const Value* left, const Value* middle, const Value* right, Value* out, int height) {
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2 && height >= SmoothingShortestColumn) {
        SmoothValuesAvx2(left, middle, right, out, height);
    } else {
        SmoothValuesPlain(left, middle, right, out, height);
    }
}

[[gnu::target_clones("avx2", "default")]] int HighestValue(const Value* values, int height) {
    int highest = 0;
    for (int y = 0; y < height; ++y) {
        highest = std::max<int>(highest, values[y]);
    }
    return highest;
}

// Sixteen values posterised in place by their rises (by reference: a vector passed by value
// would take the baseline's calling convention).
template <std::size_t Count>
[[gnu::always_inline]] inline void PosteriseLanes(Lanes16& values, const Lanes16& base,
                                                  const std::array<std::int16_t, Count>& from,
                                                  const std::array<std::uint16_t, Count>& by) {
    Lanes16 level = base;
    for (std::size_t i = 0; i < Count; ++i) {
        level += reinterpret_cast<Lanes16>(reinterpret_cast<Mask16>(values) >= from[i]) & by[i];
    }
    values = level;
}

// Each value becomes base plus the rises at or below it: per rise a comparison that yields all
// ones or zero, masked onto the rise and added, with no chain of blends from one rise to the
// next. Only the rises that occur are tested. Values and thresholds are at most 256, so signed
// 16-bit comparisons suffice.
[[gnu::target_clones("avx2", "default")]] void
PosteriseByRises(Value* values, int height, Value base,
                 const std::array<PosterisationTable::Rise, PosterisationTable::MaxRises>& rises) {
    const auto sweep = [&]<std::size_t Count>() __attribute__((always_inline)) {
        // Copied into locals: read through a reference they might alias the values being written.
        std::array<std::int16_t, Count> from{};
        std::array<std::uint16_t, Count> by{};
        for (std::size_t i = 0; i < Count; ++i) {
            from[i] = static_cast<std::int16_t>(rises[i].from);
            by[i] = rises[i].by;
        }
        if (height < LaneCount) {
            for (int y = 0; y < height; ++y) {
                Value level = base;
                for (std::size_t i = 0; i < Count; ++i) {
                    level = static_cast<Value>(level +
                                               (static_cast<std::int16_t>(values[y]) >= from[i] ? by[i] : 0));
                }
                values[y] = level;
            }
            return;
        }
        // The last sixteen values, read before any is written: where the height is not a multiple
        // of sixteen they overlap values posterised by the loop, and are posterised once.
        Lanes16 last;
        std::memcpy(&last, values + height - LaneCount, sizeof last);
        const Lanes16 bases = Lanes16{} + base;
        for (int y = 0; y + LaneCount <= height; y += LaneCount) {
            Lanes16 lanes;
            std::memcpy(&lanes, values + y, sizeof lanes);
            PosteriseLanes(lanes, bases, from, by);
            std::memcpy(values + y, &lanes, sizeof lanes);
        }
        PosteriseLanes(last, bases, from, by);
        std::memcpy(values + height - LaneCount, &last, sizeof last);
    };
    const auto occurring = std::count_if(
        rises.begin(), rises.end(), [](const PosterisationTable::Rise& rise) { return rise.from <= 255; });
    switch (occurring) {
    case 0:
        sweep.template operator()<0>();
        return;
    case 1:
        sweep.template operator()<1>();
        return;
    case 2:
        sweep.template operator()<2>();
        return;
    case 3:
        sweep.template operator()<3>();
        return;
    default:
        sweep.template operator()<4>();
        return;
    }
}

} // namespace

ChannelPlane::ChannelPlane(int width, int height)
    : width_(width), height_(height), stride_(height + 2 * Border),
      values_(static_cast<std::size_t>(width + 2 * Border) * static_cast<std::size_t>(stride_), 0) {}

PlanarPicture::PlanarPicture(int width, int height)
    : channels{ChannelPlane(width, height), ChannelPlane(width, height), ChannelPlane(width, height)} {}

// Both conversions turn rows into columns in blocks of a few columns, so that the lines of the
// image and of the planes they touch stay in the cache.
constexpr int TransposeBlock = 32;

namespace {

void ToPlanesPlain(const Image32& image, PlanarPicture& planes) {
    const std::uint8_t* bytes = image.bytes().data();
    const auto stride = static_cast<std::ptrdiff_t>(planes.channels[0].stride());
    for (int left = 0; left < image.width(); left += TransposeBlock) {
        const int right = std::min(left + TransposeBlock, image.width());
        Value* const blue = planes.channels[PlanarPicture::Blue].column(left);
        Value* const green = planes.channels[PlanarPicture::Green].column(left);
        Value* const red = planes.channels[PlanarPicture::Red].column(left);
        // Two rows at a time: the two values of a column lie side by side in each plane.
        int y = 0;
        for (; y + 1 < image.height(); y += 2) {
            const std::uint8_t* lower = bytes + image.offsetOf(left, y);
            const std::uint8_t* upper = bytes + image.offsetOf(left, y + 1);
            std::ptrdiff_t at = y;
            for (int x = left; x < right;
                 ++x, lower += Image32::BytesPerPixel, upper += Image32::BytesPerPixel) {
                blue[at] = lower[0];
                blue[at + 1] = upper[0];
                green[at] = lower[1];
                green[at + 1] = upper[1];
                red[at] = lower[2];
                red[at + 1] = upper[2];
                at += stride;
            }
        }
        for (; y < image.height(); ++y) {
            const std::uint8_t* pixel = bytes + image.offsetOf(left, y);
            std::ptrdiff_t at = y;
            for (int x = left; x < right; ++x, pixel += Image32::BytesPerPixel) {
                blue[at] = pixel[0];
                green[at] = pixel[1];
                red[at] = pixel[2];
                at += stride;
            }
        }
    }
}

// Eight rows of eight pixels turned, so that register j holds pixel column j, top row first.
// Plain arrays: a standard container of vector registers would drop their alignment.
[[gnu::target("avx2"), gnu::always_inline]] inline void Transpose8x8(__m256i (&rows)[8]) {
    __m256i pairs[8];
    for (int i = 0; i < 8; i += 2) {
        pairs[i] = _mm256_unpacklo_epi32(rows[i], rows[i + 1]);
        pairs[i + 1] = _mm256_unpackhi_epi32(rows[i], rows[i + 1]);
    }
    __m256i quads[8];
    for (int i = 0; i < 8; i += 4) {
        quads[i] = _mm256_unpacklo_epi64(pairs[i], pairs[i + 2]);
        quads[i + 1] = _mm256_unpackhi_epi64(pairs[i], pairs[i + 2]);
        quads[i + 2] = _mm256_unpacklo_epi64(pairs[i + 1], pairs[i + 3]);
        quads[i + 3] = _mm256_unpackhi_epi64(pairs[i + 1], pairs[i + 3]);
    }
    for (int j = 0; j < 4; ++j) {
        rows[j] = _mm256_permute2x128_si256(quads[j], quads[j + 4], 0x20);
        rows[j + 4] = _mm256_permute2x128_si256(quads[j], quads[j + 4], 0x31);
    }
}

// The byte shuffle that takes byte `channel` of each of a lane's four pixels as a 16-bit value
// into the low half of each 128-bit lane (upper false) or into the high half.
[[gnu::target("avx2")]] __m256i ChannelSelection(int channel, bool upper) {
    std::array<std::int8_t, 16> lane{};
    lane.fill(-1); // a set top bit gives 0
    for (int i = 0; i < 4; ++i) {
        lane[static_cast<std::size_t>((upper ? 8 : 0) + 2 * i)] = static_cast<std::int8_t>(4 * i + channel);
    }
    __m128i half;
    std::memcpy(&half, lane.data(), sizeof half);
    return _mm256_broadcastsi128_si256(half);
}

constexpr int PlaneBlockColumns = 8;
constexpr int PlaneBlockRows = 16;

// Eight pixel columns by sixteen rows: sixteen rows loaded, turned in two blocks of eight, and
// each channel of each column gathered into one register of sixteen 16-bit values.
[[gnu::target("avx2"), gnu::always_inline]] inline void
ToPlanesBlock(const Image32& image, PlanarPicture& planes, const __m256i (&select)[3][2], int left, int top) {
    const std::uint8_t* bytes = image.bytes().data();
    __m256i halves[2][8];
    for (int h = 0; h < 2; ++h) {
        for (int r = 0; r < 8; ++r) {
            const auto* row = reinterpret_cast<const __m256i*>(bytes + image.offsetOf(left, top + h * 8 + r));
            halves[h][r] = _mm256_loadu_si256(row);
        }
        Transpose8x8(halves[h]);
    }
    for (std::size_t c = 0; c < planes.channels.size(); ++c) {
        ChannelPlane& plane = planes.channels[c];
        for (int j = 0; j < PlaneBlockColumns; ++j) {
            const __m256i both = _mm256_or_si256(_mm256_shuffle_epi8(halves[0][j], select[c][0]),
                                                 _mm256_shuffle_epi8(halves[1][j], select[c][1]));
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(plane.column(left + j) + top),
                                _mm256_permute4x64_epi64(both, 0xD8));
        }
    }
}

// The picture in blocks; where it is not a multiple of the block, the last block is taken again
// from the right or bottom edge, which writes the same values. Needs at least a block's size.
[[gnu::target("avx2")]] void ToPlanesAvx2(const Image32& image, PlanarPicture& planes) {
    __m256i select[3][2];
    for (int c = 0; c < 3; ++c) {
        const int channel = 2 - c; // the planes are red first, the pixel's bytes blue first
        select[c][0] = ChannelSelection(channel, false);
        select[c][1] = ChannelSelection(channel, true);
    }
    const int lastLeft = image.width() - PlaneBlockColumns;
    const int lastTop = image.height() - PlaneBlockRows;
    for (int left = 0;; left = std::min(left + PlaneBlockColumns, lastLeft)) {
        for (int top = 0;; top = std::min(top + PlaneBlockRows, lastTop)) {
            ToPlanesBlock(image, planes, select, left, top);
            if (top == lastTop) {
                break;
            }
        }
        if (left == lastLeft) {
            break;
        }
    }
}

} // namespace

PlanarPicture ToPlanes(const Image32& image) {
    PlanarPicture planes(image.width(), image.height());
    static const bool avx2 = __builtin_cpu_supports("avx2");
    if (avx2 && image.width() >= PlaneBlockColumns && image.height() >= PlaneBlockRows) {
        ToPlanesAvx2(image, planes);
    } else {
        ToPlanesPlain(image, planes);
    }
    return planes;
}

void WritePlanes(const PlanarPicture& planes, Image32& image) {
    std::uint8_t* bytes = image.bytes().data();
    for (int left = 0; left < image.width(); left += TransposeBlock) {
        const int right = std::min(left + TransposeBlock, image.width());
        for (int y = 0; y < image.height(); ++y) {
            std::uint8_t* pixel = bytes + image.offsetOf(left, y);
            for (int x = left; x < right; ++x, pixel += Image32::BytesPerPixel) {
                pixel[0] = static_cast<std::uint8_t>(planes.channels[PlanarPicture::Blue].column(x)[y]);
                pixel[1] = static_cast<std::uint8_t>(planes.channels[PlanarPicture::Green].column(x)[y]);
                pixel[2] = static_cast<std::uint8_t>(planes.channels[PlanarPicture::Red].column(x)[y]);
            }
        }
    }
}

void SmoothColumn(const PlanarPicture& plain, PlanarPicture& work, int x) {
    const int height = plain.height();
    for (std::size_t c = 0; c < plain.channels.size(); ++c) {
        SmoothValues(plain.channels[c].column(x - 1), plain.channels[c].column(x),
                     plain.channels[c].column(x + 1), work.channels[c].column(x), height);
    }
}

PosterisationTable::PosterisationTable(std::int32_t converting) : converting_(converting) {
    const std::int64_t levels = converting;
    for (int value = 0; value < 256; ++value) {
        auto& entry = levels_[static_cast<std::size_t>(value)];
        entry = static_cast<Value>(value);
        if (levels <= 0) {
            continue; // the level loop does not run
        }
        // v < k * 255 div N  <=>  (v + 1) * N <= k * 255, so the smallest such k is a ceiling.
        const std::int64_t smallest = ((value + 1) * levels + 254) / 255;
        const bool found = smallest <= levels;
        // The loop tests every k up to the one it stops at; the test for k overflows from
        // FirstOverflowingLevel on.
        const std::int64_t lastTested = found ? smallest : levels;
        if (lastTested >= FirstOverflowingLevel) {
            firstOverflowing_ = std::min(firstOverflowing_, value);
        } else if (found) {
            entry = static_cast<Value>((smallest - 1) * 255 / levels);
        }
    }
    // Rises among the values that can be posterised; the others end the run before any lookup.
    int rises = 0;
    for (int value = 1; value < firstOverflowing_ && rises <= MaxRises; ++value) {
        const auto index = static_cast<std::size_t>(value);
        if (levels_[index] != levels_[index - 1]) {
            if (rises < MaxRises) {
                rises_[static_cast<std::size_t>(rises)] = {
                    static_cast<Value>(value), static_cast<Value>(levels_[index] - levels_[index - 1])};
            }
            ++rises;
        }
    }
    fewRises_ = rises <= MaxRises;
}

void PosteriseColumn(PlanarPicture& work, int x, const PosterisationTable& table) {
    const int height = work.height();
    if (table.canOverflow()) {
        int highest = 0;
        for (const auto& plane : work.channels) {
            highest = std::max(highest, HighestValue(plane.column(x), height));
        }
        if (table.overflows(highest)) {
            ThrowIntegerOverflow();
        }
    }
    if (table.fewRises()) {
        const auto base = static_cast<Value>(table.level(0));
        const auto& rises = table.rises();
        for (auto& plane : work.channels) {
            PosteriseByRises(plane.column(x), height, base, rises);
        }
        return;
    }
    for (auto& plane : work.channels) {
        Value* values = plane.column(x);
        for (int y = 0; y < height; ++y) {
            values[y] = static_cast<Value>(table.level(values[y]));
        }
    }
}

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
        // The last sixteen rows again where the height is not a multiple of sixteen: the same bytes.
        for (std::size_t top = 0;; top = std::min(top + TurnedRows, height - TurnedRows)) {
            TurnEightColumns(columns_.data(), height, top, rows, stride);
            if (top == height - TurnedRows) {
                break;
            }
        }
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
        whiteOf(x)[row] = white ? 1 : 0;
    }
    keepColumn(x);
}

void SmoothingPass(const PlanarPicture& plain, PlanarPicture& work) {
    for (int x = 0; x < plain.width(); ++x) {
        SmoothColumn(plain, work, x);
    }
}

void PosterisationPass(PlanarPicture& work, std::int32_t converting) {
    const PosterisationTable table(converting);
    for (int x = 0; x < work.width(); ++x) {
        PosteriseColumn(work, x, table);
    }
}

void FilterPass(const PlanarPicture& work, const FilterSnapshot& filter, Image32& outline) {
    OutlineFilter pass(work.width(), work.height());
    for (int x = 0; x < work.width(); ++x) {
        pass.column(work, x, filter);
    }
    pass.writeOutline(outline);
}

} // namespace edgewise
