/*
 * Computes the expected page for a placed picture in plain integer arithmetic. Cut and stretch
 * copy single pixels and return early. Fit and fill first settle the scaled size and its offset
 * from the page, then weigh the source pixels of each column and row and average them; page pixels
 * beyond the scaled picture turn white.
 */
#include "PlainPlacement.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace edgewise::fuzz {

namespace {

using Weights = std::vector<std::pair<int, std::int64_t>>; // source pixel, weight

// Which source pixels scaled pixel d of `scaled` takes from `source`, found by asking every one.
Weights WeightsOf(std::int64_t source, std::int64_t scaled, std::int64_t d) {
    Weights weights;
    for (std::int64_t s = 0; s < source; ++s) {
        std::int64_t weight = 0;
        if (scaled > source) {
            // The centre of pixel d lies at (d + 0.5) * source / scaled, doubled here to stay in
            // integers: growing 2 pixels to 4 takes pixels 0, 0, 1, 1.
            weight = s == (2 * d + 1) * source / (2 * scaled) ? 1 : 0;
        } else {
            // Both pixels are measured on a line source * scaled long, and the weight is their
            // overlap. Shrinking 3 to 2, pixel 0 covers 0 to 3 and gets weights 2, 1 and 0 from
            // sources covering 0 to 2, 2 to 4 and 4 to 6.
            weight = std::max<std::int64_t>(0, std::min((d + 1) * source, (s + 1) * scaled) -
                                                   std::max(d * source, s * scaled));
        }
        if (weight != 0) {
            weights.emplace_back(static_cast<int>(s), weight);
        }
    }
    return weights;
}

std::int64_t Rounded(std::int64_t numerator, std::int64_t denominator) {
    // Rounds half up, so 7 / 2 gives 4, and never goes below 1, so a very thin picture keeps one
    // row or column.
    return std::max<std::int64_t>(1, (2 * numerator + denominator) / (2 * denominator));
}

} // namespace

Image32 PlainPlacement(const Image32& picture, std::int32_t loading, const Image32& earlierPage) {
    const int pw = earlierPage.width();
    const int ph = earlierPage.height();
    const std::int64_t w = picture.width();
    const std::int64_t h = picture.height();
    Image32 page = earlierPage;
    if (loading == 0) {
        for (int y = 0; y < std::min<std::int64_t>(ph, h); ++y) {
            for (int x = 0; x < std::min<std::int64_t>(pw, w); ++x) {
                page.setPixel(x, y, picture.red(x, y), picture.green(x, y), picture.blue(x, y));
            }
        }
        return page;
    }
    if (loading != 2 && loading != 3) {
        for (int y = 0; y < ph; ++y) {
            for (int x = 0; x < pw; ++x) {
                const int sx = static_cast<int>(x * w / pw);
                const int sy = static_cast<int>(y * h / ph);
                page.setPixel(x, y, picture.red(sx, sy), picture.green(sx, sy), picture.blue(sx, sy));
            }
        }
        return page;
    }
    // Fit: the largest size inside the page; fill: the smallest that covers it.
    const bool wider = w * ph >= h * pw;
    // A 400 x 100 picture on a 200 x 100 page is wider: fit gives 200 x 50 and fill 400 x 100.
    const bool widthGoverns = loading == 2 ? wider : !wider;
    const std::int64_t sw = widthGoverns ? pw : Rounded(w * ph, h);
    const std::int64_t sh = widthGoverns ? Rounded(h * pw, w) : ph;
    const std::int64_t left = (sw - pw) / 2; // negative: a margin
    // Division truncates towards zero: a scaled picture 5 rows short of the page starts at row 2
    // and leaves 3 rows below it.
    const std::int64_t top = (sh - ph) / 2;
    std::vector<Weights> columns(static_cast<std::size_t>(pw));
    for (int x = 0; x < pw; ++x) {
        if (x + left >= 0 && x + left < sw) {
            columns[static_cast<std::size_t>(x)] = WeightsOf(w, sw, x + left);
        }
    }
    for (int y = 0; y < ph; ++y) {
        // An empty list marks a margin, since a position inside the scaled picture has at least
        // one source pixel.
        const Weights row = y + top >= 0 && y + top < sh ? WeightsOf(h, sh, y + top) : Weights{};
        for (int x = 0; x < pw; ++x) {
            const Weights& column = columns[static_cast<std::size_t>(x)];
            if (row.empty() || column.empty()) {
                page.setPixel(x, y, 255, 255, 255); // a margin
                continue;
            }
            std::int64_t sums[3] = {};
            std::int64_t total = 0;
            for (const auto& [sy, wy] : row) {
                for (const auto& [sx, wx] : column) {
                    sums[0] += picture.red(sx, sy) * wx * wy;
                    sums[1] += picture.green(sx, sy) * wx * wy;
                    sums[2] += picture.blue(sx, sy) * wx * wy;
                    total += wx * wy;
                }
            }
            const auto average = [&](int i) {
                return static_cast<std::uint8_t>((sums[i] + total / 2) / total);
            };
            page.setPixel(x, y, average(0), average(1), average(2));
        }
    }
    return page;
}

} // namespace edgewise::fuzz
