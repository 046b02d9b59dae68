#include "OutlinePasses.h"

#include <algorithm>
#include <cstdlib>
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

// A sum of nine channel values divided by 9, as a multiply and shift so that the column loop
// vectorises; exact for every sum that can occur.
constexpr int MaxNineSum = 9 * 255;
constexpr std::int32_t DivideByNine(std::int32_t sum) {
    return (sum * 7282) >> 16;
}
constexpr bool DivideByNineIsExact() {
    for (int sum = 0; sum <= MaxNineSum; ++sum) {
        if (DivideByNine(sum) != sum / 9) {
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

void SetOutlinePixel(Image32& outline, int x, int y, bool white) {
    const std::uint8_t value = white ? 255 : 0;
    std::uint8_t* pixel = outline.bytes().data() + outline.offsetOf(x, y);
    pixel[0] = value;
    pixel[1] = value;
    pixel[2] = value;
}

} // namespace

ChannelPlane::ChannelPlane(int width, int height)
    : width_(width), height_(height), stride_(height + 2 * Border),
      values_(static_cast<std::size_t>(width + 2 * Border) * static_cast<std::size_t>(stride_), 0) {}

PlanarPicture::PlanarPicture(int width, int height)
    : channels{ChannelPlane(width, height), ChannelPlane(width, height), ChannelPlane(width, height)} {}

PlanarPicture ToPlanes(const Image32& image) {
    PlanarPicture planes(image.width(), image.height());
    const auto bytes = image.bytes();
    for (int x = 0; x < image.width(); ++x) {
        std::int32_t* red = planes.channels[PlanarPicture::Red].column(x);
        std::int32_t* green = planes.channels[PlanarPicture::Green].column(x);
        std::int32_t* blue = planes.channels[PlanarPicture::Blue].column(x);
        for (int y = 0; y < image.height(); ++y) {
            const std::size_t at = image.offsetOf(x, y);
            blue[y] = bytes[at];
            green[y] = bytes[at + 1];
            red[y] = bytes[at + 2];
        }
    }
    return planes;
}

void WritePlanes(const PlanarPicture& planes, Image32& image) {
    const auto bytes = image.bytes();
    for (int x = 0; x < image.width(); ++x) {
        const std::int32_t* red = planes.channels[PlanarPicture::Red].column(x);
        const std::int32_t* green = planes.channels[PlanarPicture::Green].column(x);
        const std::int32_t* blue = planes.channels[PlanarPicture::Blue].column(x);
        for (int y = 0; y < image.height(); ++y) {
            const std::size_t at = image.offsetOf(x, y);
            bytes[at] = static_cast<std::uint8_t>(blue[y]);
            bytes[at + 1] = static_cast<std::uint8_t>(green[y]);
            bytes[at + 2] = static_cast<std::uint8_t>(red[y]);
        }
    }
}

void SmoothColumn(const PlanarPicture& plain, PlanarPicture& work, int x) {
    const int height = plain.height();
    for (std::size_t c = 0; c < plain.channels.size(); ++c) {
        const std::int32_t* left = plain.channels[c].column(x - 1);
        const std::int32_t* middle = plain.channels[c].column(x);
        const std::int32_t* right = plain.channels[c].column(x + 1);
        std::int32_t* out = work.channels[c].column(x);
        for (int y = 0; y < height; ++y) {
            const std::int32_t sum = left[y - 1] + left[y] + left[y + 1] + middle[y - 1] + middle[y] +
                                     middle[y + 1] + right[y - 1] + right[y] + right[y + 1];
            // At most 9 x 255 / 9 = 255: the clamp to 0..255 never bites.
            out[y] = DivideByNine(sum);
        }
    }
}

PosterisationTable::PosterisationTable(std::int32_t converting) : converting_(converting) {
    const std::int64_t levels = converting;
    for (int value = 0; value < 256; ++value) {
        auto& entry = levels_[static_cast<std::size_t>(value)];
        if (levels <= 0) {
            entry = static_cast<std::int16_t>(value); // the level loop does not run
            continue;
        }
        // v < k * 255 div N  <=>  (v + 1) * N <= k * 255, so the smallest such k is a ceiling.
        const std::int64_t smallest = ((value + 1) * levels + 254) / 255;
        const bool found = smallest <= levels;
        // The loop tests every k up to the one it stops at; the test for k overflows from
        // FirstOverflowingLevel on.
        const std::int64_t lastTested = found ? smallest : levels;
        if (lastTested >= FirstOverflowingLevel) {
            entry = -1;
        } else {
            entry = static_cast<std::int16_t>(found ? (smallest - 1) * 255 / levels : value);
        }
    }
}

void PosteriseColumn(PlanarPicture& work, int x, const PosterisationTable& table) {
    const int height = work.height();
    int lowest = 0;
    for (auto& plane : work.channels) {
        std::int32_t* values = plane.column(x);
        for (int y = 0; y < height; ++y) {
            const int level = table.level(values[y]);
            lowest = std::min(lowest, level);
            values[y] = level;
        }
    }
    if (lowest < 0) {
        ThrowIntegerOverflow();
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

OutlineFilter::OutlineFilter(int height)
    : sums_(3 * static_cast<std::size_t>(height)), wideSums_(3 * static_cast<std::size_t>(height)),
      overflowed_(3 * static_cast<std::size_t>(height)) {}

void OutlineFilter::column(const PlanarPicture& work, int x, const FilterSnapshot& filter, Image32& outline) {
    if (filter.scale != 0 && filter.cannotOverflow()) {
        fastColumn(work, x, filter, outline);
    } else {
        checkedColumn(work, x, filter, outline);
    }
}

void OutlineFilter::fastColumn(const PlanarPicture& work, int x, const FilterSnapshot& filter,
                               Image32& outline) {
    const int height = work.height();
    const auto rows = static_cast<std::size_t>(height);
    for (std::size_t c = 0; c < work.channels.size(); ++c) {
        std::int32_t* sums = &sums_[c * rows];
        std::fill_n(sums, rows, 0);
        for (int tap = 0; tap < FilterTaps; ++tap) {
            const std::int32_t weight = filter.weights[static_cast<std::size_t>(tap)];
            if (weight == 0) {
                continue;
            }
            const std::int32_t* values = work.channels[c].column(x + TapDx(tap)) + TapDy(tap);
            for (int y = 0; y < height; ++y) {
                sums[y] += weight * values[y];
            }
        }
    }
    const WhiteBand band = WhiteBand::For(filter.scale, filter.offset);
    const std::int32_t* red = &sums_[0];
    const std::int32_t* green = &sums_[rows];
    const std::int32_t* blue = &sums_[2 * rows];
    for (int y = 0; y < height; ++y) {
        SetOutlinePixel(outline, x, y,
                        band.contains(red[y]) && band.contains(green[y]) && band.contains(blue[y]));
    }
}

void OutlineFilter::checkedColumn(const PlanarPicture& work, int x, const FilterSnapshot& filter,
                                  Image32& outline) {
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
            const std::int32_t* values = work.channels[c].column(x + TapDx(tap)) + TapDy(tap);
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
        SetOutlinePixel(outline, x, y, white);
    }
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
    OutlineFilter pass(work.height());
    for (int x = 0; x < work.width(); ++x) {
        pass.column(work, x, filter, outline);
    }
}

} // namespace edgewise
