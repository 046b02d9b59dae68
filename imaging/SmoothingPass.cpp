// The smoothing pass: each channel the sum of the pixel and its eight neighbours, divided by 9.
#include "OutlinePasses.h"
#include "PassLanes.h"

#include <cstdint>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace edgewise {

namespace {

using lanes::LaneCount;
using lanes::Value;

// A sum of nine channel values divided by 9, as a 16-bit high multiply so that the column loop
// vectorises; exact for every sum that can occur.
constexpr int MaxNineSum = 9 * 255;
constexpr std::uint16_t NinthMultiplier = 7282; // 2^16 / 9, rounded up
constexpr std::uint16_t DivideByNine(std::uint16_t sum) {
    return static_cast<std::uint16_t>((static_cast<std::uint32_t>(sum) * NinthMultiplier) >> 16);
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

#if defined(__x86_64__) || defined(__i386__)
// The same with AVX2: the three columns added once per row, and the rows above and below taken
// from those sums by shifting the registers by one row, so three loads a value rather than nine.
// Sixteen rows at a time, the last sixteen taken again from the end where the height is not a
// multiple of sixteen. The loads of the next sixteen rows may reach 15 rows past the column,
// which a column of the planes and the border columns after it hold from 10 rows on; the loads
// before the last sixteen reach back 16 rows. Columns of 32 rows or more only are taken here.
constexpr int SmoothingShortestColumn = 2 * LaneCount;

// Rows y to y + 15 of the three columns, added.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i AddAcross(const Value* left, const Value* middle,
                                                                     const Value* right, int y) {
    const auto* l = reinterpret_cast<const __m256i*>(left + y);
    const auto* m = reinterpret_cast<const __m256i*>(middle + y);
    const auto* r = reinterpret_cast<const __m256i*>(right + y);
    return _mm256_add_epi16(_mm256_add_epi16(_mm256_loadu_si256(l), _mm256_loadu_si256(m)),
                            _mm256_loadu_si256(r));
}

// The upper half of one register and the lower half of the next: the rows either side of the
// boundary between two registers of sums.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Straddle(__m256i lower, __m256i upper) {
    return _mm256_permute2x128_si256(lower, upper, 0x21);
}

// Rows y to y + 15 smoothed, from their sums across and the straddles of the boundaries above
// and below them.
[[gnu::target("avx2"), gnu::always_inline]] inline void SmoothRows(__m256i straddleAbove, __m256i current,
                                                                   __m256i straddleBelow, Value* out, int y) {
    const __m256i above = _mm256_alignr_epi8(current, straddleAbove, 14);
    const __m256i below = _mm256_alignr_epi8(straddleBelow, current, 2);
    const __m256i sum = _mm256_add_epi16(_mm256_add_epi16(above, current), below);
    _mm256_storeu_si256(
        reinterpret_cast<__m256i*>(out + y),
        _mm256_mulhi_epu16(sum, _mm256_set1_epi16(static_cast<std::int16_t>(NinthMultiplier))));
}

[[gnu::target("avx2")]] void SmoothValuesAvx2(const Value* left, const Value* middle, const Value* right,
                                              Value* out, int height) {
    // Only the last row of the registers before the first is used: the row above the column.
    const __m256i before = _mm256_insert_epi16(
        _mm256_setzero_si256(), static_cast<std::int16_t>(left[-1] + middle[-1] + right[-1]), 15);
    __m256i current = AddAcross(left, middle, right, 0);
    // The straddle below one register is the straddle above the next: one permute a register.
    __m256i straddleAbove = Straddle(before, current);
    int y = 0;
    for (; y + LaneCount <= height; y += LaneCount) {
        const __m256i next = AddAcross(left, middle, right, y + LaneCount);
        const __m256i straddleBelow = Straddle(current, next);
        SmoothRows(straddleAbove, current, straddleBelow, out, y);
        straddleAbove = straddleBelow;
        current = next;
    }
    if (y < height) {
        // The last sixteen rows again, which gives the same values for those already done.
        y = height - LaneCount;
        const __m256i last = AddAcross(left, middle, right, y);
        SmoothRows(Straddle(AddAcross(left, middle, right, y - LaneCount), last), last,
                   Straddle(last, AddAcross(left, middle, right, y + LaneCount)), out, y);
    }
}

#endif

void SmoothValues(const Value* left, const Value* middle, const Value* right, Value* out, int height) {
#if defined(__x86_64__) || defined(__i386__)
    if (lanes::ProcessorHasAvx2() && height >= SmoothingShortestColumn) {
        SmoothValuesAvx2(left, middle, right, out, height);
        return;
    }
#endif
    SmoothValuesPlain(left, middle, right, out, height);
}

} // namespace

void SmoothColumn(const PlanarPicture& plain, PlanarPicture& work, int x) {
    const int height = plain.height();
    for (std::size_t c = 0; c < plain.channels.size(); ++c) {
        SmoothValues(plain.channels[c].column(x - 1), plain.channels[c].column(x),
                     plain.channels[c].column(x + 1), work.channels[c].column(x), height);
    }
}

void SmoothingPass(const PlanarPicture& plain, PlanarPicture& work) {
    for (int x = 0; x < plain.width(); ++x) {
        SmoothColumn(plain, work, x);
    }
}

} // namespace edgewise
