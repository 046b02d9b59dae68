#include "ScaledPlacement.h"

#include "AreaScaling.h"
#include "LoadingErrors.h"
#include "ReducibleSource.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace edgewise {

namespace {

// A decoder's reduced picture must stay at least twice the scaled size, so that the averaging
// still does the last step and the decoder's own reduction changes little.
constexpr std::int64_t ReductionMargin = 2;

int ClampToInt(std::int64_t value) {
    return static_cast<int>(std::min<std::int64_t>(value, std::numeric_limits<int>::max()));
}

void AllowReduction(PictureSource& picture, std::int64_t scaledWidth, std::int64_t scaledHeight) {
    if (auto* reducible = dynamic_cast<ReducibleSource*>(&picture)) {
        reducible->allowReducedSize(ClampToInt(scaledWidth * ReductionMargin),
                                    ClampToInt(scaledHeight * ReductionMargin));
    }
}

// The kept part of one axis: page pixels [pageFirst, pageFirst + axis.count) show scaled pixels
// [axis.first, axis.first + axis.count).
struct KeptSpan {
    ScaledAxis axis;
    int pageFirst = 0;
};

KeptSpan KeptOf(std::int64_t source, std::int64_t scaled, std::int64_t offset, int pageSize) {
    const std::int64_t first = std::max<std::int64_t>(offset, 0);
    const std::int64_t last = std::min<std::int64_t>(offset + pageSize, scaled);
    return {{source, scaled, first, static_cast<int>(std::max<std::int64_t>(last - first, 0))},
            static_cast<int>(first - offset)};
}

// Side length of the picture's other side when one side of `from` pixels becomes `to` pixels,
// rounded to nearest, at least 1.
std::int64_t ProportionalSide(std::int64_t other, std::int64_t from, std::int64_t to) {
    return std::max<std::int64_t>(1, (2 * other * to + from) / (2 * from));
}

} // namespace

void PlaceScaled(PictureSource& picture, Image32& page, std::int64_t scaledWidth, std::int64_t scaledHeight,
                 std::int64_t left, std::int64_t top) {
    AllowReduction(picture, scaledWidth, scaledHeight);
    const KeptSpan across = KeptOf(picture.width(), scaledWidth, left, page.width());
    const KeptSpan down = KeptOf(picture.height(), scaledHeight, top, page.height());
    AreaScaler scaler(across.axis, down.axis);

    // The row is as wide as the picture was when the scaling was planned; a source that hands over
    // other rows is refused rather than written past the row.
    std::vector<std::uint32_t> row(static_cast<std::size_t>(across.axis.source));
    picture.readRows(scaler.neededRows(), [&](int y, int x, std::span<const std::uint32_t> pixels) {
        if (x < 0 || x + static_cast<std::int64_t>(pixels.size()) > across.axis.source) {
            ThrowStreamReadError();
        }
        std::copy(pixels.begin(), pixels.end(), row.begin() + x);
        if (x + static_cast<std::int64_t>(pixels.size()) == across.axis.source) {
            scaler.addRow(y, row);
        }
    });

    page.fill(255, 255, 255);
    for (int y = 0; y < scaler.height(); ++y) {
        for (int x = 0; x < scaler.width(); ++x) {
            page.setRgb(across.pageFirst + x, down.pageFirst + y, scaler.pixel(x, y));
        }
    }
}

void PlaceProportional(PictureSource& picture, Image32& page, bool cover) {
    const std::int64_t width = picture.width();
    const std::int64_t height = picture.height();
    const std::int64_t pageWidth = page.width();
    const std::int64_t pageHeight = page.height();
    if (width <= 0 || height <= 0 || pageWidth <= 0 || pageHeight <= 0) {
        return;
    }
    // A picture wider than the page meets its sides when it fits, its top and bottom when it covers.
    const bool wider = width * pageHeight >= height * pageWidth;
    const bool pageWide = wider != cover;
    const std::int64_t scaledWidth = pageWide ? pageWidth : ProportionalSide(width, height, pageHeight);
    const std::int64_t scaledHeight = pageWide ? ProportionalSide(height, width, pageWidth) : pageHeight;
    PlaceScaled(picture, page, scaledWidth, scaledHeight, (scaledWidth - pageWidth) / 2,
                (scaledHeight - pageHeight) / 2);
}

} // namespace edgewise
