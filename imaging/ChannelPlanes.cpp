// The planes a picture is taken apart into for the passes, and put back from.
#include "OutlinePasses.h"
#include "PassLanes.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#endif

namespace edgewise {

ChannelPlane::ChannelPlane(int width, int height)
    : width_(width), height_(height), stride_(height + 2 * Border),
      values_(static_cast<std::size_t>(width + 2 * Border) * static_cast<std::size_t>(stride_), 0) {}

PlanarPicture::PlanarPicture(int width, int height)
    : channels{ChannelPlane(width, height), ChannelPlane(width, height), ChannelPlane(width, height)} {}

// Both conversions turn rows into columns in blocks of a few columns, so that the lines of the
// image and of the planes they touch stay in the cache.
constexpr int TransposeBlock = 32;

namespace {

using Value = ChannelPlane::Value;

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

#if defined(__x86_64__) || defined(__i386__)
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
[[gnu::target("avx2")]] void ToPlanesBlock(const Image32& image, PlanarPicture& planes,
                                           const __m256i (&select)[3][2], int left, int top) {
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
    lanes::ForEachBlockToTheEdge(image.width(), PlaneBlockColumns, [&](int left) {
        lanes::ForEachBlockToTheEdge(image.height(), PlaneBlockRows,
                                     [&](int top) { ToPlanesBlock(image, planes, select, left, top); });
    });
}

#endif

} // namespace

PlanarPicture ToPlanes(const Image32& image) {
    PlanarPicture planes(image.width(), image.height());
#if defined(__x86_64__) || defined(__i386__)
    if (lanes::ProcessorHasAvx2() && image.width() >= PlaneBlockColumns && image.height() >= PlaneBlockRows) {
        ToPlanesAvx2(image, planes);
        return planes;
    }
#endif
    ToPlanesPlain(image, planes);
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

} // namespace edgewise
